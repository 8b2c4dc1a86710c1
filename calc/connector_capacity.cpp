/*
 * Derives a connector's tooth depth he, checks member thicknesses against it and computes its
 * capacity from the k1, k2 and k3 factors. connector_capacity reads t1, t2, bolt_diameter and
 * density from the state, so the bolt pass must have set t1 and t2 first.
 */
#include "calc/connector_capacity.h"

#include <algorithm>
#include <cmath>

#include "calc/min_max.h"

namespace lodrex {

float connector_embedment_depth(const Connector& c) {
    if (c.dc == 117.0f) return 12.5f;
    if (c.dc == 95.0f) return 9.5f;
    return (c.hc - c.t) / 2.0f;
}

std::optional<ConnectorThickness> connector_thickness(const DesignState& s) {
    if (!s.with_connectors) return std::nullopt;
    const auto c = lookup_connector(s.connector_index);
    if (!c) return std::nullopt;
    ConnectorThickness t;
    t.embedment = connector_embedment_depth(*c);
    // A doubled member puts the other one in the middle; in single shear both are outside.
    t.middle_1 = is_doubled(s, 2);
    t.middle_2 = is_doubled(s, 1);
    t.needed_1 = (t.middle_1 ? 3.75f : 2.25f) * t.embedment;
    t.needed_2 = (t.middle_2 ? 3.75f : 2.25f) * t.embedment;
    t.present_1 = s.b1;
    t.present_2 = s.b2;
    return t;
}

float connector_capacity(DesignState& s) {
    const auto c = lookup_connector(s.connector_index);
    if (!c) return s.connector_rk;
    s.connector_height = c->hc;
    const float he = connector_embedment_depth(*c);
    // k1 stays at 1 until t1 < 3 he or t2 < 5 he.
    const float k1 = min_of(3, 1.0f, s.t1 / (3.0f * he), s.t2 / (5.0f * he));
    // Loaded end distance of the connector.
    const float a3t = max_of(3, 1.1f * c->dc, 7.0f * s.bolt_diameter, 80.0f);
    const float k2 = std::min(1.0f, a3t / (1.5f * c->dc));
    const float k3 = std::min(1.5f, s.density / 350.0f);
    // 25 dc^1.5 is divided by 1000 to give the kN the header names.
    s.connector_rk = static_cast<float>(25.0 * k1 * k2 * k3 * std::pow(static_cast<double>(c->dc), 1.5) / 1000.0);
    return s.connector_rk;
}

}  // namespace lodrex
