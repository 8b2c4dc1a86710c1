// The design's choices that have a few named values. Inside the program they are these enums;
// the project file's words for them ("Nor", "tre_bjelke", "a", flag pairs) are read and written
// only in files/record_state.
#pragma once

// The language every text is shown in lives with the text catalogue.
#include "texts/language.h"

namespace lodrex {

// Sawn timber or glued laminated timber. The file record spells it "tre_bjelke" / "lam_bjelke".
enum class MemberKind { sawn, glulam };

// The two placings of the bolts where a type and count offer a choice ("Alt. 1" / "Alt. 2").
// The file record spells them "a" / "b".
enum class LayoutAlt { a, b };

// Which member, if any, is doubled (two pieces either side of the other member). At most one
// member can be; the file record keeps a single/doubled flag pair per member.
enum class Doubled { none, member_1, member_2 };

}  // namespace lodrex
