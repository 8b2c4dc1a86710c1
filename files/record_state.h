// Between the design's inputs and the project record: filling a record for saving, and applying
// a read (and already checked) record to the inputs. The window mirrors its controls itself
// after applying. This is the one place where the record's words ("Nor", "tre_bjelke",
// "a", the single/doubled flag pairs) meet the design's enums.
#pragma once

#include <optional>
#include <string>

#include "files/project_record.h"
#include "model/design_state.h"

namespace lodrex {

// How the record spells the member kinds.
inline constexpr const char* kSawnText = "tre_bjelke";
inline constexpr const char* kGlulamText = "lam_bjelke";

// "Eng" reads as English, every other text as Norwegian (the program's rule for a file's
// language); written back as "Nor" / "Eng".
Language language_from_text(const std::string& text);
const char* language_text(Language language);

// Nothing for a text that names neither kind (such a record is refused).
std::optional<MemberKind> member_kind_from_text(const std::string& text);
const char* member_kind_text(MemberKind kind);

// "b" reads as the second placing, every other text as the first, as the layouts always did.
LayoutAlt layout_alt_from_text(const std::string& text);
const char* layout_alt_text(LayoutAlt alt);

// The doubled member from the record's flag pairs: a member counts as doubled when its double
// flag is set and the other member's is not. A record that doubles both (never written by the
// program) reads as both single.
Doubled doubled_from_flags(bool double_shear_1, bool double_shear_2);

// The record of the present design. The project name and identification come from the
// window's two text boxes, which may be ahead of the inputs' copies. The load-duration caption
// is the class's name in the inputs' language, as the calculation pass shows it.
ProjectRecord fill_project_record(const DesignInputs& s, const std::string& project_text,
                                  const std::string& identification_text);

// Copies every stored input into the inputs, in the order opening uses. The record's
// load-duration caption is not read: the calculation pass writes it for the class and language.
// The record must have passed validate_project_record.
void apply_project_record(DesignInputs& s, const ProjectRecord& record);

}  // namespace lodrex
