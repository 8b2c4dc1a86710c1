// The JSON answer of `lodrex calc FILE --json`. A public interface that scripts rely on: keys
// are added, never renamed or removed.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "cli/calc_run.h"

namespace lodrex {

// A single-precision value as JSON: 9 significant digits, which read back to the same float;
// null when it is not finite.
nlohmann::ordered_json float_json(float value);

// Every field of the record under its name.
nlohmann::ordered_json record_json(const ProjectRecord& record);

nlohmann::ordered_json calc_json(const CalcRun& run);

// The same answer written directly as text, byte for byte what dump_json(calc_json(run))
// (indent 2) or dump_json_line (indent -1) gives, several times faster. With `file`, the
// object starts with "file": the file's name (a line of calc over several files).
std::string calc_json_text(const CalcRun& run, int indent, const std::string* file = nullptr);

// Dumped with two-space indentation; bytes that are not UTF-8 are replaced.
std::string dump_json(const nlohmann::ordered_json& j);
// The same on one line without blanks (a line of JSON Lines).
std::string dump_json_line(const nlohmann::ordered_json& j);

}  // namespace lodrex
