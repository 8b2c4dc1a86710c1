#include "calc/recalculate.h"

#include <array>
#include <string>

#include "calc/bolt_capacity.h"
#include "calc/connector_capacity.h"
#include "calc/layout_selection.h"
#include "calc/resistance.h"
#include "calc/splitting.h"
#include "spacing/spacing_rules.h"
#include "model/sections.h"
#include "model/tables.h"

namespace lodrex {
namespace {

// The pass ends with loading cleared whichever way it leaves.
struct ClearLoading {
    DesignState& s;
    ~ClearLoading() { s.loading = false; }
};

// The load-duration name padded to its 20 places, made once per class and language.
const std::string* load_duration_caption(int load_duration_class, Language language) {
    static const auto captions = [] {
        std::array<std::array<std::string, kLanguageCount>, kLoadDurationNames.size()> padded;
        for (std::size_t i = 0; i < padded.size(); ++i)
            for (std::size_t l = 0; l < kLanguageCount; ++l)
                padded[i][l] = fixed_width(text(kLoadDurationNames[i], static_cast<Language>(l)), 20);
        return padded;
    }();
    // As load_duration_name: the name in the language.
    if (load_duration_class < 1 || load_duration_class > static_cast<int>(captions.size())) return nullptr;
    return &captions[static_cast<std::size_t>(load_duration_class - 1)][language_index(language)];
}

void look_up_inputs(DesignState& s) {
    if (const std::string* caption = load_duration_caption(s.load_duration_class, s.language))
        s.load_duration_text = *caption;
    if (auto kmod = lookup_kmod(s.load_duration_class, s.service_class)) s.kmod = *kmod;
    if (auto n = lookup_bolt_count(s.bolt_count_index)) s.bolt_count = static_cast<std::int16_t>(*n);
    if (auto c = lookup_connector(s.connector_index)) s.connector_diameter = c->D;
}

void look_up_bolt_and_timber(DesignState& s) {
    if (auto bolt = lookup_bolt(s.bolt_index)) {
        s.bolt_diameter = bolt->d;
        s.bolt_fuk = bolt->fuk;
    }
    s.washer_diameter = 3.0f * s.bolt_diameter;
    s.washer_thickness = 0.3f * s.bolt_diameter;
    if (auto timber = lookup_class(s.member_kind,
                                   s.member_kind == MemberKind::glulam ? s.glulam_class_index : s.sawn_class_index)) {
        s.density = timber->density;
        s.fc90k = timber->fc90k;
    }
}

// With free input the window has already written b1..h2 from its boxes.
void take_standard_sections(DesignState& s) {
    if (!s.standard_dims) return;
    const bool glulam = s.member_kind == MemberKind::glulam;
    section_of(s, s.member_kind, 1, glulam ? s.glulam_dim_index_1 : s.sawn_dim_index_1);
    section_of(s, s.member_kind, 2, glulam ? s.glulam_dim_index_2 : s.sawn_dim_index_2);
}

// "t.1" both members single, "t.2" member 1 doubled, "t.3" member 2 doubled.
void set_shear_code(DesignState& s) {
    if (s.connection_type < 1 || s.connection_type > 5) return;
    const char shear_case = s.doubled == Doubled::member_1 ? '2' : s.doubled == Doubled::member_2 ? '3' : '1';
    s.shear_code = {static_cast<char>('0' + s.connection_type), '.', shear_case};
}

struct SplittingSection {
    float h, b;
};
SplittingSection splitting_section(const DesignState& s) {
    return splitting_member(s.connection_type) == 2 ? SplittingSection{s.h2, s.b2} : SplittingSection{s.h1, s.b1};
}

}  // namespace

RecalcOutcome recalculate_design(DesignState& s, SpacingTable& table) {
    ClearLoading clear{s};

    look_up_inputs(s);
    if (s.with_connectors) {
        s.input_blocked = is_refused(s.connector_index, s.bolt_index);
        if (s.input_blocked) return RecalcOutcome::refused_combination;
    }
    look_up_bolt_and_timber(s);
    take_standard_sections(s);
    // Only an exact zero stops the pass; negative values reach the formulas.
    if (s.b1 == 0.0f || s.h1 == 0.0f || s.b2 == 0.0f || s.h2 == 0.0f) return RecalcOutcome::zero_dimension;

    set_shear_code(s);
    update_alternatives(s);
    bolt_capacity(s);
    if (s.with_connectors) connector_capacity(s);

    compute_spacing_table(s, table);  // resets the table first
    choose_layout(s);
    row_data(s, table);
    effective_numbers(s);

    if (!s.manual_he) {
        if (auto e = edge_distance(s, table)) {
            s.he = e->he;
            splitting_check(s, e->h, e->he, e->b);
        }
    } else {
        // A hand-entered he stays, but the check follows the present load, angle and section:
        // a ratio left over from another design must never be shown as this one's.
        // Beyond the least edge distance (a damaged or an old file) the check has no value.
        const SplittingSection m = splitting_section(s);
        s.he = s.he_manual_value;
        if (manual_he_in_range(s, s.he_manual_value))
            splitting_check(s, m.h, s.he_manual_value, m.b);
        else
            no_splitting_value(s);
    }
    design_capacities(s);
    utilisation_ratio(s);
    return RecalcOutcome::done;
}

ManualHeOutcome run_manual_he_check(DesignState& s, float he_value) {
    const SplittingSection m = splitting_section(s);
    if (!(he_value > 0.0f)) return ManualHeOutcome::not_positive;
    if (he_value > m.h) return ManualHeOutcome::above_depth;
    if (!manual_he_in_range(s, he_value)) return ManualHeOutcome::above_edge_limit;
    s.he_manual_value = he_value;
    s.he = he_value;
    splitting_check(s, m.h, he_value, m.b);
    return ManualHeOutcome::done;
}

}  // namespace lodrex
