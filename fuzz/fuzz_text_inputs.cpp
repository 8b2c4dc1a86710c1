// libFuzzer target for what the engineer types: the number boxes' parser and display patterns,
// and `lodrex new`'s field=value pairs. The first byte picks the part, the rest is the input.
//   0: a box's text -> parse_number; an accepted value is a finite float without a minus zero,
//      and written back with any pattern and either separator it reads back within the rounding.
//   1: eight bytes as a double -> format_number with every pattern; a value a float can hold
//      reads back from its text.
//   2: lines of field=value pairs -> lodrex new; when it writes a file, calc can open it and
//      calculate it; when it refuses, no file is left.
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/calc_run.h"
#include "cli/commands.h"
#include "model/parse_number.h"

using namespace lodrex;

namespace {

const char* const kPatterns[] = {"0", "00", "0.0", "0.00", "0.0 ", "0.00 "};

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

void typed_text(std::string_view text) {
    const ParsedNumber p = parse_number(text);
    if (!p.ok()) return;
    if (!std::isfinite(p.value)) fail("parse_number gave a non-finite value", text);
    if (p.value == 0.0f && std::signbit(p.value)) fail("parse_number gave minus zero", text);
    for (const char* pattern : kPatterns)
        for (char separator : {'.', ','}) {
            const std::string shown = format_number(p.value, pattern, separator);
            const ParsedNumber back = parse_number(shown);
            if (!back.ok()) fail("a shown value does not read back", shown);
            const char* point = std::strchr(pattern, '.');
            const auto decimals = point ? std::count(point, point + std::strlen(point), '0') : 0;
            const double allowed = 0.5 * std::pow(10.0, -static_cast<double>(decimals)) +
                                   std::fabs(p.value) * FLT_EPSILON;
            if (std::fabs(static_cast<double>(back.value) - p.value) > allowed) fail("read back differs", shown);
        }
}

void shown_value(std::string_view bytes) {
    if (bytes.size() < sizeof(double)) return;
    double v;
    std::memcpy(&v, bytes.data(), sizeof v);
    for (const char* pattern : kPatterns) {
        const std::string shown = format_number(v, pattern, ',');
        if (!std::isfinite(v)) {
            if (!shown.empty()) fail("a non-finite value is shown", shown);
            continue;
        }
        if (std::fabs(v) <= FLT_MAX && !parse_number(shown).ok()) fail("a shown value does not read back", shown);
    }
}

const std::filesystem::path& scratch() {
    static const std::filesystem::path dir = [] {
        char tmpl[] = "/tmp/lodrex-fuzz-new-XXXXXX";
        if (!::mkdtemp(tmpl)) std::abort();
        return std::filesystem::path(tmpl);
    }();
    // Registered after the path exists, so it runs before the path is destroyed.
    static const bool removed_at_exit = std::atexit([] { std::filesystem::remove_all(dir); }) == 0;
    (void)removed_at_exit;
    return dir;
}

void new_pairs(std::string_view text) {
    const auto output = scratch() / "p.lodrex";
    std::filesystem::remove(output);
    Args args;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find('\n', start), text.size());
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    // Options (--help, a second -o) are the parser's; this target is about the pairs.
    for (const auto& a : args)
        if (!a.empty() && a[0] == '-') return;
    // Last, so that an "-o" among the pairs cannot send a file anywhere else.
    args.insert(args.end(), {"-o", output.string()});
    std::ostringstream out, err;
    const int code = new_command(args, out, err);
    if (code != 0) {
        if (std::filesystem::exists(output)) fail("a refused new left a file", err.str());
        return;
    }
    CalcRun run;
    if (const auto error = calculate_project_file(output, run))
        fail("calc cannot open what new wrote", file_error_message(*error, Language::eng, "1.1.0"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0: typed_text(rest); break;
        case 1: shown_value(rest); break;
        case 2: new_pairs(rest); break;
    }
    return 0;
}
