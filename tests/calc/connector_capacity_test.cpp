/*
 * Checks the connector plates' embedment depths and capacity against 25 · k1 · k2 · k3 · dc^1.5 /
 * 1000, built from each plate's own table entry. Each factor is isolated by choosing member
 * thicknesses, bolt size and density so that the other factors are 1. An index past the table must
 * leave the earlier results in place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/connector_capacity.h"

namespace lodrex {
namespace {

TEST(ConnectorCapacity, EmbedmentDepthOfEachPlate) {
    const float expected[] = {6.0f, 7.4f, 9.125f, 9.5f, 12.5f};  // D50, D62, D75, D95, D117
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(connector_embedment_depth(*lookup_connector(i)), expected[i]) << i;
}

TEST(ConnectorCapacity, FactorsK1K2K3) {
    struct Case {
        const char* what;
        int connector_index;
        float t1, t2, d, density;
        double k1, k2, k3;
    };
    const Case cases[] = {
        // a3t = max(68.2, 112, 80) = 112 > 1.5 x 62
        {"D62 thick members, M16, C24", 1, 73, 73, 16, 350, 1, 1, 1},
        // a3t = max(128.7, 140, 80) = 140 < 1.5 x 117
        {"D117 with M20", 4, 73, 73, 20, 350, 1, 140 / 175.5, 1},
        {"C40 raises k3", 1, 73, 73, 16, 420, 1, 1, 1.2},
        {"k3 is capped at 1.5", 1, 73, 73, 16, 600, 1, 1, 1.5},
        {"thin t1 below 3 he", 1, 20, 73, 16, 350, 20 / 22.2, 1, 1},
        {"thin t2 below 5 he", 1, 73, 30, 16, 350, 30 / 37.0, 1, 1},
        // a3t = max(55, 84, 80) = 84 > 1.5 x 50
        {"D50 with M12", 0, 73, 73, 12, 350, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignState s;
        s.connector_index = static_cast<std::int16_t>(c.connector_index);
        s.t1 = c.t1;
        s.t2 = c.t2;
        s.bolt_diameter = c.d;
        s.density = c.density;
        const auto con = *lookup_connector(c.connector_index);
        const double expected = 25 * c.k1 * c.k2 * c.k3 * std::pow(con.dc, 1.5) / 1000;
        EXPECT_NEAR(connector_capacity(s), expected, expected * 1e-5);
        // A second call must give the same value that the first one stored in connector_rk, and
        // connector_height must take the plate's hc.
        EXPECT_EQ(s.connector_rk, connector_capacity(s));
        EXPECT_EQ(s.connector_height, con.hc);
    }
}

TEST(ConnectorCapacity, D62WorkedValue) {
    DesignState s;
    s.connector_index = 1;
    s.t1 = s.t2 = 73;
    s.bolt_diameter = 16;
    s.density = 350;
    // With every factor at 1, 25 × 62^1.5 / 1000 = 25 × 488.2 / 1000 ≈ 12.20.
    EXPECT_NEAR(connector_capacity(s), 12.20, 0.005);
}

TEST(ConnectorCapacity, UnknownConnectorKeepsTheOldValue) {
    DesignState s;
    // Index 5 lies past the five plates, so both the returned value and connector_height keep what
    // was there before.
    s.connector_index = 5;
    s.connector_rk = 3.5f;
    s.connector_height = 9;
    EXPECT_EQ(connector_capacity(s), 3.5f);
    EXPECT_EQ(s.connector_height, 9);
}

}  // namespace
}  // namespace lodrex
