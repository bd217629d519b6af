// A press of OK and a press of Continue in the practice window, each with the repaints it asks
// for, on the real window (offscreen when there is no display). Each must be handled well
// within what a pupil notices: under 5 ms.

#include <benchmark/benchmark.h>

#include "benchapp.h"

#include <QAbstractButton>
#include <QApplication>

#include "core/runcontext.h"
#include "platform/numbertext.h"
#include "windows/practice/window1.h"

namespace {

QApplication& app()
{
    return benchApp();
}

// Runs the events that a press leaves behind: the repaint of the question box, and the repaint
// of the whole window that it asks for.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A practice window with its first question on screen, at the level given (1 to 3).
Window1& startSession(int level)
{
    app();
    plb::WindowRegistry::destroyAll();
    ctx().resetState();
    Window1& w = plb::instance<Window1>();
    w.show();
    w.NameField.setText(QStringLiteral("Ada"));
    const plb::RadioButton levels[] = {w.RadioButton0, w.RadioButton1, w.RadioButton2};
    qobject_cast<QAbstractButton*>(levels[level - 1].widget())->click();
    w.StartButton.press();
    settle();
    return w;
}

// The session goes on from question 1 again before the store is full.
void keepWithinTheStore(Window1& w)
{
    if (mod().N >= 199) {
        mod().N = 1;
        w.ContinueButton.setVisible(true);
    }
}

void answerRight(Window1& w)
{
    const SumRecord& q = mod().cur();
    w.Answer1.setText(q.sd2 + plb::numberText(q.Ans1));
}

void pressOK(benchmark::State& state)
{
    Window1& w = startSession(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        answerRight(w);
        state.ResumeTiming();
        w.OKButton.press();
        settle();
        state.PauseTiming();
        keepWithinTheStore(w);
        w.ContinueButton.press();
        settle();
        state.ResumeTiming();
    }
}

void pressContinue(benchmark::State& state)
{
    Window1& w = startSession(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        answerRight(w);
        w.OKButton.press();
        settle();
        keepWithinTheStore(w);
        state.ResumeTiming();
        w.ContinueButton.press();
        settle();
    }
}

} // namespace

BENCHMARK(pressOK)->Name("OK")->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(pressContinue)->Name("Continue")->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
