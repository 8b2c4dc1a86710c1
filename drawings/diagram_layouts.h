// What the spacing diagram of each bolt layout shows: the named distances, grouped into the four
// chains a diagram draws. Across a member the chain runs edge, bolt lines, edge (so it also fixes
// how many bolt lines lie along that member); along a member it runs between the bolts of one
// line and on to the member's end. The drawing routine places the bolts from these counts.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lodrex {

struct DiagramLayout {
    std::array<const char*, 2> codes;  // layout codes drawn from this description (second may be null)
    // Names, blank separated, in order from one edge to the other / along the grain.
    const char* across_1;  // edges and spacings across member 1
    const char* along_1;  // spacings along member 1 between its bolts ("" when not named)
    const char* end_1;  // member 1's end distance ("" when it runs through the joint)
    const char* across_2;
    const char* along_2;
    const char* end_2;
};

std::span<const DiagramLayout> all_diagram_layouts();
// The description of a layout code ("1.2.b", "5.4. "); nullptr for an unknown code.
const DiagramLayout* find_diagram_layout(std::string_view code);

std::vector<std::string> split_names(const char* names);
// Every name the diagram of the layout labels.
std::vector<std::string> dimension_names(const DiagramLayout& layout);

}  // namespace lodrex
