/*
 * Maps a shear code such as "2.3" to the pair of sheet texts for its two members. It finds the
 * first table row whose blank-separated code list holds the code, then looks up both text
 * identifiers in the requested language. Member names and role texts use separate tables but share
 * the same lookup.
 */
#include "detail/sheet_texts.h"

#include <array>
#include <string_view>

#include "texts/texts.h"

namespace lodrex {
namespace {

struct Entry {
    // Each code is exactly three characters and the codes are separated by single blanks, because
    // covers reads the list in fixed steps of four.
    std::string_view codes;  // the shear codes the row covers, separated by blanks
    TextId t1, t2;
};

constexpr std::array<Entry, 6> kNames = {{
    {"1.1 1.2", TextId::sheet_name_top_chord_wide, TextId::sheet_name_bottom_chord_wide},
    {"1.3", TextId::sheet_name_bottom_chord, TextId::sheet_name_top_chord},
    {"2.1 2.3 4.1 4.3 5.1 5.3", TextId::sheet_name_column, TextId::sheet_name_beam_wide},
    {"2.2 4.2 5.2", TextId::sheet_name_beam, TextId::sheet_name_column_wide},
    {"3.1 3.3", TextId::sheet_name_bottom_chord, TextId::sheet_name_top_chord},
    {"3.2", TextId::sheet_name_top_chord, TextId::sheet_name_bottom_chord},
}};

// Unlike kNames, roles distinguish single and double members, so codes that share a name row can
// need different role rows, such as 1.1 and 1.2.
constexpr std::array<Entry, 9> kRoles = {{
    {"1.1", TextId::sheet_role_single_top_chord, TextId::sheet_role_single_bottom_chord},
    {"1.2", TextId::sheet_role_double_top_chord, TextId::sheet_role_single_bottom_chord},
    {"1.3", TextId::sheet_role_double_bottom_chord, TextId::sheet_role_single_top_chord},
    {"2.1 4.1 5.1", TextId::sheet_role_single_column, TextId::sheet_role_single_beam},
    {"2.2 4.2 5.2", TextId::sheet_role_double_beam, TextId::sheet_role_single_column},
    {"2.3 4.3 5.3", TextId::sheet_role_double_column, TextId::sheet_role_single_beam},
    {"3.1", TextId::sheet_role_single_bottom_chord, TextId::sheet_role_single_top_chord},
    {"3.2", TextId::sheet_role_double_top_chord, TextId::sheet_role_single_bottom_chord},
    {"3.3", TextId::sheet_role_double_bottom_chord, TextId::sheet_role_single_top_chord},
}};

// For example, "2.1 2.3 4.1" with code "2.3" compares "2.1" at offset 0, then "2.3" at offset 4,
// and matches. A code of any other length never matches.
bool covers(std::string_view codes, const std::string& code) {
    if (code.size() != 3) return false;
    for (std::size_t i = 0; i + 3 <= codes.size(); i += 4)
        if (codes.substr(i, 3) == code) return true;
    return false;
}

template <std::size_t N>
MemberTexts look_up(const std::array<Entry, N>& table, const std::string& code, Language language) {
    for (const auto& e : table)
        if (covers(e.codes, code)) return {text(e.t1, language), text(e.t2, language)};
    // Falls back to two empty texts when no row covers the code.
    return {};
}

}  // namespace

MemberTexts member_names(const std::string& shear_code, Language language) {
    return look_up(kNames, shear_code, language);
}

MemberTexts role_texts(const std::string& shear_code, Language language) {
    return look_up(kRoles, shear_code, language);
}

}  // namespace lodrex
