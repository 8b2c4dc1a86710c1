// The table of design fields (model/design_fields.h) against the project record's own list:
// the two declare the same number fields under the same names, and each row of the table reads
// its own member.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "files/project_record.h"
#include "files/record_state.h"
#include "model/design_fields.h"

namespace lodrex {
namespace {

// The record's fields by name, with the kind the record holds them in.
struct RecordKinds {
    std::map<std::string, std::string> kinds;
    std::map<std::string, float> numbers;
    void operator()(const char* n, const std::string&, std::size_t) { kinds[n] = "text"; }
    void operator()(const char* n, const std::int16_t& v) { kinds[n] = "int16", numbers[n] = v; }
    void operator()(const char* n, const bool&) { kinds[n] = "flag"; }
    void operator()(const char* n, const float& v) { kinds[n] = "float", numbers[n] = v; }
};

std::string kind_of(const DesignField& f) {
    return std::visit(
        [](auto member) -> std::string {
            using T = std::remove_cvref_t<decltype(DesignState{}.*member)>;
            if constexpr (std::is_same_v<T, float>) return "float";
            if constexpr (std::is_same_v<T, std::int16_t>) return "int16";
            if constexpr (std::is_same_v<T, bool>) return "flag";
            return "text";
        },
        f.member);
}

TEST(DesignFields, NamesAndMembersAreDeclaredOnce) {
    std::set<std::string> names;
    for (const DesignField& f : kDesignFields) EXPECT_TRUE(names.insert(f.name).second) << f.name << " twice";
    // Two rows reading one member would print one value under two names.
    for (const DesignField& a : kDesignFields)
        for (const DesignField& b : kDesignFields)
            if (&a != &b) {
                EXPECT_TRUE(a.member != b.member) << a.name << " and " << b.name << " read the same member";
            }
}

TEST(DesignFields, PatternsUnitsAndBoundsAreOnesTheReadersKnow) {
    const std::set<std::string> patterns{"", "0", "00", "0.0", "0.00"};
    const std::set<std::string> units{"", "mm", "kN", "N", "Nmm", "N/mm2", "kg/m3", "degrees"};
    for (const DesignField& f : kDesignFields) {
        EXPECT_TRUE(patterns.count(f.pattern)) << f.name << " pattern \"" << f.pattern << "\"";
        EXPECT_TRUE(units.count(f.unit)) << f.name << " unit \"" << f.unit << "\"";
        if (std::string(f.pattern).size() > 0) {
            EXPECT_NE(kind_of(f), "text") << f.name;
        }
        if (f.bounds) {
            EXPECT_EQ(kind_of(f), "float") << f.name;
            EXPECT_LE(f.bounds->lo, f.bounds->hi) << f.name;
        }
    }
    EXPECT_EQ(decimals("0"), 0);
    EXPECT_EQ(decimals("00"), 0);
    EXPECT_EQ(decimals("0.0"), 1);
    EXPECT_EQ(decimals("0.00"), 2);
}

// Every number field of the file has its unit (and bounds) in the table, held the same way, and
// a field that both declare is the same value: a design with a distinct value in every member
// written to a record reads back, field by field, what the table's row reads from the design.
TEST(DesignFields, AgreeWithTheProjectRecord) {
    DesignState s;
    float next = 1.0f;
    for (const DesignField& f : kDesignFields)
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(s.*member)>;
                if constexpr (std::is_same_v<T, float> || std::is_same_v<T, std::int16_t>)
                    s.*member = static_cast<T>(next++);
            },
            f.member);
    RecordKinds record;
    const ProjectRecord filled = fill_project_record(s, "", "");
    visit_record_fields(filled, record);
    for (const auto& [name, kind] : record.kinds) {
        const DesignField* f = find_design_field(name);
        if (kind == "float") {
            ASSERT_NE(f, nullptr) << "the record's number " << name << " has no row";
        }
        if (!f) continue;
        EXPECT_EQ(kind_of(*f), kind) << name;
        EXPECT_EQ(record.numbers.at(name), number(s, *f)) << name << ": the row reads another member";
    }
    // Bounds are checked by the record's field names, so a field with bounds is a field of the file.
    for (const DesignField& f : kDesignFields)
        if (f.bounds) {
            EXPECT_TRUE(record.kinds.count(f.name)) << f.name << " has bounds but is no field of the file";
        }
}

}  // namespace
}  // namespace lodrex
