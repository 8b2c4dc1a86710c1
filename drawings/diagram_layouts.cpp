/*
 * Keeps the diagram descriptions of the bolt layouts in one constant table and looks them up by
 * layout code; each type 4 and 5 entry serves two codes. The names are stored as blank-separated
 * strings, and split_names and dimension_names turn them into lists for labelling.
 */
#include "drawings/diagram_layouts.h"

#include <sstream>

namespace lodrex {
namespace {

// Types 4 and 5 share their arrangements; they differ only in where the column goes on.
constexpr std::array<DiagramLayout, 28> kDiagrams{{
    // codes                 across 1          along 1   end 1  across 2          along 2   end 2
    {{"1.1. ", nullptr}, "a1 a2", "", "a3", "b1 b2", "", "b3"},
    {{"1.2.a", nullptr}, "a1 a2 a3", "", "a4", "b1 b2", "b3", "b4"},
    {{"1.2.b", nullptr}, "a1 a2", "a3", "a4", "b1 b2 b3", "", "b4"},
    {{"1.3.a", nullptr}, "a1 a2 a3 a4", "", "a5", "b1 b2", "b3 b4", "b5"},
    {{"1.3.b", nullptr}, "a1 a2", "a3 a4", "a5", "b1 b2 b3 b4", "", "b5"},
    {{"1.4. ", nullptr}, "a1 a2 a3", "a4", "a5", "b1 b2 b3", "b4", "b5"},
    {{"1.6. ", nullptr}, "a1 a2 a3 a4", "a5", "a6", "b1 b2 b3", "b4 b5", "b6"},
    {{"2.1. ", nullptr}, "a1 a2", "", "", "b1 b2", "", "b3"},
    {{"2.2. ", nullptr}, "a1 a2 a3", "", "", "b1 b2", "b3", "b4"},
    {{"2.3. ", nullptr}, "a1 a2 a3 a4", "", "", "b1 b2", "b3 b4", "b5"},
    {{"2.4. ", nullptr}, "a1 a2 a3", "a4", "", "b1 b2 b3", "b4", "b5"},
    {{"2.6. ", nullptr}, "a1 a2 a3 a4", "a5", "", "b1 b2 b3", "b4 b5", "b6"},
    {{"3.1. ", nullptr}, "a1 a2", "", "", "b1 b2", "", "b3"},
    {{"3.2.a", nullptr}, "a1 a2", "a3", "", "b1 b2 b3", "", "b4"},
    {{"3.2.b", nullptr}, "a1 a2 a3", "", "", "b1 b2", "b3", "b4"},
    {{"3.3.a", nullptr}, "a1 a2", "a3 a4", "", "b1 b2 b3 b4", "", "b5"},
    {{"3.3.b", nullptr}, "a1 a2 a3 a4", "", "", "b1 b2", "b3 b4", "b5"},
    {{"3.4. ", nullptr}, "a1 a2 a3", "a4", "", "b1 b2 b3", "b4", "b5"},
    {{"3.6. ", nullptr}, "a1 a2 a3 a4", "a5", "", "b1 b2 b3", "b4 b5", "b6"},
    // Beam and column at right angles: across the beam is along the column and the other way
    // round, so only the across chains and the two ends are named.
    {{"4.1. ", "5.1. "}, "a1 a2", "", "a3", "b1 b2", "", "b3"},
    {{"4.2.a", "5.2.a"}, "a1 a2", "", "a3", "b1 b2 b3", "", "b4"},
    {{"4.2.b", "5.2.b"}, "a1 a2 a3", "", "a4", "b1 b2", "", "b3"},
    {{"4.3.a", "5.3.a"}, "a1 a2", "", "a3", "b1 b2 b3 b4", "", "b5"},
    {{"4.3.b", "5.3.b"}, "a1 a2 a3 a4", "", "a5", "b1 b2", "", "b3"},
    {{"4.4. ", "5.4. "}, "a1 a2 a3", "", "a4", "b1 b2 b3", "", "b4"},
    {{"4.6.a", "5.6.a"}, "a1 a2 a3", "", "a4", "b1 b2 b3 b4", "", "b5"},
    {{"4.6.b", "5.6.b"}, "a1 a2 a3 a4", "", "a5", "b1 b2 b3", "", "b4"},
}};

}  // namespace

// The span covers the whole array in table order.
std::span<const DiagramLayout> all_diagram_layouts() { return kDiagrams; }

// A linear scan with exact comparison, so the trailing blank or letter is part of the code: "1.1.
// " matches and "1.1." does not. Null codes are skipped, and the first matching entry wins.
const DiagramLayout* find_diagram_layout(std::string_view code) {
    for (const auto& d : kDiagrams)
        for (const char* c : d.codes)
            if (c && code == c) return &d;
    return nullptr;
}

std::vector<std::string> split_names(const char* names) {
    std::vector<std::string> out;
    // A null string counts as empty. The >> operator splits on any whitespace, so "a1 a2" gives
    // two names and "" gives none.
    std::istringstream in(names ? names : "");
    for (std::string n; in >> n;) out.push_back(n);
    return out;
}

std::vector<std::string> dimension_names(const DiagramLayout& d) {
    std::vector<std::string> out;
    // Names come out chain by chain: member 1's across, along and end, then member 2's. For "1.1.
    // " that gives a1 a2 a3 b1 b2 b3.
    for (const char* group : {d.across_1, d.along_1, d.end_1, d.across_2, d.along_2, d.end_2})
        for (auto& n : split_names(group)) out.push_back(std::move(n));
    return out;
}

}  // namespace lodrex
