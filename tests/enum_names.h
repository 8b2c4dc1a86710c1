// The design's enums in words, for test traces, picture file names and failure messages.
#pragma once

#include <ostream>
#include <string>

#include "model/design_enums.h"

namespace lodrex {

// Each name() tests for one value and returns the other word for anything else, so a value outside
// the two listed prints as the second name.
inline std::string name(Language l) { return l == Language::eng ? "Eng" : "Nor"; }
inline std::string name(MemberKind k) { return k == MemberKind::glulam ? "glulam" : "sawn"; }
inline std::string name(LayoutAlt a) { return a == LayoutAlt::b ? "b" : "a"; }
inline std::string name(Doubled d) {
    // Anything that is neither member_1 nor member_2 prints as "both single".
    return d == Doubled::member_1 ? "member 1 doubled" : d == Doubled::member_2 ? "member 2 doubled" : "both single";
}

// Lets a string be followed by a language, for example "flag_" + Language::eng gives "flag_Eng".
inline std::string operator+(const std::string& text, Language l) { return text + name(l); }
inline std::ostream& operator<<(std::ostream& o, Language l) { return o << name(l); }
// googletest calls these PrintTo overloads when it shows an enum value in a failure message.
inline void PrintTo(Language l, std::ostream* o) { *o << name(l); }
inline void PrintTo(MemberKind k, std::ostream* o) { *o << name(k); }
inline void PrintTo(LayoutAlt a, std::ostream* o) { *o << name(a); }
inline void PrintTo(Doubled d, std::ostream* o) { *o << name(d); }

}  // namespace lodrex
