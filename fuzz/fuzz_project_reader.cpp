// libFuzzer target: whatever bytes a project file holds, reading, checking, applying to a fresh
// design, one calculation pass and every reader of its result (the command line's text and JSON
// answers, the check tables, the pictures, the detail sheet and the two-page report) must neither
// crash nor trip a sanitizer; no reader may print NaN or infinity; and an accepted record must
// save and read back to the very same bytes.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "calc/recalculate.h"
#include "cli/calc_json.h"
#include "cli/calc_run.h"
#include "cli/calc_text.h"
#include "design/open_design.h"
#include "detail/detail_sheet.h"
#include "files/project_record.h"
#include "files/record_state.h"
#include "drawings/check_tables.h"
#include "drawings/drawings.h"
#include "report/report.h"
#include "surface/recording_surface.h"

using namespace lodrex;

namespace {

// Texts from the file are printed as they are; so that a project named "banana" cannot look like
// a NaN, their letters n and i become x (their bytes and lengths stay as arbitrary as the file's).
void mask_free_texts(DesignState& s) {
    for (std::string* text : {&s.project_name, &s.identification, &s.file_version})
        for (char& c : *text)
            if (c == 'n' || c == 'N' || c == 'i' || c == 'I') c = 'x';
}

bool has_non_number(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

void check_texts(const char* where, const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        if (has_non_number(t)) fail(where, t);
}

void read_everything(const CalcRun& run) {
    const auto text = calc_text(run);
    check_texts("calc text", {text});
    // The tree throws on a value JSON cannot hold; the direct writer must give its very bytes.
    if (calc_json_text(run, 2) != dump_json(calc_json(run))) fail("JSON text differs from the tree", "");

    RecordingSurface bolts, connectors;
    bolts.set_scale(0, 100, 100, 0);
    connectors.set_scale(0, 100, 100, 0);
    show_spacing_tables(run.state, run.table, bolts, connectors);
    check_texts("bolt check table", bolts.texts());
    check_texts("connector check table", connectors.texts());
    (void)connection_picture(run.state.shear_code);
    (void)spacing_diagram(run.state.connection_type, run.state.bolt_count, run.state.layout_alt,
                          is_compression(run.state));

    RecordingSurface sheet;
    draw_detail_sheet(sheet, run.state, run.table);
    check_texts("detail sheet", sheet.texts());

    RecordingReportTarget report;
    (void)draw_report(report, run.state, run.table, ReportStamp{"13.12.2026", "12:00:00"});
    for (std::size_t page = 0; page < report.page_count(); ++page)
        for (const auto& op : report.texts(page))
            if (has_non_number(op.text)) fail("report", op.text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CalcRun run;
    start_design(run.state, run.table);

    const DecodedRecord decoded = decode_project_record(std::span<const std::uint8_t>(data, size));
    if (!decoded.ok()) return 0;

    run.record = decoded.record;
    run.outcome = open_record(run.state, run.table, run.record);

    // What was accepted saves and reads back byte for byte.
    const auto bytes = encode_project_record(
        fill_project_record(run.state, run.state.project_name, run.state.identification));
    const DecodedRecord again = decode_project_record(bytes);
    if (!again.ok()) fail("saved record refused", refusal_message(*again.refusal, Language::eng, "1.1.0"));
    if (encode_project_record(again.record) != bytes) fail("saved record changed on reading", "");

    mask_free_texts(run.state);
    read_everything(run);
    return 0;
}
