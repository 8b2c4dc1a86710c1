#include "detail/sheet_texts.h"

#include <array>
#include <string_view>

namespace lodrex {
namespace {

struct Entry {
    std::string_view codes;  // the shear codes the row covers, separated by blanks
    std::string_view t1_en, t1_no, t2_en, t2_no;
};

constexpr std::array<Entry, 6> kNames = {{
    {"1.1 1.2", "Top chord    :", "Overgurt     :", "Bottom chord    :", "Undergurt     :"},
    {"1.3", "Bottom chord :", "Undergurt    :", "Top chord :", "Overgurt    :"},
    {"2.1 2.3 4.1 4.3 5.1 5.3", "Column :", "Søyle   :", "Beam  :", "Bjelke  :"},
    {"2.2 4.2 5.2", "Beam :", "Bjelke   :", "Column  :", "Søyle   :"},
    {"3.1 3.3", "Bottom chord :", "Undergurt    :", "Top chord :", "Overgurt    :"},
    {"3.2", "Top chord :", "Overgurt    :", "Bottom chord :", "Undergurt    :"},
}};

constexpr std::array<Entry, 9> kRoles = {{
    {"1.1", "  (Single top chord)", "  (Enkel overgurt)", "  (Single bottom chord)", "  (Enkel undergurt)"},
    {"1.2", "  (Double top chord)", "  (Dobbel overgurt)", "  (Single bottom chord)", "  (Enkel undergurt)"},
    {"1.3", "  (Double bottom chord)", "  (Dobbel undergurt)", "  (Single top chord)", "  (Enkel overgurt)"},
    {"2.1 4.1 5.1", "  (Single column)", "  (Enkel søyle)", "  (Single beam)", "  (Enkel bjelke)"},
    {"2.2 4.2 5.2", "  (Double beam)", "  (Dobbel bjelke)", "  (Single column)", "  (Enkel søyle)"},
    {"2.3 4.3 5.3", "  (Double column)", "  (Dobbel søyle)", "  (Single beam)", "  (Enkel bjelke)"},
    {"3.1", "  (Single bottom chord)", "  (Enkel undergurt)", "  (Single top chord)", "  (Enkel overgurt)"},
    {"3.2", "  (Double top chord)", "  (Dobbel overgurt)", "  (Single bottom chord)", "  (Enkel undergurt)"},
    {"3.3", "  (Double bottom chord)", "  (Dobbel undergurt)", "  (Single top chord)", "  (Enkel overgurt)"},
}};

bool covers(std::string_view codes, const std::string& code) {
    if (code.size() != 3) return false;
    for (std::size_t i = 0; i + 3 <= codes.size(); i += 4)
        if (codes.substr(i, 3) == code) return true;
    return false;
}

template <std::size_t N>
MemberTexts look_up(const std::array<Entry, N>& table, const std::string& code, Language language) {
    const bool nor = language == Language::nor;
    for (const auto& e : table)
        if (covers(e.codes, code)) return {std::string(nor ? e.t1_no : e.t1_en), std::string(nor ? e.t2_no : e.t2_en)};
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
