// The member captions by connection type; every caption's text is in the text catalogue.
#include "ui/language_texts_tables.h"

#include <array>

namespace lodrex {
namespace {

// The four catalogue ids behind one connection type's member captions, turned into text only when
// a language is chosen.
struct MemberCaptionIds {
    TextId member_1, member_2, list_1, list_2;
};

// Rows by connection type 1..5.
constexpr std::array<MemberCaptionIds, 5> kMembers{{
    {TextId::type1_member_1, TextId::type1_member_2, TextId::type1_list_1, TextId::type1_list_2},
    {TextId::type2_member_1, TextId::type2_member_2, TextId::type2_list_1, TextId::type2_list_2},
    {TextId::type3_member_1, TextId::type3_member_2, TextId::type3_list_1, TextId::type3_list_2},
    {TextId::type4_member_1, TextId::type4_member_2, TextId::type4_list_1, TextId::type4_list_2},
    {TextId::type5_member_1, TextId::type5_member_2, TextId::type5_list_1, TextId::type5_list_2},
}};

}  // namespace

// Resolves the connection type's row into texts of the language; apply_language_texts skips the
// member frames when this gives nothing.
std::optional<MemberCaptions> member_captions(int connection_type, Language language) {
    // The upper bound follows the table's size, so types 1..5 pass and 0 or 6 give nothing.
    if (connection_type < 1 || connection_type > static_cast<int>(kMembers.size())) return std::nullopt;
    // Types count from 1, so type 3 reads kMembers[2].
    const auto& row = kMembers[connection_type - 1];
    return MemberCaptions{text(row.member_1, language), text(row.member_2, language), text(row.list_1, language),
                          text(row.list_2, language)};
}

}  // namespace lodrex
