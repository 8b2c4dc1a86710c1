/*
 * Answers look-ups into the fixed tables by list position, giving nullopt for any position outside
 * a table so that callers keep their values. It also works out the refused connector/bolt pairs
 * and the spacing texts from the positions alone.
 */
#include "model/tables.h"

namespace lodrex {

// Both classes count from 1, so load-duration class 2 in service class 3 reads kKmod[1][2], which
// is 0.55.
std::optional<float> lookup_kmod(int load_duration_class, int service_class) {
    if (load_duration_class < 1 || load_duration_class > 5 || service_class < 1 || service_class > 3)
        return std::nullopt;
    return kKmod[load_duration_class - 1][service_class - 1];
}

// Sawn and glued laminated timber have separate lists, so the same index names different classes:
// index 0 is C14 for sawn timber and GL24C for glulam.
std::optional<TimberClass> lookup_class(MemberKind member_kind, int class_index) {
    if (member_kind == MemberKind::glulam) {
        if (class_index >= 0 && class_index < static_cast<int>(kGlulamClasses.size()))
            return kGlulamClasses[class_index];
    } else if (class_index >= 0 && class_index < static_cast<int>(kSawnClasses.size())) {
        return kSawnClasses[class_index];
    }
    return std::nullopt;
}

std::optional<Bolt> lookup_bolt(int bolt_index) {
    if (bolt_index < 0 || bolt_index >= static_cast<int>(kBolts.size())) return std::nullopt;
    return kBolts[bolt_index];
}

std::optional<Connector> lookup_connector(int connector_index) {
    if (connector_index < 0 || connector_index >= static_cast<int>(kConnectors.size())) return std::nullopt;
    return kConnectors[connector_index];
}

std::optional<int> lookup_bolt_count(int bolt_count_index) {
    if (bolt_count_index < 0 || bolt_count_index >= static_cast<int>(kBoltCounts.size())) return std::nullopt;
    return kBoltCounts[bolt_count_index];
}

std::optional<std::string> load_duration_name(int load_duration_class, Language language) {
    if (load_duration_class < 1 || load_duration_class > 5) return std::nullopt;
    return std::string(text(kLoadDurationNames[load_duration_class - 1], language));
}

// Only the eight bolt positions are judged. The diameter repeats every four rows across both
// grades, so bolt 6 (M20x8.8) with connector 0 is refused just like bolt 2.
bool is_refused(int connector_index, int bolt_index) {
    if (bolt_index < 0 || bolt_index > 7) return false;
    const int size = bolt_index % 4;  // 0 M12, 1 M16, 2 M20, 3 M24
    switch (connector_index) {
        case 0: return size == 2 || size == 3;  // D50: M20, M24
        case 1:
        case 2: return size == 3;  // D62, D75: M24
        case 3:
        case 4: return size == 0;  // D95, D117: M12
        default: return false;
    }
}

// The number is built from the index alone: choice 0 gives "5 x d" and choice 15 gives "20 x d".
std::string spacing_text(int spacing_index) { return std::to_string(spacing_index + 5) + " x d"; }
std::string spacing_list_text(int spacing_index) { return std::to_string(spacing_index + 5) + "d"; }

}  // namespace lodrex
