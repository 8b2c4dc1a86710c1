/*
 * Fills a new project's inputs, reads the type digit from the shear code, and pads or strips the
 * fixed-width texts that files and captions use.
 */
#include "model/design_state.h"

#include "texts/texts.h"

namespace lodrex {

// The texts of a new project come from the catalogue, in the given language.
std::string new_file_title(Language language) { return text(TextId::new_file_title, language); }

void apply_new_project_defaults(DesignInputs& s) {
    // The texts are taken in s.language, so the language must be set before this call.
    s.project_name = text(TextId::new_project_name, s.language);
    s.identification = text(TextId::new_identification, s.language);
    s.load_duration_class = 1;
    s.service_class = 1;
    s.gamma_m = 1.3f;
    s.with_connectors = false;
    s.connector_index = 1;
    s.bolt_count_index = 1;
    s.bolt_index = 6;
    s.member_kind = MemberKind::sawn;
    s.sawn_class_index = 1;
    s.standard_dims = true;
    s.sawn_dim_index_1 = 23;
    s.sawn_dim_index_2 = 18;
    s.glulam_dim_index_1 = 23;
    s.glulam_dim_index_2 = 18;
    s.glulam_class_index = 3;
    s.load_p = 10.0f;
    s.alpha = 25.0f;
    s.connection_type = 1;
    s.doubled = Doubled::none;
    s.manual_he = false;
    s.layout_alt = LayoutAlt::b;
    s.spacing_index = 0;
}

int type_digit(const DesignResults& s) {
    // For example "3.2" gives 3, while the default "   " or any first character outside '1'..'5'
    // gives 0.
    if (s.shear_code.empty()) return 0;
    const char c = s.shear_code[0];
    return (c >= '1' && c <= '5') ? c - '0' : 0;
}

std::string fixed_width(const std::string& text, std::size_t n) {
    // Counts characters, not bytes, so Norwegian letters in UTF-8 take one place each.
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size() && chars < n;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: 0xxxxxxx one byte, 110xxxxx two, 1110xxxx
        // three, 11110xxx four; a stray continuation byte counts as one character of its own.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        out.append(text, i, len);
        i += len;
        ++chars;
    }
    // Text of n characters or more is cut to n; shorter text gets one space per missing character,
    // so "Bjørn" with n = 8 becomes its 6 bytes plus 3 spaces.
    out.append(n - chars, ' ');
    return out;
}

std::string without_padding(const std::string& text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string{} : text.substr(0, end + 1);
}

}  // namespace lodrex
