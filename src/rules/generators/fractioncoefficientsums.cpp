// Fraction1Sums and Fraction2Sums: Challenging questions whose coefficient of x is a fraction that
// the caller chose, built backwards from the caller's whole answer in Ans1, so the right side is
// known exactly. Fraction1Sums adds a fraction of its own to (A1/A2)x; Fraction2Sums multiplies a
// bracket (x ± b) by A1/A2.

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

bool sameSign(double a, double b)
{
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

// The relation as the baseline writes it after a fraction slot: the slot's three blanks first.
QString relationAfterSlot(const QString& sign, bool inequality)
{
    return inequality ? QStringLiteral("   ") + sign + Blank : QStringLiteral("   = ");
}

void answerSign(SumRecord& q, bool inequality, bool mirrored)
{
    if (!inequality)
        return;
    if (mirrored)
        findAnswerSign(q);
    else
        q.sd2 = q.sd1;
}

// The third slot: the right side's fraction part at the end of the baseline.
void layOutRightFraction(SumRecord& q, TextMeasurer& measurer)
{
    padRightNumerator(q.Cs1, q.Cs2);
    q.Dist2 = truncatedWidth(measurer, q.Eq, questionLineFont(), 1);
    padRightNumerator(q.Cs1, q.Cs2);
    q.dp2str = q.Eq;
    q.Cf1 = q.Cs1;
    q.Cf2 = q.Cs2;
}

// How many x move to the right side of a Fraction1Sums question (0, 1 or 2): only a mixed right
// side of the answer's sign, with the form draw below 0.7, and only when what is left on the
// right stays a mixed number of at least 2.
int xOnTheRight(const SumRecord& q, double formDraw)
{
    if (!(formDraw < 0.7) || q.Ans1 != std::round(q.Ans1) || !sameSign(q.Ans1, q.C))
        return 0;
    const double answer = std::fabs(q.Ans1);
    const double whole = std::abs(q.C);
    if (answer - whole > 2)
        return 1;
    if (2 * answer - whole > 2)
        return 2;
    return 0;
}

} // namespace

// ---- Fraction1Sums ----------------------------------------------------------------------------

void fraction1RightSide(SumRecord& q)
{
    q.Bs = q.B1 < 0 ? MinusBetween : PlusBetween;
    const int ai = static_cast<int>(q.A1 * q.B2 * q.Ans1 + q.B1 * q.A2);
    const int ani = static_cast<int>(q.A2 * q.B2);
    q.Bs1 = wholeText(std::fabs(q.B1));
    q.Bs2 = wholeText(q.B2);
    buildRightSide(q, ai, ani, 9);
    q.Cs = dashed(q.Cs);
}

int fraction1Question(SumRecord& q, double formDraw, bool inequality, TextMeasurer& measurer)
{
    const QString head = q.As1 + Slash + q.As2 + QStringLiteral(" x") + q.Bs + q.Bs1 + Slash + q.Bs2
                         + relationText(q.sd1, inequality);
    const QString prefix = QStringLiteral("  x") + q.Bs;
    const QString lineHead = prefix + relationAfterSlot(q.sd1, inequality);
    const int signCode = q.Bs == PlusBetween ? 65 : 7;

    q.Af1 = q.As1;
    q.Af2 = q.As2;
    q.Bf1 = q.Bs1;
    q.Bf2 = q.Bs2;
    q.Dist1 = truncatedWidth(measurer, prefix, questionLineFont());
    q.dp1str = prefix;

    if (q.Cs1.isEmpty()) {
        q.Eq1 = head + q.Cs;
        q.Eq = lineHead + q.Cs;
        answerSign(q, inequality, false);
        return signCode;
    }

    int code = signCode;
    const int k = xOnTheRight(q, formDraw);
    if (k == 0) {
        q.Eq1 = head + q.Cs + Blank + q.Cs1 + Slash + q.Cs2;
        q.Eq = lineHead + q.Cs;
        answerSign(q, inequality, false);
    } else {
        // k·x + (C − k·Ans1 ± 1) ∓ (C2 − C1)/C2 is the old right side at x = Ans1, and the new
        // whole part has the opposite sign to the old one.
        if (q.Ans1 < 0) {
            q.C = static_cast<int>(q.C - k * q.Ans1 - 1);
            q.Cs = PlusBetween + wholeText(q.C);
        } else {
            q.C = static_cast<int>(q.C - k * q.Ans1 + 1);
            q.Cs = Blank + wholeText(q.C);
        }
        if (k == 1)
            q.Cs.replace(QStringLiteral(" -"), MinusBetween);
        else
            q.Cs = dashed(q.Cs);
        q.C1 = q.C2 - q.C1;
        q.Cs1 = wholeText(q.C1);
        q.Cs2 = wholeText(q.C2);
        q.Csa = k == 1 ? QStringLiteral("x") : QStringLiteral("2x");
        q.Eq1 = head + q.Csa + q.Cs + Blank + q.Cs1 + Slash + q.Cs2;
        q.Eq = lineHead + q.Csa + q.Cs;
        // Gathered on the left, x has the coefficient A1/A2 − k, which is negative.
        answerSign(q, inequality, true);
        code = 75;
    }
    layOutRightFraction(q, measurer);
    return code;
}

// ---- Fraction2Sums ----------------------------------------------------------------------------

