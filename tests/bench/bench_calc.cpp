// Time of one calculation pass over a sweep of designs: every connection type, bolt count,
// alternative, shear case and load direction, with and without connectors, and the four bolt
// diameters (each with a connector it may carry). Each iteration is one pass on the next design
// of the sweep, so a figure is the mean over all of them.
#include <benchmark/benchmark.h>

#include <vector>

#include "tests/enum_names.h"
#include "calc/recalculate.h"

namespace {

using lodrex::DesignState;
using lodrex::Doubled;
using lodrex::LayoutAlt;

std::vector<DesignState> design_sweep() {
    std::vector<DesignState> designs;
    DesignState base;
    lodrex::apply_new_project_defaults(base);
    for (int type = 1; type <= 5; ++type)
        for (int count = 0; count < 5; ++count)
            for (const LayoutAlt alt : {LayoutAlt::a, LayoutAlt::b})
                for (int shear = 1; shear <= 3; ++shear)
                    for (float p : {12.0f, -12.0f})
                        for (bool connectors : {false, true})
                            for (int bolt : {0, 5, 6, 7}) {  // M12x4.6, M16, M20, M24 in 8.8
                                DesignState s = base;
                                s.connection_type = static_cast<std::int16_t>(type);
                                s.alpha = type >= 4 ? 90.0f : 27.0f;
                                s.bolt_count_index = static_cast<std::int16_t>(count);
                                s.layout_alt = alt;
                                s.doubled = shear == 2   ? Doubled::member_1
                                            : shear == 3 ? Doubled::member_2
                                                         : Doubled::none;
                                s.load_p = p;
                                s.with_connectors = connectors;
                                s.bolt_index = static_cast<std::int16_t>(bolt);
                                // An accepted connector for each bolt: D62, D75, D75, D95.
                                s.connector_index = static_cast<std::int16_t>(bolt == 0 ? 1 : bolt == 7 ? 3 : 2);
                                s.spacing_index = static_cast<std::int16_t>((type + count) % 16);
                                designs.push_back(s);
                            }
    return designs;
}

void bench_calc(benchmark::State& state) {
    const std::vector<DesignState> designs = design_sweep();
    std::vector<DesignState> work = designs;
    lodrex::SpacingTable table;
    std::size_t i = 0;
    for (auto _ : state) {
        DesignState& s = work[i];
        benchmark::DoNotOptimize(lodrex::recalculate_design(s, table));
        benchmark::DoNotOptimize(s.utilisation);
        if (++i == work.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["designs"] = static_cast<double>(designs.size());
}
BENCHMARK(bench_calc);

// The pass, then every formula text of the filled rows written out, as the check tables, the
// report and the JSON answer do when they show the table: the pass points at the rule tables'
// texts and leaves the writing to the reader that shows them.
void bench_calc_and_texts(benchmark::State& state) {
    std::vector<DesignState> work = design_sweep();
    lodrex::SpacingTable table;
    std::size_t i = 0;
    for (auto _ : state) {
        DesignState& s = work[i];
        benchmark::DoNotOptimize(lodrex::recalculate_design(s, table));
        std::size_t chars = 0;
        for (const auto* group : {&table.a, &table.b})
            for (const auto& row : *group)
                if (!row.label.empty()) chars += row.bolt_text().size() + row.connector_text().size();
        benchmark::DoNotOptimize(chars);
        if (++i == work.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bench_calc_and_texts);

}  // namespace

BENCHMARK_MAIN();
