// The report states its verdicts: every check line ends with OK or IKKE OK / NOT OK (failing ones
// in red), page 1 carries the verdict on the whole design, and the splitting line writes the
// force it used. Designs are calculated by the real pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/enum_names.h"
#include "calc/recalculate.h"
#include "report/report.h"

namespace lodrex {
namespace {

const ReportStamp kStamp{"24.05.2024", "13:45:07"};

struct Verdicts {
    std::vector<DrawOp> page1, page2;
    std::vector<std::string> all_texts;
};

bool is_verdict(const std::string& t) { return t == "OK" || t == "NOT OK" || t == "IKKE OK"; }

Verdicts print(const DesignState& s, const SpacingTable& t) {
    RecordingReportTarget target;
    EXPECT_TRUE(draw_report(target, s, t, kStamp));
    Verdicts v;
    for (std::size_t page = 0; page < target.page_count(); ++page)
        for (const auto& op : target.texts(page)) {
            v.all_texts.push_back(op.text);
            if (is_verdict(op.text)) (page == 0 ? v.page1 : v.page2).push_back(op);
        }
    return v;
}

// The verdict printed on the line at y (the same baseline), or nullptr.
const DrawOp* verdict_on(const std::vector<DrawOp>& ops, double y) {
    for (const auto& op : ops)
        if (std::abs(op.points[0].y - y) < 1e-6) return &op;
    return nullptr;
}

bool printed(const Verdicts& v, const std::string& text) {
    return std::find(v.all_texts.begin(), v.all_texts.end(), text) != v.all_texts.end();
}

struct Case {
    const char* name;
    std::function<void(DesignState&)> set;
    bool utilisation_ok, splitting_ok, sum_1_ok, sum_2_ok;
    int thickness;  // -1 no connector line, 0 fails, 1 passes
    bool all_ok;
};

const Case kCases[] = {
    {"passing design", [](DesignState& s) { s.load_p = 5; }, true, true, true, true, -1, true},
    {"start-up design", [](DesignState&) {}, false, true, true, true, -1, false},
    {"splitting fails, member 2 too shallow",
     [](DesignState& s) {
         s.standard_dims = false;
         s.b1 = 73, s.h1 = 223, s.b2 = 61, s.h2 = 100;
         s.load_p = 5;
         s.alpha = 60;
     },
     true, false, true, false, -1, false},
    {"thin members with D117",
     [](DesignState& s) {
         s.standard_dims = false;
         s.b1 = 10, s.h1 = 400, s.b2 = 10, s.h2 = 400;
         s.with_connectors = true;
         s.connector_index = 4;
         s.load_p = 1;
     },
     true, true, true, true, 0, false},
    {"connectors that fit",
     [](DesignState& s) {
         s.with_connectors = true;
         s.connector_index = 2;
         s.load_p = 5;
     },
     true, true, true, true, 1, true},
};

class ReportVerdicts : public ::testing::TestWithParam<Case> {};

TEST_P(ReportVerdicts, EveryCheckLineEndsWithItsVerdict) {
    const Case& c = GetParam();
    for (Language language : {Language::nor, Language::eng}) {
        DesignState s;
        SpacingTable t;
        apply_new_project_defaults(s);
        s.language = language;
        c.set(s);
        s.loading = true;
        ASSERT_EQ(recalculate_design(s, t), RecalcOutcome::done);
        const Verdicts v = print(s, t);
        const bool nor = language == Language::nor;
        const auto expect = [&](const DrawOp* op, bool ok, const char* what) {
            ASSERT_NE(op, nullptr) << c.name << ", " << language << ": no verdict on the " << what << " line";
            EXPECT_EQ(op->text, ok ? "OK" : (nor ? "IKKE OK" : "NOT OK")) << c.name << ", " << what;
            EXPECT_EQ(op->colour, ok ? kGreen : kRed) << c.name << ", " << what;
            EXPECT_TRUE(op->font.bold);
        };
        // Page 1, single shear: the splitting line at 30, the check P / Rd at 18 without
        // connectors, at 12 with; the overall line beside the load at 188.
        expect(verdict_on(v.page1, 30), c.splitting_ok, "splitting");
        expect(verdict_on(v.page1, s.with_connectors ? 12 : 18), c.utilisation_ok, "utilisation");
        expect(verdict_on(v.page1, 188), c.all_ok, "overall");
        EXPECT_TRUE(printed(v, nor ? "Samlet kontroll: " : "All checks: "));
        EXPECT_EQ(v.page1.size(), 3u);
        // Page 2: both sums of the bolt table, both of the connector table, and the thickness.
        const std::size_t sums = s.with_connectors ? 4 : 2;
        ASSERT_EQ(v.page2.size(), sums + (c.thickness >= 0 ? 1 : 0)) << c.name;
        std::vector<DrawOp> by_height = v.page2;
        std::stable_sort(by_height.begin(), by_height.end(),
                         [](const DrawOp& a, const DrawOp& b) { return a.points[0].y > b.points[0].y; });
        expect(&by_height[0], c.sum_1_ok, "bolt sum 1");
        expect(&by_height[1], c.sum_2_ok, "bolt sum 2");
        if (c.thickness >= 0) expect(verdict_on(v.page2, 95), c.thickness == 1, "connector thickness");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ReportVerdicts, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string n;
                             for (char ch : std::string(info.param.name))
                                 n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

// Where the checked member is the doubled one, each piece takes half the load and the line says
// which force was used; the material factor is printed with the general data.
TEST(ReportTexts, HalvedSplittingForceAndMaterialFactor) {
    const struct {
        bool double_2;
        const char* formula;
    } cases[] = {{false, "=   P x sin alpha / F90,Rd ="}, {true, "=  P/2 x sin alpha / F90,Rd ="}};
    for (const auto& c : cases) {
        DesignState s;
        SpacingTable t;
        apply_new_project_defaults(s);
        if (c.double_2) s.doubled = Doubled::member_2;
        s.gamma_m = 1.25f;
        s.loading = true;
        recalculate_design(s, t);
        const Verdicts v = print(s, t);
        EXPECT_TRUE(printed(v, c.formula)) << c.formula;
        EXPECT_TRUE(printed(v, "\xCE\xB3M =")) << "gamma_M label";
        EXPECT_TRUE(printed(v, "1.25")) << "gamma_M value";
    }
}

}  // namespace
}  // namespace lodrex
