// libFuzzer target, the fast one: a project file's bytes through decoding and the checks,
// applying to a started design, one calculation pass, the verdict and the save round trip,
// without the readers of the result (fuzz_project_reader has those), so that it makes well
// over ten thousand runs a second. It must neither crash nor trip a sanitizer, and:
//   - an accepted record saves to a record that is accepted again and re-encodes to the same bytes;
//   - the saved project name and identification are the file's own bytes (opened and saved
//     again, a text comes back unchanged);
//   - a design the verdict passes has a utilisation between 0 and 1;
//   - a record is refused exactly when the checks refuse its decoded fields.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "calc/recalculate.h"
#include "calc/verdict.h"
#include "files/project_record.h"
#include "files/record_state.h"

using namespace lodrex;

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

struct Design {
    DesignState state;
    SpacingTable table;
};

// The design after start-up (the new-project defaults and the first pass), made once; every
// run starts from a copy.
const Design& started() {
    static const Design design = [] {
        Design d;
        d.state.loading = true;
        apply_new_project_defaults(d.state);
        recalculate_design(d.state, d.table);
        return d;
    }();
    return design;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = std::span<const std::uint8_t>(data, size);
    const DecodedRecord decoded = decode_project_record(bytes);
    if (!decoded.ok()) return 0;
    if (validate_project_record(decoded.record)) fail("decoded record accepted but its fields are refused");

    // Assigned rather than constructed: the strings and tables keep their storage between runs.
    static Design run;
    run = started();
    apply_project_record(run.state, decoded.record);
    if (recalculate_design(run.state, run.table) == RecalcOutcome::done) {
        const Verdict verdict = judge_design(run.state, run.table);
        const float u = run.state.utilisation;
        if (verdict.passes() && !(std::isfinite(u) && u >= 0.0f && u <= 1.0f))
            fail("passing design without a utilisation in 0..1");
    }

    // Saved as the window saves: the texts from the boxes, which show the state's texts.
    const auto saved = encode_project_record(
        fill_project_record(run.state, run.state.project_name, run.state.identification));
    if (saved.size() != kProjectRecordSize) fail("saved record has the wrong length");
    if (std::memcmp(saved.data() + 5, data + 5, 120) != 0) fail("project name or identification changed on saving");
    const DecodedRecord again = decode_project_record(saved);
    if (!again.ok()) fail("saved record refused");
    if (encode_project_record(again.record) != saved) fail("saved record changed on reading");
    return 0;
}