void fraction2RightSide(SumRecord& q)
{
    q.Bs = q.B1 < 0 ? MinusBetween : PlusBetween;
    const int ai = static_cast<int>(q.A1 * (q.Ans1 + q.B1));
    const int ani = static_cast<int>(q.A2);
    q.Bs1 = wholeText(std::fabs(q.B1));
    buildRightSide(q, ai, ani, 9);
}

BracketShape fraction2Shape(const SumRecord& q)
{
    if (std::abs(q.C) - std::fabs(q.Ans1) > 1)
        return BracketShape::XOnTheRight;
    return q.Cs1.isEmpty() ? BracketShape::Whole : BracketShape::FractionPart;
}

int fraction2Question(SumRecord& q, int addedNumber, bool inequality, TextMeasurer& measurer)
{
    const BracketShape shape = fraction2Shape(q);
    const int signCode = q.Bs == PlusBetween ? 8 : 9;
    int code = signCode;
    bool mirrored = false;
    QString afterBracket;   // a number added after the bracket (form 97)
    QString xTerm;          // x or –x on the right side (form 95)

    switch (shape) {
    case BracketShape::XOnTheRight:
        // The whole part shrinks by the answer's size and keeps its sign.
        if (sameSign(q.C, q.Ans1)) {
            q.C = static_cast<int>(q.C - q.Ans1);
            q.Csa = QStringLiteral("x");
            mirrored = true;   // x gathered on the left has the coefficient A1/A2 − 1 < 0
        } else {
            q.C = static_cast<int>(q.C + q.Ans1);
            q.Csa = EnDash + QStringLiteral("x");
        }
        q.Cs = (q.C < 0 ? Blank : PlusBetween) + wholeText(q.C);
        q.Cs.replace(QStringLiteral(" -"), MinusBetween);
        xTerm = q.Csa;
        code = 95;
        break;
    case BracketShape::Whole:
        q.Cs = dashed(q.Cs);
        break;
    case BracketShape::FractionPart:
        q.Ca = addedNumber;
        if (q.Ca < 5) {
            // The number moves the whole part away from zero, so the fraction part is unchanged.
            if (q.A1 * (q.Ans1 + q.B1) < 0) {
                q.C -= q.Ca;
                q.Csa = MinusBetween + wholeText(q.Ca);
            } else {
                q.C += q.Ca;
                q.Csa = PlusBetween + wholeText(q.Ca);
            }
            q.Cs = wholeText(q.C);
            afterBracket = q.Csa;
            code = 97;
        } else {
            q.Csa.clear();
        }
        q.Cs = dashed(q.Cs);
        break;
    }

    const QString bracket = QStringLiteral(" (x") + q.Bs + q.Bs1 + QStringLiteral(")") + afterBracket
                            + relationText(q.sd1, inequality) + xTerm + q.Cs;
    q.Eq1 = q.As1 + Slash + q.As2 + bracket;
    q.Eq = Blank + bracket;
    const bool fraction = !q.Cs1.isEmpty();
    if (fraction)
        q.Eq1 += Blank + q.Cs1 + Slash + q.Cs2;
    answerSign(q, inequality, mirrored);

    q.Af1 = q.As1;
    q.Af2 = q.As2;
    if (fraction)
        layOutRightFraction(q, measurer);
    return code;
}

} // namespace plb

// ---- The makers -------------------------------------------------------------------------------

namespace {

double drawRounded(plb::Random& random, double span, double low)
{
    return plb::roundHalfAway(random.uniform() * span + low);
}

// The first value whose bound the draw is below, else the last value.
double byBands(double draw, std::initializer_list<std::pair<double, double>> bands, double last)
{
    for (const auto& [bound, value] : bands) {
        if (draw < bound)
            return value;
    }
    return last;
}

// The denominator of Fraction1Sums's own fraction by the size of its numerator, so that the
// fraction is proper and in lowest terms.
double secondDenominator(plb::Random& random, double numerator)
{
    if (numerator == 1)
        return drawRounded(random, 7, 2);
    const double f = random.uniform();
    if (numerator == 2)
        return byBands(f, {{0.4, 3}, {0.7, 5}, {0.8, 7}}, 9);
    if (numerator == 3)
        return byBands(f, {{0.4, 4}, {0.7, 5}}, 8);
    if (numerator == 4)
        return byBands(f, {{0.5, 5}, {0.7, 7}}, 9);
    return byBands(f, {{0.4, 6}, {0.5, 7}, {0.8, 8}}, 9);
}

} // namespace

namespace plb {

void Fraction1Sums(Module1& m)
{
    SumRecord& q = m.cur();
    const double numerator = drawRounded(*m.random, 4, 1);
    q.B2 = secondDenominator(*m.random, numerator);
    q.B1 = m.random->uniform() < 0.5 ? -numerator : numerator;
    fraction1RightSide(q);
    const double formDraw = q.Cs1.isEmpty() ? 1.0 : m.random->uniform();
    m.w = fraction1Question(q, formDraw, m.options->inequalities(), *m.measurer);
}

void Fraction2Sums(Module1& m)
{
    SumRecord& q = m.cur();
    const double b = drawRounded(*m.random, 20, 1);
    q.B1 = m.random->uniform() < 0.5 ? -b : b;
    fraction2RightSide(q);
    int added = 0;
    if (fraction2Shape(q) == BracketShape::FractionPart)
        added = static_cast<int>(drawRounded(*m.random, 9, 1));
    m.w = fraction2Question(q, added, m.options->inequalities(), *m.measurer);
}

} // namespace plb
