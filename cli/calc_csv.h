// The --csv answer of `lodrex calc FILE...`: one line per file with what identifies the joint,
// what decides it and the verdicts, under one header line.
#pragma once

#include <string>

#include "cli/calc_run.h"

namespace lodrex {

// The header line, the column names.
std::string csv_header();
// The line of a calculated file.
std::string csv_row(const std::string& file, const CalcRun& run);
// The line of a file that could not be read: status and verdict "error", and why.
std::string csv_error_row(const std::string& file, const std::string& message);

}  // namespace lodrex
