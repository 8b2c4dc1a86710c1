// Time of one input event in the main window, offscreen: the handler, the recalculation with its
// labels, drawings and check tables, and the repaint of the window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QRadioButton>

#include "ui/main_window.h"
#include "ui/messages.h"

namespace {

// The load direction flips: the spacing diagram, both check tables and the splitting check change.
void bench_load_direction_click(benchmark::State& state) {
    lodrex::MainWindow w;
    w.start();
    auto* compression = w.findChild<QRadioButton*>("Opt_trykk");
    auto* tension = w.findChild<QRadioButton*>("Opt_strekk");
    bool flip = false;
    for (auto _ : state) {
        (flip ? compression : tension)->click();
        w.repaint();
        flip = !flip;
    }
}
BENCHMARK(bench_load_direction_click)->Unit(benchmark::kMicrosecond);

// A new bolt count with connectors: another layout, both tables with their own texts.
void bench_bolt_count_choice(benchmark::State& state) {
    lodrex::MainWindow w;
    w.start();
    w.findChild<QRadioButton*>("Opt_bolt_bulldog_1")->click();
    auto* counts = w.findChild<QComboBox*>("Comb_ant_bolt");
    int row = 0;
    for (auto _ : state) {
        counts->setCurrentIndex(row);
        emit counts->activated(row);
        w.repaint();
        row = (row + 1) % counts->count();
    }
}
BENCHMARK(bench_bolt_count_choice)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    lodrex::set_message_sink([](const lodrex::Message&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
