// Start-up, as a pupil waits for it: from the start of the program to its first window shown,
// against a bare Qt main window of the same size with a menu bar. Both are timed in this one
// process. What any Qt program pays for its first window (the application object, the font
// database, the platform's first window) is paid here by the bare window, which comes first; the
// practice window is then built and shown with the live services. So:
//   bare start-up     = application + first bare window, from the start of main()
//   practice start-up = bare start-up - a bare window built again + the practice window
// and the ratio of the two is printed; it should stay at 1.2 or below. The paired runs that
// follow time both windows again, each built afresh with no picture kept, for what each costs
// once the program runs.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/app.h"
#include "core/pictures.h"
#include "core/runcontext.h"
#include "platform/window.h"
#include "windows/practice/window1.h"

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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct StartUp {
    double bare = 0;       // ms from main() to the bare window shown
    double practice = 0;   // ms from main() to the practice window shown, as worked out above
};
StartUp startUp;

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
    state.counters["startup_bare_ms"] = startUp.bare;
    state.counters["startup_practice_ms"] = startUp.practice;
    state.counters["startup_ratio"] = startUp.practice / startUp.bare;
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication qtApp(qtArgc, argv);
    {
        auto first = bareWindow();
        startUp.bare = msSince(sinceMain);
    }
    RunContext context(Services::live());
    App app;
    App::exitHook() = [](int) {};
    QElapsedTimer t;
    t.start();
    bareWindow();
    const double bareAgain = msSince(t);
    t.restart();
    practiceWindow();
    startUp.practice = startUp.bare - bareAgain + msSince(t);
    plb::WindowRegistry::destroyAll();
    settle();
    std::printf("start-up: bare window %.1f ms, practice window %.1f ms, ratio %.2f\n",
                startUp.bare, startUp.practice, startUp.practice / startUp.bare);

    benchmark::RegisterBenchmark("pairedWindows", pairedWindows)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plb::WindowRegistry::destroyAll();
    return 0;
}
