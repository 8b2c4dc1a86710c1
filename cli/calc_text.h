// The plain-text answer of `lodrex calc FILE`: the inputs, the key results and the verdicts,
// for a person at a terminal.
#pragma once

#include <string>

#include "cli/calc_run.h"

namespace lodrex {

std::string calc_text(const CalcRun& run);

}  // namespace lodrex
