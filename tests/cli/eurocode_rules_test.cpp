// The rules where a simpler reading of EN 1995-1-1 would be on the unsafe side, each checked
// through `lodrex calc --json` on a project written by `lodrex new`: M20 8.8, C18, kmod 0.6,
// gamma_M 1.3 unless a case says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/calc_json.h"
#include "cli/commands.h"
#include "command_fixture.h"

namespace lodrex {
namespace {

using Json = nlohmann::json;

// A value in the JSON answer: "results.he", "spacing_table.rows.b4.bolt_min", "checks.x".
const Json* find(const Json& j, const std::string& path) {
    const Json* at = &j;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t dot = path.find('.', start);
        const std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (at->is_array()) {
            const Json* row = nullptr;
            for (const auto& r : *at)
                if (r.value("label", "") == key) row = &r;
            if (!row) return nullptr;
            at = row;
        } else {
            if (!at->contains(key)) return nullptr;
            at = &(*at)[key];
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return at;
}

struct Expect {
    const char* path;
    double value;  // NAN: the value is null
    double tolerance = 0.005;
};
struct TextExpect {
    const char* path;
    const char* text;
};

struct Case {
    const char* name;
    std::vector<std::string> fields;
    int exit_code;
    std::vector<Expect> numbers;
    std::vector<TextExpect> texts = {};
};

const std::vector<std::string> kFree73x223_61x223 = {"standard_dims=false", "b1=73", "h1=223", "b2=61", "h2=223"};

std::vector<std::string> with(std::vector<std::string> base, const std::vector<std::string>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

const Case kCases[] = {
    // A row along the grain of the other member, at alpha to the load: nef interpolated between
    // the row formula (0 degrees) and n (90 degrees), a1 = (4 + cos alpha) d.
    {"row at 25 degrees, 1.2.a",
     with(kFree73x223_61x223, {"layout_alt=a", "alpha=25", "load_p=12.5"}),
     1,
     {{"results.nef_spacing", 98.126, 0.01},
      {"results.rows", 1},
      {"results.fasteners_per_row", 2},
      {"results.nef_bolt_row", 1.6120, 0.0005},
      {"results.nef_bolts", 1.6120, 0.0005},
      {"results.nef_connector_row", 2},
      {"results.utilisation", 1.20}}},
    {"row at 20 degrees, 3.2.a",
     with(kFree73x223_61x223, {"connection_type=3", "layout_alt=a", "alpha=20", "load_p=12.5"}),
     1,
     {{"results.rows", 1}, {"results.fasteners_per_row", 2}, {"results.utilisation", 1.22}}},
    // At 90 degrees every bolt counts; beyond 90 the angle folds back (150 acts as 30).
    {"row across the grain, 1.3.a",
     {"standard_dims=false", "b1=73", "h1=300", "b2=61", "h2=223", "layout_alt=a", "bolt_count_index=2", "alpha=90",
      "load_p=5"},
     0,
     {{"results.nef_bolts", 3, 1e-5}, {"results.nef_connectors", 3, 1e-5}}},
    {"row at 150 degrees, 3.3.a, with connectors",
     {"standard_dims=false", "b1=73", "h1=223", "b2=61", "h2=300", "connection_type=3", "layout_alt=a",
      "bolt_count_index=2", "alpha=150", "with_connectors=true", "connector_index=1", "bolt_index=5", "load_p=5"},
     0,
     // a1 = (4 + |cos 150|) 16 = 77.86; nef0 = 3^0.9 (77.86/208)^0.25 = 2.1018, + (3 - 2.1018)/3;
     // connectors 2.85 + 0.15/3.
     {{"results.nef_spacing", 77.856, 0.01},
      {"results.nef_bolt_row", 2.4016, 0.0005},
      {"results.nef_connector_row", 2.9, 1e-4}}},

    // Splitting with connectors: he reaches the centre of the farthest connector.
    {"splitting with D117, 1.2.b",
     {"standard_dims=false", "b1=73", "h1=223", "b2=73", "h2=300", "with_connectors=true", "connector_index=4",
      "bolt_index=5", "alpha=45", "load_p=22", "spacing_index=6"},
     1,
     {{"results.he", 229.8, 0.01}, {"results.splitting_ratio", 1.05}},
     {{"spacing_table.rows.b1.connector_text", "D x 0.6"}}},

    // Type 5 arrangements with the bolts above each other: the lower beam edge is loaded under
    // compression, the upper one under tension.
    {"5.2.b compression",
     {"standard_dims=false", "b1=73", "h1=198", "b2=61", "h2=223", "connection_type=5", "layout_alt=b", "load_p=10"},
     1,
     {{"spacing_table.rows.a1.bolt_min", 60},
      {"spacing_table.rows.a3.bolt_min", 80},
      {"results.he", 138},
      {"results.splitting_ratio", 0.99}},
     {{"spacing_table.rows.a3.connector_text", "D x 0.8"}}},
    {"5.3.b tension",
     {"standard_dims=false", "b1=73", "h1=298", "b2=61", "h2=223", "connection_type=5", "layout_alt=b",
      "bolt_count_index=2", "load_p=-10"},
     1,
     {{"spacing_table.rows.a1.bolt_min", 80}, {"spacing_table.rows.a4.bolt_min", 60}, {"results.he", 238}}},
    {"5.6.b compression",
     {"connection_type=5", "layout_alt=b", "bolt_count_index=4", "load_p=10"},
     1,
     {{"spacing_table.rows.a1.bolt_min", 60}, {"spacing_table.rows.a4.bolt_min", 80}}},
    // The type 4 twin of the shared set keeps the upper edge loaded.
    {"4.3.b compression",
     {"connection_type=4", "layout_alt=b", "bolt_count_index=2", "load_p=10"},
     1,
     {{"spacing_table.rows.a1.bolt_min", 80}, {"spacing_table.rows.a4.bolt_min", 60}}},

    // The end of the bottom chord under tension is an end at an angle to the force.
    {"1.2.b tension, alpha 60, D75",
     {"with_connectors=true", "connector_index=2", "alpha=60", "load_p=-10"},
     0,
     {{"spacing_table.rows.b4.bolt_min", 123.92, 0.01}, {"spacing_table.rows.b4.connector_min", 106.47, 0.01}},
     {{"spacing_table.rows.b4.bolt_text", "(1+6 x Sin alpha) x d"},
      {"spacing_table.rows.b4.connector_text", "D x (0.9+0.6xSin alpha)"}}},
    {"1.3.a tension, alpha 20: 4d governs with the row's own text",
     {"layout_alt=a", "bolt_count_index=2", "alpha=20", "load_p=-10", "with_connectors=true", "connector_index=2"},
     1,
     {{"spacing_table.rows.b5.bolt_min", 80}, {"spacing_table.rows.b5.connector_min", 90}},
     {{"spacing_table.rows.b5.bolt_text", "4d"}, {"spacing_table.rows.b5.connector_text", "D x 1.2"}}},
    {"1.4 tension, alpha 10",
     {"bolt_count_index=3", "alpha=10", "load_p=-10"},
     1,
     {{"spacing_table.rows.b5.bolt_min", 80}},
     {{"spacing_table.rows.b5.bolt_text", "4 x d"}}},

    // An end at an angle is never shorter than 1.2 D for a connector.
    {"3.2.a compression, D95",
     {"connection_type=3", "layout_alt=a", "with_connectors=true", "connector_index=3", "load_p=10"},
     1,
     {{"spacing_table.rows.b4.connector_min", 114, 0.01}},
     {{"spacing_table.rows.b4.connector_text", "D x 1.2"}}},

    // The spacing along the grain depends on the size of cos alpha only.
    {"1.2.a at 150 degrees, D62",
     with(kFree73x223_61x223, {"layout_alt=a", "alpha=150", "with_connectors=true", "connector_index=1", "load_p=5"}),
     0,
     {{"spacing_table.rows.b3.bolt_min", 97.32, 0.01}, {"spacing_table.rows.b3.connector_min", 90.51, 0.01}},
     {{"spacing_table.rows.b3.bolt_text", "(4+Cos alpha) x d"}}},

    // Timber too thin for the connector's teeth fails, with every other result as before.
    {"10 mm members with D117",
     {"standard_dims=false", "b1=10", "h1=400", "b2=10", "h2=400", "with_connectors=true", "connector_index=4",
      "load_p=1"},
     1,
     {{"results.utilisation", 0.21, 0.01}}},
    {"middle member of a doubled pair: 3.75 he",
     {"single_shear_1=false", "double_shear_1=true", "with_connectors=true", "connector_index=4", "load_p=1",
      "standard_dims=false", "b1=36", "h1=400", "b2=46", "h2=400"},
     1,
     {}},
    {"members thick enough for D117 in double shear",
     {"single_shear_1=false", "double_shear_1=true", "with_connectors=true", "connector_index=4", "load_p=1",
      "standard_dims=false", "b1=36", "h1=400", "b2=47", "h2=400"},
     0,
     {}},

    // A hand-entered he beyond the least edge distance gives the splitting check no value.
    {"manual he 222.9 in 223",
     {"manual_he=true", "he_manual_value=222.9", "load_p=5"},
     1,
     {{"results.f90_rd", NAN}, {"results.f_perp", NAN}, {"results.splitting_ratio", NAN}}},
    {"manual he at the limit h - 3d",
     {"manual_he=true", "he_manual_value=163", "load_p=5"},
     0,
     {{"results.splitting_ratio", 0.2178, 0.0005}}},
    {"manual he beyond h - 0.6 D with D117",
     {"manual_he=true", "he_manual_value=160", "load_p=5", "with_connectors=true", "connector_index=4"},
     1,
     {{"results.splitting_ratio", NAN}}},

    // Fax,Rk enters the single-shear modes as in double shear, and shows.
    {"fax_rk in single shear", {"load_p=5"}, 0, {{"results.fax_rk", 16152.17, 0.01}}},
};

class EurocodeRules : public CommandTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EurocodeRules, CalcJson) {
    const Case& c = GetParam();
    Args args = {"-o", (dir / "p.lodrex").string()};
    args.insert(args.end(), c.fields.begin(), c.fields.end());
    const auto made = run_command(new_command, args);
    ASSERT_EQ(made.code, 0) << made.err;
    const auto r = run_command(calc_command, {(dir / "p.lodrex").string(), "--json"});
    EXPECT_EQ(r.code, c.exit_code) << r.out;
    const Json j = Json::parse(r.out);
    for (const auto& e : c.numbers) {
        const Json* v = find(j, e.path);
        ASSERT_NE(v, nullptr) << e.path;
        if (std::isnan(e.value)) {
            EXPECT_TRUE(v->is_null()) << e.path << " = " << *v;
        } else {
            ASSERT_TRUE(v->is_number()) << e.path << " = " << *v;
            EXPECT_NEAR(v->get<double>(), e.value, e.tolerance) << e.path;
        }
    }
    for (const auto& t : c.texts) {
        const Json* v = find(j, t.path);
        ASSERT_NE(v, nullptr) << t.path;
        EXPECT_EQ(v->get<std::string>(), t.text) << t.path;
    }
    // The connector-thickness verdict: true without connectors, and it alone decides the thin cases.
    const bool thin = std::string(c.name).find("10 mm") == 0 || std::string(c.name).find("middle member") == 0;
    EXPECT_EQ(j["checks"]["connector_thickness_ok"].get<bool>(), !thin) << c.name;
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    std::string n;
    for (char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Table, EurocodeRules, ::testing::ValuesIn(kCases), case_name);

}  // namespace
}  // namespace lodrex
