// Opening a tutorial page of 100 rows: building its window and controls and showing it. A page
// must open well within the blink of a pupil's eye (20 ms here).

#include <benchmark/benchmark.h>

#include "benchapp.h"

#include <QApplication>

#include "core/runcontext.h"
#include "platform/window.h"
#include "pages/pagerows.h"
#include "pages/tutorialpage.h"

namespace {

QApplication& app()
{
    return benchApp();
}

// Step lines, red terms over them, explanations and fraction bars, as a worked-example page has.
std::vector<plb::ControlSpec> hundredRows()
{
    using namespace pagerows::design;
    static std::vector<QByteArray> names;
    static std::vector<Row> rows;
    if (rows.empty()) {
        for (int i = 0; i < 100; ++i)
            names.push_back("StaticText" + QByteArray::number(i + 1));
        for (int i = 0; i < 100; ++i) {
            const int top = 6 + (i / 4) * 15;
            switch (i % 4) {
            case 0: rows.push_back({i + 1, names[i].constData(), text, 20, top, 169, 18, 12, black, plain, "", "3x + 8          =  14"}); break;
            case 1: rows.push_back({i + 1, names[i].constData(), text, 62, top, 20, 11, 12, red, plain, names[i - 1].constData(), "– 8"}); break;
            case 2: rows.push_back({i + 1, names[i].constData(), text, 232, top - 4, 230, 20, 10, blue, One, "", "[Subtract 8 from each side.]\r"}); break;
            default: rows.push_back({i + 1, names[i].constData(), line, 20, top + 11, 13, 0, 0, red, plain, "", ""}); break;
            }
        }
    }
    return controls(rows);
}

void openPageOf100Rows(benchmark::State& state)
{
    app();
    PageDefinition d;
    d.name = QStringLiteral("HelpWindow2");
    d.controls(hundredRows);
    for (auto _ : state) {
        auto& w = plb::WindowRegistry::instance(QStringLiteral("HelpWindow2"), [&d] { return new TutorialPage(d); });
        QCoreApplication::processEvents();
        state.PauseTiming();
        plb::WindowRegistry::destroyAll();
        state.ResumeTiming();
        benchmark::DoNotOptimize(&w);
    }
}
BENCHMARK(openPageOf100Rows)->Unit(benchmark::kMillisecond);

} // namespace
