// The caption sets as plain data, so the window code and the tests read the same rows. Controls are
// named by their objectName: an indexed control `Opt_bolt_bulldog(0)` is "Opt_bolt_bulldog_0".
#pragma once

#include <optional>
#include <span>
#include <string>

#include "model/design_enums.h"

namespace lodrex {

struct CaptionRow {
    const char* control;
    const char* eng;
    const char* nor;
};

// The two member names of a connection type as the member frames and the section-list frames show them.
struct MemberCaptions {
    const char* member_1;
    const char* member_2;
    const char* list_1;
    const char* list_2;
};
struct MemberCaptionRow {
    MemberCaptions eng;
    MemberCaptions nor;
};

// Main-window captions that do not depend on the connection type, in the order they are applied.
std::span<const CaptionRow> main_window_captions();
// Member captions of connection type 1..5; nothing for any other type.
std::optional<MemberCaptions> member_captions(int connection_type, Language language);
// Class dialog captions; the row named "Frm_lodrex_fak_klass" is the dialog's own window caption.
std::span<const CaptionRow> class_dialog_captions();

// The frames that carry the member names: member 1, member 2 and the two standard-section lists.
inline constexpr const char* kMember1Frames[] = {"Fra_snitt_1", "Fra_dim_1"};
inline constexpr const char* kMember2Frames[] = {"Fra_snitt_2", "Fra_dim_2"};
inline constexpr const char* kList1Frame = "Fra_b1_h1";
inline constexpr const char* kList2Frame = "Fra_b2_h2";

inline const char* caption_in(const CaptionRow& row, Language language) {
    return language == Language::eng ? row.eng : row.nor;
}

}  // namespace lodrex
