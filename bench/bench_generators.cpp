// Questions made per second by the Easy and Average makers, equations and inequalities, and
// the time of a whole session of Challenging questions.

#include <benchmark/benchmark.h>

#include <random>

#include "core/module1.h"
#include "platform/services.h"
#include "rules/generators/levelsums.h"
#include "rules/practice/questionflow.h"

namespace {

class FastRandom : public plb::Random {
public:
    double uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    int inRange(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(engine_); }

private:
    std::mt19937 engine_{12345};
};

template <void (*Maker)(Module1&)>
void makeQuestions(benchmark::State& state)
{
    Module1 m;
    FastRandom random;
    PlainPracticeOptions options;
    options.kind = static_cast<int>(state.range(0));   // 0 equations, 1 inequalities
    m.random = &random;
    m.options = &options;
    m.N = 1;
    m.rec(1).sd1 = QStringLiteral("≤");
    for (auto _ : state) {
        Maker(m);
        benchmark::DoNotOptimize(m.rec(1).Eq1.constData());
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(makeQuestions<&plb::Level1Sums>)->Name("Level1Sums")->Arg(0)->Arg(1);
BENCHMARK(makeQuestions<&plb::Level2Sums>)->Name("Level2Sums")->Arg(0)->Arg(1);

namespace {

// Text widths as a fixed 8 units a character, so that the fraction makers' layout costs little.
class FlatMeasurer : public plb::TextMeasurer {
public:
    double textWidth(const QString& text, const plb::FontStyle&) override { return 8.0 * text.size(); }
};

// A whole 200-question session of the practice window at Challenging, equations or inequalities,
// with "No Fractions" (every kind the question flow builds and tidies itself) or "All Available
// Types" (the fraction makers too): each question made, tidied and checked against the ones
// before it until it is new.
void practiceSession(benchmark::State& state)
{
    PlainPracticeOptions options;
    options.kind = static_cast<int>(state.range(0));
    options.ticked[3] = state.range(1) == 0;
    FastRandom random;
    FlatMeasurer measurer;
    Module1 m;
    m.random = &random;
    m.options = &options;
    m.measurer = &measurer;
    for (auto _ : state) {
        state.PauseTiming();
        m.reset();
        m.Level = 3;
        state.ResumeTiming();
        for (int n = 1; n <= Module1::MaxQuestions; ++n) {
            m.N = n;
            m.cur().QN = n;
            if (options.kind == 1)
                m.cur().sd1 = plb::relationSign(random.inRange(1, 4));
            plb::makeNewQuestion(m, plb::PracticeWindowPolicy);
        }
        benchmark::DoNotOptimize(m.rec(200).Eq1.constData());
    }
    state.SetItemsProcessed(state.iterations() * Module1::MaxQuestions);
}

} // namespace

// Arguments: equations (0) or inequalities (1); "No Fractions" (0) or "All Available Types" (1).
BENCHMARK(practiceSession)->Name("ChallengingSession200")
    ->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);
