/*
 * Converts between the design inputs and the project record in both directions. Filling turns
 * enums into the record's words, texts into fixed-width fields and the doubled member into pairs
 * of single and double flags, and applying reverses those mappings. Applying copies the free
 * sections only outside standard mode and the manual he only when that mode is on, so the skipped
 * inputs keep their earlier values.
 */
#include "files/record_state.h"

#include "model/design_rules.h"
#include "model/tables.h"

namespace lodrex {

// The comparison is exact, so "ENG", or "Eng " with a trailing space, opens as Norwegian.
Language language_from_text(const std::string& text) { return text == "Eng" ? Language::eng : Language::nor; }

const char* language_text(Language language) { return language == Language::eng ? "Eng" : "Nor"; }

std::optional<MemberKind> member_kind_from_text(const std::string& text) {
    if (text == kSawnText) return MemberKind::sawn;
    if (text == kGlulamText) return MemberKind::glulam;
    return std::nullopt;
}

// Any kind but glulam writes the sawn word, so each enum value maps to one of the two words
// member_kind_from_text accepts.
const char* member_kind_text(MemberKind kind) { return kind == MemberKind::glulam ? kGlulamText : kSawnText; }

LayoutAlt layout_alt_from_text(const std::string& text) { return text == "b" ? LayoutAlt::b : LayoutAlt::a; }

const char* layout_alt_text(LayoutAlt alt) { return alt == LayoutAlt::b ? "b" : "a"; }

Doubled doubled_from_flags(bool double_shear_1, bool double_shear_2) {
    return doubled_member(double_shear_1, double_shear_2).value_or(Doubled::none);
}

ProjectRecord fill_project_record(const DesignInputs& s, const std::string& project_text,
                                  const std::string& identification_text) {
    ProjectRecord r;
    r.file_version = fixed_width(s.file_version, 5);
    r.project_name = fixed_width(project_text, 60);
    r.identification = fixed_width(identification_text, 60);
    r.language = language_text(s.language);
    r.load_duration_class = s.load_duration_class;
    // The file keeps 15 of the caption's 20 characters.
    r.load_duration_text = fixed_width(load_duration_name(s.load_duration_class, s.language).value_or(""), 15);
    r.service_class = s.service_class;
    r.gamma_m = s.gamma_m;
    r.with_connectors = s.with_connectors;
    // bolts_only is always the negation of with_connectors, so a saved file never holds a
    // contradictory pair; applying reads only with_connectors.
    r.bolts_only = !s.with_connectors;
    r.bolt_index = s.bolt_index;
    r.connector_index = s.connector_index;
    r.bolt_count_index = s.bolt_count_index;
    r.member_kind = member_kind_text(s.member_kind);
    r.standard_dims = s.standard_dims;
    r.sawn_class_index = s.sawn_class_index;
    r.sawn_dim_index_1 = s.sawn_dim_index_1;
    r.sawn_dim_index_2 = s.sawn_dim_index_2;
    r.glulam_class_index = s.glulam_class_index;
    r.glulam_dim_index_1 = s.glulam_dim_index_1;
    r.glulam_dim_index_2 = s.glulam_dim_index_2;
    // Written whatever the mode, so a file keeps the last free sections and the last hand he.
    r.b1 = s.b1;
    r.h1 = s.h1;
    r.b2 = s.b2;
    r.h2 = s.h2;
    r.load_p = s.load_p;
    r.alpha = s.alpha;
    r.connection_type = s.connection_type;
    r.double_shear_1 = is_doubled(s, 1);
    r.double_shear_2 = is_doubled(s, 2);
    // Each single flag is the negation of its double flag, so within a pair the two flags are
    // never both set or both clear.
    r.single_shear_1 = !r.double_shear_1;
    r.single_shear_2 = !r.double_shear_2;
    r.layout_alt = layout_alt_text(s.layout_alt);
    r.spacing_index = s.spacing_index;
    r.manual_he = s.manual_he;
    r.he_manual_value = s.he_manual_value;
    return r;
}

void apply_project_record(DesignInputs& s, const ProjectRecord& r) {
    s.file_version = r.file_version;
    s.project_name = r.project_name;
    s.identification = r.identification;
    s.language = language_from_text(r.language);
    s.load_duration_class = r.load_duration_class;
    s.service_class = r.service_class;
    s.gamma_m = r.gamma_m;
    s.with_connectors = r.with_connectors;  // the connector choice decides, whatever bolts_only said
    s.bolt_index = r.bolt_index;
    s.connector_index = r.connector_index;
    s.bolt_count_index = r.bolt_count_index;
    // A checked record always names one of the two kinds; the sawn fallback only gives a kind to a
    // text that names neither.
    s.member_kind = member_kind_from_text(r.member_kind).value_or(MemberKind::sawn);
    s.sawn_class_index = r.sawn_class_index;
    s.glulam_class_index = r.glulam_class_index;
    s.standard_dims = r.standard_dims;
    // In standard mode, b1 to h2 stay as they were until recalculation rewrites them. In free
    // mode, the four dimension positions keep their earlier values even though filling wrote them
    // too, so a free-mode file leaves sawn_dim_index_1 untouched.
    if (r.standard_dims) {
        // The sections follow from the positions on the next recalculation.
        s.sawn_dim_index_1 = r.sawn_dim_index_1;
        s.sawn_dim_index_2 = r.sawn_dim_index_2;
        s.glulam_dim_index_1 = r.glulam_dim_index_1;
        s.glulam_dim_index_2 = r.glulam_dim_index_2;
    } else {
        s.b1 = r.b1;
        s.h1 = r.h1;
        s.b2 = r.b2;
        s.h2 = r.h2;
    }
    s.load_p = r.load_p;
    s.alpha = r.alpha;
    s.connection_type = r.connection_type;
    // The single flags are not read here; only the two double flags decide.
    s.doubled = doubled_from_flags(r.double_shear_1, r.double_shear_2);
    s.layout_alt = layout_alt_from_text(r.layout_alt);
    s.spacing_index = r.spacing_index;
    s.manual_he = r.manual_he;
    // With manual he off, the stored value is skipped and the inputs keep their own he value.
    if (r.manual_he) s.he_manual_value = r.he_manual_value;
}

}  // namespace lodrex
