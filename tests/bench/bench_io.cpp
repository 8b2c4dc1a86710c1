// The spacing table alone, opening a project file (read, check, apply, pass) and writing the
// two-page PDF report.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "cli/calc_run.h"
#include "spacing/spacing_rules.h"
#include "render/page_printer.h"

namespace lodrex {
namespace {

const std::string kExample = std::string(LODREX_SOURCE_DIR) + "/examples/type1-truss-node.lodrex";

void bench_spacing_table(benchmark::State& st) {
    DesignState s;
    SpacingTable table;
    start_design(s, table);
    s.bolt_count_index = 4;  // six bolts: the longest rule set of type 1
    recalculate_design(s, table);
    for (auto _ : st) {
        compute_spacing_table(s, table);
        benchmark::DoNotOptimize(table.sum_2.bolt_sum);
    }
}
BENCHMARK(bench_spacing_table);

void bench_open_project(benchmark::State& st) {
    for (auto _ : st) {
        CalcRun run;
        const auto error = calculate_project_file(kExample, run);
        if (error) st.SkipWithError("example could not be read");
        benchmark::DoNotOptimize(run.state.utilisation);
    }
}
BENCHMARK(bench_open_project)->Unit(benchmark::kMicrosecond);

void bench_write_pdf(benchmark::State& st) {
    CalcRun run;
    if (calculate_project_file(kExample, run)) st.SkipWithError("example could not be read");
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    for (auto _ : st) {
        if (write_report_pdf(path, run.state, run.table, ReportStamp{"13.12.2026", "12:00"}))
            st.SkipWithError("PDF not written");
    }
}
BENCHMARK(bench_write_pdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lodrex

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
