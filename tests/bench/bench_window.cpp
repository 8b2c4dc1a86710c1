// Time of one input event in the shown, exposed main window: the key press or mouse click, the
// handler, the recalculation with its labels, drawings and check tables, and every paint event that
// follows until the window is quiet again. Runs offscreen by default and under X with
// QT_QPA_PLATFORM=xcb (for example inside xvfb-run).
//
// The argument kept is how many drawings each picture box keeps images of: with 1 every changed
// drawing is painted afresh (a design seen for the first time), with 6 (the program's setting) the
// walks below return to drawings painted before and copy them.
//
// Counters per event: paints (paint events of any widget of the window), pictures (paint events of
// the drawing boxes), cpu_median_us and wall_median_us (the median event, this thread's CPU time
// and the clock). A figure whose paints counter is 0 painted nothing and says nothing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

#include "render/picture_box.h"
#include "ui/main_window.h"
#include "ui/messages.h"

namespace {

// Counts the paint events of every widget it watches.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    int pictures = 0;

    void watch(QWidget& window) {
        window.installEventFilter(this);
        for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (qobject_cast<lodrex::PictureBox*>(watched)) ++pictures;
        }
        return false;
    }
};

double thread_cpu_us() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double wall_us() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Delivers everything the event caused: posted events, the update requests and their paint
// events; stops when a round delivers no further paint.
void settle(const PaintCounter& counter) {
    for (;;) {
        const int before = counter.paints;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (counter.paints == before) return;
    }
}

// A started, shown and exposed window with every widget watched.
struct ShownWindow {
    lodrex::MainWindow w;
    PaintCounter counter;

    ShownWindow() {
        w.start();
        if (!QTest::qWaitForWindowExposed(&w)) qFatal("the window was never exposed");
        counter.watch(w);
        settle(counter);
    }

    // Times each call of input through the paints that follow it.
    void run(benchmark::State& state, const std::function<void()>& input) {
        std::vector<double> cpu, wall;
        counter.paints = counter.pictures = 0;
        for (auto _ : state) {
            const double c0 = thread_cpu_us(), w0 = wall_us();
            input();
            settle(counter);
            cpu.push_back(thread_cpu_us() - c0);
            wall.push_back(wall_us() - w0);
        }
        const auto per_event = benchmark::Counter::kAvgIterations;
        state.counters["paints"] = benchmark::Counter(counter.paints, per_event);
        state.counters["pictures"] = benchmark::Counter(counter.pictures, per_event);
        state.counters["cpu_median_us"] = median(cpu);
        state.counters["wall_median_us"] = median(wall);
    }
};

// A new bolt count with connectors, chosen with the arrow keys on the focused list (down to the
// last count, then up to the first): another layout, both tables with their own texts.
void bench_bolt_count_choice(benchmark::State& state) {
    lodrex::PictureBox::set_kept_drawings(static_cast<int>(state.range(0)));
    ShownWindow s;
    auto* connectors = s.w.findChild<QRadioButton*>("Opt_bolt_bulldog_1");
    QTest::mouseClick(connectors, Qt::LeftButton, {}, QPoint(6, connectors->height() / 2));
    if (!connectors->isChecked()) qFatal("the click missed the connector choice");
    auto* counts = s.w.findChild<QComboBox*>("Comb_ant_bolt");
    counts->setFocus();
    settle(s.counter);
    int step = 1;
    s.run(state, [&] {
        if (counts->currentIndex() + step < 0 || counts->currentIndex() + step >= counts->count()) step = -step;
        QTest::keyClick(counts, step > 0 ? Qt::Key_Down : Qt::Key_Up);
    });
}
BENCHMARK(bench_bolt_count_choice)->ArgName("kept")->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);

// A mouse click flips the load direction: the spacing diagram, both check tables and the
// splitting check change.
void bench_load_direction_click(benchmark::State& state) {
    lodrex::PictureBox::set_kept_drawings(static_cast<int>(state.range(0)));
    ShownWindow s;
    auto* compression = s.w.findChild<QRadioButton*>("Opt_trykk");
    auto* tension = s.w.findChild<QRadioButton*>("Opt_strekk");
    bool flip = false;
    s.run(state, [&] {
        QRadioButton* b = flip ? compression : tension;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));  // on the round mark
        flip = !flip;
    });
}
BENCHMARK(bench_load_direction_click)->ArgName("kept")->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);

// The whole window painted again with nothing changed (as after another window covered it).
void bench_whole_window_repaint(benchmark::State& state) {
    lodrex::PictureBox::set_kept_drawings(6);
    ShownWindow s;
    s.run(state, [&] {
        s.w.update();
        for (QWidget* w : s.w.findChildren<QWidget*>()) w->update();
    });
}
BENCHMARK(bench_whole_window_repaint)->Unit(benchmark::kMicrosecond);

// Both pictures of the window after each step of a fixed walk through its inputs.
int write_shots(const QString& dir) {
    ShownWindow s;
    int n = 0;
    const auto shoot = [&](const char* what) {
        settle(s.counter);
        const QString stem = QStringLiteral("%1/%2-%3").arg(dir).arg(n++, 2, 10, QChar('0')).arg(what);
        const bool ok = s.w.screen()->grabWindow(s.w.winId()).save(stem + "-screen.png") &&
                        s.w.grab().save(stem + "-grab.png");
        if (!ok) qFatal("cannot write %s", qPrintable(stem));
    };
    const auto click = [&](const char* name) {
        auto* b = s.w.findChild<QAbstractButton*>(name);
        if (!b) qFatal("no button %s", name);
        QTest::mouseClick(b, Qt::LeftButton, {},
                          qobject_cast<QRadioButton*>(b) ? QPoint(6, b->height() / 2) : b->rect().center());
    };
    shoot("start");
    click("Opt_bolt_bulldog_1");
    shoot("connectors");
    auto* counts = s.w.findChild<QComboBox*>("Comb_ant_bolt");
    counts->setFocus();
    for (int i = 1; i < counts->count(); ++i) {
        QTest::keyClick(counts, Qt::Key_Down);
        shoot("count");
    }
    click("Opt_strekk");
    shoot("tension");
    click("Cmd_boltetype_1");
    shoot("alt2");
    for (const char* type : {"Cmd_type_1", "Cmd_type_2", "Cmd_type_3", "Cmd_type_4"}) {
        click(type);
        shoot("type");
    }
    click("Cmd_eng");
    shoot("english");
    click("Opt_bolt_bulldog_0");
    shoot("bolts-only");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    lodrex::set_message_sink([](const lodrex::Message&) {});
    if (argc == 3 && QByteArray(argv[1]) == "--shots") return write_shots(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
