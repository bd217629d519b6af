// Start-up, as a pupil waits for it: from the start of the program's process to its first window
// shown, against a bare Qt main window of the same size with a menu bar. Each start is a process
// of its own (this program again, told which window to show), timed by this one from starting it
// to the child's word that its window is shown. Bare and practice starts alternate, and each pair
// gives one ratio; the median of the ratios is printed with its quartiles, so one slow start on
// a busy machine moves the figure little.
//
// Measured on the development machine, from process start: 1.3 to 1.4 offscreen and about 1.27
// under a virtual display with this benchmark (an earlier harness gave about 1.5 offscreen and
// 1.23 to 1.29 under a display); about 1.8 when both windows were timed inside one process, which
// leaves out what every Qt program pays to load. What the practice window adds to the first
// frame is the design's own: its fonts, their glyphs and its background picture.
//
// The benchmark that follows times both windows again inside this process, each built afresh
// with no picture kept, for what each costs once the program runs.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/app.h"
#include "core/pictures.h"
#include "core/runcontext.h"
#include "platform/window.h"
#include "windows/practice/window1.h"
#include "platformnotices.h"

namespace {

// What showing a window costs beyond show(): its first layout and paint.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A main window of the practice window's size with a menu bar of the same three menus, shown.
std::unique_ptr<QMainWindow> bareWindow()
{
    auto w = std::make_unique<QMainWindow>();
    w->setWindowTitle(QStringLiteral("Pellumbrastine"));
    auto* content = new QWidget(w.get());
    content->setFixedSize(733, 550);
    w->setCentralWidget(content);
    const QList<QStringList> menus = {
        {"File", "Page Setup...", "Print...", "Quit Pellumbrastine"},
        {"Activity", "Info...", "Teach Me (Tutorial)...", "Help Me...", "Continue (Next Sum)..."},
        {"Help", "Pellumbrastine Help...", "About Pellumbrastine..."}};
    for (const QStringList& items : menus) {
        QMenu* m = w->menuBar()->addMenu(items.first());
        for (const QString& item : items.mid(1))
            m->addAction(item);
    }
    w->show();
    settle();
    return w;
}

// The practice window of a fresh start: no picture read yet.
void practiceWindow()
{
    Pictures::forgetAll();
    plb::instance<Window1>();
    settle();
}

double msSince(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }


double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double at = q * double(v.size() - 1);
    const std::size_t below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, v.size() - 1);
    return v[below] + (at - double(below)) * (v[above] - v[below]);
}

double median(const std::vector<double>& v) { return quantile(v, 0.5); }

// The child's part: shows the one window, says so on its standard output, and ends at once.
int showOneWindow(int argc, char** argv, bool practice)
{
    QApplication qtApp(argc, argv);
    std::unique_ptr<QMainWindow> bare;
    std::unique_ptr<RunContext> context;
    std::unique_ptr<App> app;
    if (practice) {
        context = std::make_unique<RunContext>(Services::live());
        app = std::make_unique<App>();
        plb::instance<Window1>();
        settle();
    } else {
        bare = bareWindow();
    }
    std::printf("shown\n");
    std::fflush(stdout);
    std::_Exit(0);
}

// Milliseconds from starting a child that shows the window to its word that it is shown.
double timedStart(const QString& program, const QString& which)
{
    QProcess child;
    QElapsedTimer t;
    t.start();
    child.start(program, {QStringLiteral("--show"), which});
    if (!child.waitForReadyRead(30000))
        qFatal("the %s window did not start", qPrintable(which));
    const double ms = msSince(t);
    child.waitForFinished(30000);
    return ms;
}

void pairedWindows(benchmark::State& state)
{
    std::vector<double> bare, practice;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto w = bareWindow();
        bare.push_back(msSince(t));
        w.reset();
        t.restart();
        practiceWindow();
        practice.push_back(msSince(t));
        state.SetIterationTime(practice.back() / 1e3);
        plb::WindowRegistry::destroyAll();
        settle();
    }
    state.counters["bare_ms"] = median(bare);
    state.counters["practice_ms"] = median(practice);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && qstrcmp(argv[1], "--show") == 0) {
        int qtArgc = 1;
        return showOneWindow(qtArgc, argv, qstrcmp(argv[2], "practice") == 0);
    }
    // The children's own warnings stay in QProcess's buffer of their standard error, unread;
    // only this process's reach the reader.
    dropPlatformNotices();
    int qtArgc = 1;
    QApplication qtApp(qtArgc, argv);

    const QString self = QCoreApplication::applicationFilePath();
    timedStart(self, QStringLiteral("bare"));   // the first start reads the libraries from disk
    std::vector<double> bare, practice, ratios;
    for (int pair = 0; pair < 21; ++pair) {
        // Alternating which comes first, so that neither always finds the other's files warm.
        const bool bareFirst = pair % 2 == 0;
        const double first = timedStart(self, bareFirst ? QStringLiteral("bare") : QStringLiteral("practice"));
        const double second = timedStart(self, bareFirst ? QStringLiteral("practice") : QStringLiteral("bare"));
        bare.push_back(bareFirst ? first : second);
        practice.push_back(bareFirst ? second : first);
        ratios.push_back(practice.back() / bare.back());
    }
    std::printf("start-up from process start, %zu paired runs: ratio %.2f (quartiles %.2f to %.2f); "
                "bare window %.0f ms, practice window %.0f ms (medians)\n",
                ratios.size(), median(ratios), quantile(ratios, 0.25), quantile(ratios, 0.75),
                median(bare), median(practice));
    std::fflush(stdout);

    RunContext context(Services::live());
    App app;
    App::exitHook() = [](int) {};
    benchmark::RegisterBenchmark("pairedWindows", pairedWindows)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plb::WindowRegistry::destroyAll();
    return 0;
}
