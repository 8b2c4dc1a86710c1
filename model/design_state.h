// What the program knows about the connection being designed, in three parts: the engineer's
// inputs, the values the calculation pass derives from them, and how the design is being
// edited. DesignState joins them, so every layer spells a field `s.name` whichever part holds
// it; a function that needs only one part takes that part. Field names are the program's
// vocabulary and are used unchanged by the window, the files, the command line and the report.
#pragma once

#include <cstdint>
#include <string>

#include "lodrex_version.h"
#include "model/design_enums.h"

namespace lodrex {

inline constexpr const char* kProgramVersion = LODREX_VERSION;

// The design as the engineer entered it: everything a project file holds and the window's
// input controls set, and nothing else. The new-project defaults, the record mapping and the
// rules of design_rules.h work on this part only; the calculation pass reads it and writes
// only the free sections b1..h2 from the standard rows.
struct DesignInputs {
    // --- Project identity and texts -------------------------------------------------------
    std::string file_version = kProgramVersion;  // text 5, the version of the file opened
    std::string project_name;  // text 60
    std::string identification;  // text 60
    Language language = Language::nor;

    // --- Classes and factors ----------------------------------------------------------------
    std::int16_t load_duration_class = 0;  // 1..5: P, A, B, C, I
    std::int16_t service_class = 0;  // 1..3
    float gamma_m = 0.0f;

    // --- Fasteners --------------------------------------------------------------------------
    bool with_connectors = false;  // bolts with toothed-plate connectors; bolts only when false
    std::int16_t bolt_index = 0;  // 0..7
    std::int16_t connector_index = 0;  // 0..4
    std::int16_t bolt_count_index = 0;  // 0..4 -> 1, 2, 3, 4, 6 bolts

    // --- Timber and sections ------------------------------------------------------------------
    MemberKind member_kind = MemberKind::sawn;
    std::int16_t sawn_class_index = 0;
    std::int16_t glulam_class_index = 0;
    bool standard_dims = false;
    std::int16_t sawn_dim_index_1 = 0;
    std::int16_t sawn_dim_index_2 = 0;
    std::int16_t glulam_dim_index_1 = 0;
    std::int16_t glulam_dim_index_2 = 0;
    // Typed in with free sections; with standard sections the pass takes them from the rows.
    float b1 = 0.0f, h1 = 0.0f, b2 = 0.0f, h2 = 0.0f;

    // --- Load and connection -------------------------------------------------------------------
    float load_p = 0.0f;  // kN; > 0 compression, <= 0 tension
    float alpha = 0.0f;  // degrees
    std::int16_t connection_type = 0;  // 1..5
    Doubled doubled = Doubled::none;
    LayoutAlt layout_alt = LayoutAlt::a;
    std::int16_t spacing_index = 0;  // 0..15 -> (5 + index) x d
    bool manual_he = false;
    float he_manual_value = 0.0f;  // kept while manual he is off, so a file keeps the last one

    bool operator==(const DesignInputs&) const = default;
};

// Everything the calculation pass derives from the inputs. Only the pass (calc/) writes these;
// a step that does not run leaves its fields as they were. A file stores none of them (its
// load-duration caption is written from the class and the language).
struct DesignResults {
    // --- Looked up from the inputs ---------------------------------------------------------
    std::string load_duration_text;  // 20 characters, current language, padded
    float kmod = 0.0f;
    float connector_diameter = 0.0f;  // D for the spacing rules: 48, 62, 75, 95, 117
    std::int16_t bolt_count = 0;
    bool input_blocked = false;  // the connector cannot be combined with the bolt

    // --- Connection codes -------------------------------------------------------------------
    std::string layout_code = "     ";  // "t.n.a", five characters
    std::string shear_code = "   ";  // "t.s"
    bool alternatives_available = false;

    // --- Capacities and checks ----------------------------------------------------------------
    float bolt_diameter = 0.0f, bolt_fuk = 0.0f;
    float washer_diameter = 0.0f, washer_thickness = 0.0f;
    float density = 0.0f, fc90k = 0.0f;
    float k90 = 0.0f, fh0k = 0.0f, fh1k = 0.0f, fh2k = 0.0f, beta = 0.0f;
    float angle_1 = 0.0f, angle_2 = 0.0f;
    float t1 = 0.0f, t2 = 0.0f;
    std::string t1_label, t2_label;
    float my_rk = 0.0f;
    float bolt_tensile = 0.0f, washer_bearing = 0.0f, fax_rk = 0.0f;
    float rk_a = 0.0f, rk_b = 0.0f, rk_c = 0.0f, rk_d = 0.0f, rk_e = 0.0f, rk_f = 0.0f;
    float rk_g = 0.0f, rk_h = 0.0f, rk_j = 0.0f, rk_k = 0.0f;
    float fv_rk = 0.0f;  // N, capacity of one bolt per shear plane
    float connector_height = 0.0f, connector_rk = 0.0f;
    float nef_spacing = 0.0f;
    std::int16_t rows = 0, fasteners_per_row = 0;
    bool nef_applies = false;
    float nef_bolt_row = 0.0f, nef_bolts = 0.0f, nef_connector_row = 0.0f, nef_connectors = 0.0f;
    float rd_bolts = 0.0f, rd_connectors = 0.0f, utilisation = 0.0f;
    float he = 0.0f, f90_rd = 0.0f, f_perp = 0.0f, splitting_ratio = 0.0f;
};

// Not part of the design: the file it belongs to and whether the program itself is filling
// the inputs. Neither is stored in a file or changes a result.
struct EditingSession {
    std::string file_title;  // the file's path, or "New File" / "Ny Fil"; caption and report
    bool loading = false;  // the program itself is setting controls; the pass clears it
};

struct DesignState : DesignInputs, DesignResults, EditingSession {};

// New-project defaults of the inputs, in the inputs' language. The window mirrors them in its
// controls itself.
void apply_new_project_defaults(DesignInputs& s);

// The file title of a new project, until it is opened or saved.
std::string new_file_title(Language language);

// The doubled member decides the shear: member m is single unless it is the doubled one.
inline bool is_doubled(const DesignInputs& s, int member) {
    return s.doubled == (member == 1 ? Doubled::member_1 : Doubled::member_2);
}
// Two shear planes per bolt when one member is doubled.
inline bool any_doubled(const DesignInputs& s) { return s.doubled != Doubled::none; }

// Compression when P > 0; zero and negative loads count as tension.
inline bool is_compression(const DesignInputs& s) { return s.load_p > 0.0f; }

// Type digit of the shear code (1..5), 0 when the code is not set.
int type_digit(const DesignResults& s);

// Pads or cuts a text to exactly n characters (fixed-width texts of the files and captions).
std::string fixed_width(const std::string& text, std::size_t n);

// A fixed-width text without its padding: trailing spaces go; leading blanks, tabs and every
// other character are part of the text and stay.
std::string without_padding(const std::string& text);

}  // namespace lodrex
