// Fraction3Sums: A1/A2 ± kx = right side, with a decimal or half-number answer; where the right
// side and the answer allow it, an x-term is added to both sides so that x stands on each.

// Texts are joined in one allocation each.
#define QT_USE_QSTRINGBUILDER

#include <cmath>

#include "core/module1.h"
#include "rules/generators/fractionparts.h"
#include "rules/generators/fractionsums.h"
#include "rules/generators/levelsums.h"
#include "platform/numbertext.h"

namespace plb {

using namespace fractionparts;

namespace {

// The coefficient k·(±1) of an x-term to add to the right side, or 0 for none. A term is added
// when the right side's whole part stays more than 1 in size after it moves towards zero by
// k·|Ans1|, and k·Ans1 is whole: whole answers take the largest such k up to 4, and ±0.5, ±0.25
// and ±0.2 the k that makes k·|Ans1| exactly 1.
int addedXTerm(const SumRecord& q)
{
    const double whole = std::abs(q.C);
    const double answer = std::fabs(q.Ans1);
    if (!(whole - answer > 1))
        return 0;
    int k = 0;
    if (q.Ans1 == std::round(q.Ans1)) {
        k = 1;
        for (int candidate = 4; candidate >= 2; --candidate) {
            if (whole - candidate * answer > 1) {
                k = candidate;
                break;
            }
        }
    } else if (answer == 0.5) {
        k = 2;
    } else if (answer == 0.25) {
        k = 4;
    } else if (answer == 0.2) {
        k = 5;
    } else {
        return 0;
    }
    const bool sameSign = (q.C > 0 && q.Ans1 > 0) || (q.C < 0 && q.Ans1 < 0);
    return sameSign ? k : -k;
}

} // namespace

int fraction3Question(SumRecord& q, bool inequality, TextMeasurer& measurer)
{
    q.Bs = q.Ans2 < 0 ? MinusBetween : PlusBetween;
    const int ai = static_cast<int>(q.A1 * q.B2 + q.B1 * q.A2 * q.Ans2);
    const int ani = static_cast<int>(q.A2 * q.B2);
    buildRightSide(q, ai, ani, 10);   // ai = 0 gives "0", as the zero right side must
    q.Cs = dashed(q.Cs);

    // The term k·x added to the right side moves its whole part towards zero by k·|Ans1|, so that
    // the value at x = Ans1 stays the same.
    const int xTerm = addedXTerm(q);
    if (xTerm != 0) {
        const int k = std::abs(xTerm);
        q.C = static_cast<int>(std::lround(q.C - xTerm * q.Ans1));
        q.Cs = dashed(wholeText(q.C));
        q.Csa = (xTerm > 0 ? PlusBetween : MinusBetween)
                + (k == 1 ? QString() : wholeText(k)) + QStringLiteral("x");
    }

    const double size = std::fabs(q.Ans2);
    const QString digits = wholeText(size);
    const QString coefficient = size == 1 ? QString() : digits;
    const QString relation = inequality ? QStringLiteral("x ") + q.sd1 + Blank : QStringLiteral("x = ");
    const bool fraction = !q.Cs1.isEmpty();

    q.Eq1 = q.As1 + Slash + q.As2 + q.Bs + digits + relation + q.Cs;
    if (fraction)
        q.Eq1 += Blank + q.Cs1 + Slash + q.Cs2;
    const QString prefix = QStringLiteral("  ") + q.Bs + coefficient + relation + q.Cs;
    q.Eq = prefix;
    if (xTerm != 0) {
        q.Eq1 += q.Csa;
        if (fraction)
            q.Eq += q.Cs2.size() == 2 ? QStringLiteral("   ") : QStringLiteral("  ");
        q.Eq += q.Csa;
    }

    if (inequality) {
        if (q.Ans2 - xTerm < 0)
            findAnswerSign(q);
        else
            q.sd2 = q.sd1;
    }

    q.Af1 = q.As1;
    q.Af2 = q.As2;
    if (fraction) {
        padRightNumerator(q.Cs1, q.Cs2);
        q.Dist2 = truncatedWidth(measurer, prefix, questionLineFont(), 1);
        q.dp2str = prefix;
        q.Cf1 = q.Cs1;
        q.Cf2 = q.Cs2;
    }
    return xTerm != 0 ? 11 : 10;
}

} // namespace plb

namespace plb {

void Fraction3Sums(Module1& m)
{
    SumRecord& q = m.cur();
    q.Ans2 = roundHalfAway(m.random->uniform() * 9 + 1);
    if (m.random->uniform() < 0.5)
        q.Ans2 = -q.Ans2;

    struct Answer { double bound, ans1, b1, b2; };
    static constexpr Answer answers[] = {
        {0.1, 0.2, 1, 5}, {0.2, 0.25, 1, 4}, {0.3, 0.3, 3, 10}, {0.4, 0.4, 2, 5},
        {0.5, 0.5, 1, 2}, {0.6, 0.6, 3, 5}, {0.7, 0.7, 7, 10}, {0.8, 0.8, 4, 5},
    };
    const double g = m.random->uniform();
    bool found = false;
    for (const Answer& a : answers) {
        if (g < a.bound) {
            q.Ans1 = a.ans1;
            q.B1 = a.b1;
            q.B2 = a.b2;
            found = true;
            break;
        }
    }
    if (!found) {
        // A multiple of one half from 1.5 to 20, kept over 2 even when it is whole.
        const double halves = roundHalfAway(m.random->uniform() * 37 + 3);
        q.Ans1 = halves / 2;
        q.B1 = halves;
        q.B2 = 2;
    }
    if (m.random->uniform() < 0.5) {
        q.B1 = -q.B1;
        q.Ans1 = -q.Ans1;
    }
    m.w = fraction3Question(q, m.options->inequalities(), *m.measurer);
}

} // namespace plb
