// Which member acts as t1 and t2 in the bolt formulas, named for the sheets, by shear code and
// language: the member names printed before the embedment strengths and the role texts printed
// after the thicknesses. A code outside the fifteen connection cases gives empty texts.
#pragma once

#include <string>

#include "model/design_enums.h"

namespace lodrex {

struct MemberTexts {
    std::string t1, t2;
};

// "Top chord    :" / "Overgurt     :" and the like.
MemberTexts member_names(const std::string& shear_code, Language language);
// "  (Single top chord)" / "  (Enkel overgurt)" and the like.
MemberTexts role_texts(const std::string& shear_code, Language language);

}  // namespace lodrex
