// Advance widths of the formula face (the Times metrics that Times New Roman and its
// metric-compatible substitutes share), in thousandths of an em, so formulas are laid out
// without asking a display for font metrics.
#include <array>
#include <cstdint>

#include "detail/formula_layout.h"
#include "surface/utf8.h"

namespace lodrex::formula {
namespace {

// Printable ASCII, ' ' (32) to '~' (126).
constexpr std::array<std::uint16_t, 95> kRegular = {
    250, 333, 408, 500, 500, 833, 778, 180, 333, 333, 500, 564, 250, 333, 250, 278, 500, 500, 500,
    500, 500, 500, 500, 500, 500, 500, 278, 278, 564, 564, 564, 444, 921, 722, 667, 667, 722, 611,
    556, 722, 722, 333, 389, 722, 611, 889, 722, 722, 556, 722, 667, 556, 611, 722, 722, 944, 722,
    722, 611, 333, 278, 333, 469, 500, 333, 444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500,
    278, 778, 500, 500, 500, 500, 333, 389, 278, 500, 500, 722, 500, 500, 444, 480, 200, 480, 541,
};
constexpr std::array<std::uint16_t, 95> kItalic = {
    250, 333, 420, 500, 500, 833, 778, 214, 333, 333, 500, 675, 250, 333, 250, 278, 500, 500, 500,
    500, 500, 500, 500, 500, 500, 500, 333, 333, 675, 675, 675, 500, 920, 611, 611, 667, 722, 611,
    611, 722, 722, 333, 444, 667, 556, 833, 667, 722, 611, 722, 611, 500, 556, 722, 611, 833, 611,
    556, 556, 389, 278, 389, 422, 500, 333, 500, 500, 444, 500, 444, 278, 500, 500, 278, 278, 444,
    278, 722, 500, 500, 500, 500, 389, 389, 278, 500, 444, 667, 444, 444, 389, 400, 275, 400, 541,
};

struct Wide {
    char32_t code;
    std::uint16_t regular, italic;
};
constexpr std::array<Wide, 8> kOthers = {{
    {U'α', 524, 525},
    {U'β', 509, 498},
    {U'γ', 442, 394},
    {U'ρ', 499, 480},
    {U'·', 250, 250},
    {U'−', 564, 675},
    {U'²', 300, 300},
    {U'√', 549, 549},
}};

std::uint16_t advance_of(char32_t c, bool italic) {
    if (c >= 32 && c <= 126) return (italic ? kItalic : kRegular)[c - 32];
    for (const auto& w : kOthers)
        if (w.code == c) return italic ? w.italic : w.regular;
    return 500;  // an unknown character: an average glyph
}

}  // namespace

double text_advance(const std::string& utf8, double size, bool italic) {
    double thousandths = 0;
    for_each_utf8_char(utf8, [&](char32_t c) { thousandths += advance_of(c, italic); });
    return thousandths / 1000.0 * size;
}

}  // namespace lodrex::formula
