// Questions made per second by each fraction maker, equations and inequalities, measuring their
// stacked fractions with the program's own text measurer (the Nimbus fonts) and, to show the
// makers' own share, with a measurer that costs nothing.

#include <benchmark/benchmark.h>

#include "benchapp.h"

#include <QApplication>
#include <random>
#include <vector>

#include "core/module1.h"
#include "platform/qtservices.h"
#include "rules/generators/fractionsums.h"

namespace {

// Fonts need a GUI application.
void ensureApplication()
{
    benchApp();
}

class FastRandom : public plb::Random {
public:
    double uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    int inRange(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(engine_); }

private:
    std::mt19937 engine_{2024};
};

class ConstantMeasurer : public plb::TextMeasurer {
public:
    double textWidth(const QString& text, const plb::FontStyle&) override { return 9.0 * text.size(); }
};

// state.range(0): 0 equations, 1 inequalities; state.range(1): 0 the program's measurer, 1 none.
template <void (*Maker)(Module1&)>
void makeQuestions(benchmark::State& state)
{
    ensureApplication();
    plb::QtTextMeasurer nimbus;
    ConstantMeasurer constant;
    Module1 m;
    FastRandom random;
    PlainPracticeOptions options;
    options.kind = static_cast<int>(state.range(0));
    m.random = &random;
    m.options = &options;
    m.measurer = state.range(1) == 0 ? static_cast<plb::TextMeasurer*>(&nimbus) : &constant;
    m.Level = 3;
    m.N = 1;
    // The caller's inputs, as the question flow gives them: each proper coefficient in lowest
    // terms with each whole answer in turn. Fraction4Sums rewrites A1 to As2, so they are set
    // again for every question.
    struct Inputs { int a1, a2, answer; };
    std::vector<Inputs> inputs;
    const std::pair<int, int> coefficients[] = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9},
        {2, 3}, {2, 5}, {2, 7}, {2, 9}, {3, 4}, {3, 5}, {3, 7}, {3, 8}, {4, 5}, {4, 7}, {4, 9},
        {5, 6}, {5, 7}, {5, 8}, {5, 9}};
    for (int answer = -31; answer <= 30; ++answer) {
        for (const auto& [a1, a2] : coefficients) {
            if (answer != 0)
                inputs.push_back({a1, a2, answer});
        }
    }
    SumRecord& q = m.rec(1);
    std::size_t i = 0;
    for (auto _ : state) {
        const Inputs& in = inputs[i++ % inputs.size()];
        q.A1 = in.a1;
        q.A2 = in.a2;
        q.As1 = QString::number(in.a1);
        q.As2 = QString::number(in.a2);
        q.Ans1 = in.answer;
        q.sd1 = QStringLiteral("≤");
        Maker(m);
        benchmark::DoNotOptimize(q.Eq1.constData());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(state.range(1) == 0 ? "Nimbus measurer" : "constant measurer");
}

} // namespace

#define FRACTION_BENCHMARK(maker) \
    BENCHMARK(makeQuestions<&plb::maker>)->Name(#maker)->ArgsProduct({{0, 1}, {0, 1}})

FRACTION_BENCHMARK(Fraction1Sums);
FRACTION_BENCHMARK(Fraction2Sums);
FRACTION_BENCHMARK(Fraction3Sums);
FRACTION_BENCHMARK(Fraction4Sums);
FRACTION_BENCHMARK(Fraction5Sums);
FRACTION_BENCHMARK(Fraction6Sums);
