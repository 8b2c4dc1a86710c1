// Time of one whole design search (every bolt, count, arrangement, spacing and connector around a
// design), which must stay well under 50 ms to answer at the click of a button. The largest case
// is a hanger with connectors: five arrangements with rows times sixteen spacings, three without,
// times the 28 accepted bolt/connector pairs, 2324 calculation passes.
#include <benchmark/benchmark.h>

#include "tests/enum_names.h"
#include "calc/design_search.h"

namespace {

using lodrex::DesignState;

DesignState design(int type, bool connectors) {
    DesignState s;
    lodrex::apply_new_project_defaults(s);
    s.connection_type = static_cast<std::int16_t>(type);
    s.alpha = type >= 4 ? 90.0f : 27.0f;
    s.load_p = 25.0f;
    s.with_connectors = connectors;
    return s;
}

void bench_search(benchmark::State& state) {
    const DesignState s = design(static_cast<int>(state.range(0)), state.range(1) != 0);
    int candidates = 0;
    for (auto _ : state) {
        const lodrex::SearchResult result = lodrex::search_designs(s);
        candidates = result.candidates;
        benchmark::DoNotOptimize(result.passing.data());
    }
    state.counters["candidates"] = candidates;
    state.SetLabel(state.range(1) != 0 ? "with connectors" : "bolts only");
}
BENCHMARK(bench_search)->ArgsProduct({{1, 2, 4}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
