// The caption sets as the window code and the tests read them. The rows themselves live in the
// text catalogue (texts/window_captions.def, texts/class_dialog_captions.def); controls are named
// by their objectName: an indexed control `Opt_bolt_bulldog(0)` is "Opt_bolt_bulldog_0".
#pragma once

#include <optional>
#include <span>
#include <string>

#include "model/design_enums.h"
#include "texts/texts.h"

namespace lodrex {

using CaptionRow = Caption;

// The two member names of a connection type as the member frames and the section-list frames show them.
struct MemberCaptions {
    const char* member_1;
    const char* member_2;
    const char* list_1;
    const char* list_2;
};

// Main-window captions that do not depend on the connection type, in the order they are applied.
inline std::span<const CaptionRow> main_window_captions() { return main_window_caption_rows(); }
// Member captions of connection type 1..5; nothing for any other type.
std::optional<MemberCaptions> member_captions(int connection_type, Language language);
// Class dialog captions; the row named "Frm_lodrex_fak_klass" is the dialog's own window caption.
inline std::span<const CaptionRow> class_dialog_captions() { return class_dialog_caption_rows(); }

// The frames that carry the member names: member 1, member 2 and the two standard-section lists.
inline constexpr const char* kMember1Frames[] = {"Fra_snitt_1", "Fra_dim_1"};
inline constexpr const char* kMember2Frames[] = {"Fra_snitt_2", "Fra_dim_2"};
inline constexpr const char* kList1Frame = "Fra_b1_h1";
inline constexpr const char* kList2Frame = "Fra_b2_h2";

inline const char* caption_in(const CaptionRow& row, Language language) { return text(row.id, language); }

}  // namespace lodrex
