// The Qt-free commands. Each takes its parsed options, writes its answer to `out` and its
// complaints to `err`, and returns the exit status.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace lodrex {

// lodrex calc FILE... [--json | --csv]
struct CalcOptions {
    enum Format { text, json, csv };
    std::vector<std::string> files;
    Format format = text;
};
int run_calc(const CalcOptions& options, std::ostream& out, std::ostream& err);

// lodrex new -o FILE [field=value ...]
struct NewOptions {
    std::string output;
    std::vector<std::string> fields;
};
int run_new(const NewOptions& options, std::ostream& out, std::ostream& err);

// lodrex suggest FILE [--json] [--top N]
struct SuggestOptions {
    std::string file;
    bool json = false;
    int top = 20;
};
int run_suggest(const SuggestOptions& options, std::ostream& out, std::ostream& err);

// The commands with the arguments after their name, parsed as the command line parses them
// (no window and no PDF report here).
int calc_command(const Args& args, std::ostream& out, std::ostream& err);
int new_command(const Args& args, std::ostream& out, std::ostream& err);
int suggest_command(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace lodrex
