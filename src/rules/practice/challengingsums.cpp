/*
 * Builds a Challenging question into the current SumRecord of a Module1. makeChallengingQuestion
 * draws numbers in a fixed order, and setUpChallenging turns them into the answer Ans1 and six
 * whole coefficients. chooseKind and challengingFamily then pick a family, and one builder writes
 * Ans2, Eq1 and, for bracket-pair and decimal inequalities, sd2, returning the form code kept in
 * m.w. The fraction family instead rounds the answer, sets a numerator and denominator in A1 and
 * A2, and calls one of the fraction makers. Changing the order of the draws changes which question
 * a given run of random numbers yields.
 */
#include "rules/practice/challengingsums.h"

#include <cmath>

#include "core/module1.h"
#include "core/practiceoptions.h"
#include "rules/generators/fractionsums.h"
#include "rules/generators/levelsums.h"
#include "platform/numbertext.h"
#include "platform/services.h"
#include "rules/practice/questionflow.h"

namespace plb {

namespace {

const QString Plus = QStringLiteral("+");
const QString Blank = QStringLiteral(" ");
const QString X = QStringLiteral("x");
const QString Open = QStringLiteral("(");
const QString Close = QStringLiteral(")");
const QString Equals = QStringLiteral(" =");

// A decimal of at most two places, held exactly as whole hundredths.
using Hundredths = long long;

// The hundredths of a stored value; every value the maker stores is such a decimal.
Hundredths hundredths(double v)
{
    // Rounding to the nearest hundredth absorbs binary error: a stored 0.3 read as 0.2999… still
    // gives 30.
    return std::llround(v * 100);
}

double value(Hundredths h)
{
    return static_cast<double>(h) / 100;
}

QString text(double v)
{
    return numberText(v);
}

QString text(Hundredths h)
{
    return numberText(value(h));
}

QString signedText(double v)
{
    // A positive value gets "+", a negative one brings its own minus, and zero gets no sign.
    return v > 0 ? Plus + text(v) : text(v);
}

// The relation and what follows it: an equation's "=" is glued to the right side, an
// inequality's sign stands between blanks.
QString relation(const SumRecord& q, bool inequality)
{
    return inequality ? Blank + q.sd1 + Blank : Equals;
}

// Solving ends with a division by the collected coefficient of x; when it is negative the
// answer's relation is the mirror of the question's.
void setAnswerSign(SumRecord& q, bool inequality, Hundredths collectedCoefficient)
{
    if (!inequality)
        return;
    if (collectedCoefficient < 0)
        findAnswerSign(q);
    else
        q.sd2 = q.sd1;
}

// The first bracket, open at its end: "A1(B1x B2".
QString firstBracket(const SumRecord& q)
{
    // Bs2 carries its own sign. A1 2, B1 3, B2 5 give "2(3x +5".
    return q.As1 + Open + q.Bs1 + X + Blank + q.Bs2;
}

// A1(B1·x + B2) + C1·x + C2 at x = Ans1, the value both single-bracket forms stand on.
Hundredths singleBracketValue(const SumRecord& q)
{
    const Hundredths x = hundredths(q.Ans1);
    const long long a1 = std::llround(q.A1), b1 = std::llround(q.B1), b2 = std::llround(q.B2);
    const long long c1 = std::llround(q.C1), c2 = std::llround(q.C2);
    // x is already in hundredths, so the constants are scaled by 100. For A1 2, B1 3, B2 5, C1 4,
    // C2 -1 and Ans1 1.5: 900 + 1000 + 600 - 100 = 2400, which is 24.
    return a1 * b1 * x + a1 * b2 * 100 + c1 * x + c2 * 100;
}

double roundedDraw(Random& random, int span, int low)
{
    // The result runs over the whole numbers low to low + span; the two end values are half as
    // likely. For span 29 and low 1 that is 1 to 30.
    return roundHalfAway(random.uniform() * span + low);
}

bool heads(Random& random)
{
    return random.uniform() < 0.5;
}

} // namespace

int answerDecimalTenths(double g)
{
    // About 80% of draws (g from 0.2 on) leave the answer whole.
    if (g < 0.05)
        return 5;
    if (g < 0.08)
        return 7;
    if (g < 0.12)
        return 8;
    if (g < 0.16)
        return 6;
    if (g < 0.2)
        return 4;
    return 0;
}

int withoutCommonFactor(int p, int q)
{
    // q rises until no divisor from 2 to 5 is shared: p 4, q 6 gives 7, and p 2, q 4 gives 5.
    if (std::abs(p) == 1 || std::abs(q) == 1)
        return q;
    bool raised = true;
    while (raised) {
        raised = false;
        for (int k = 2; k <= 5; ++k) {
            if (p % k == 0 && q % k == 0) {
                ++q;
                raised = true;
                break;
            }
        }
    }
    return q;
}

void setUpChallenging(SumRecord& q, const SetUpDraws& d)
{
    const int whole = d.negative ? -d.whole : d.whole;
    // The tenths come off the signed whole: 3 with 7 tenths gives 2.3, while -3 with 7 tenths
    // gives -3.7.
    q.Ans1 = static_cast<double>(whole * 10 - answerDecimalTenths(d.band)) / 10;

    const int a1 = d.A1;
    const int a2 = d.A2negative ? -d.A2 : d.A2;
    const int b1 = d.B1;
    // The factor test runs on the unsigned draws, before the signs are applied.
    int b2 = withoutCommonFactor(d.B1, d.B2);
    if (d.B2negative)
        b2 = -b2;
    int c1 = d.C1;
    int c2 = withoutCommonFactor(d.C1, d.C2);
    if (d.C1negative)
        c1 = -c1;
    if (d.C2negative)
        c2 = -c2;
    // x must not cancel: neither A1·B1 + C1 (single bracket) nor A1·B1 + A2·C1 (two brackets)
    // may be 0. One negation settles both, since A2 is never ±1.
    if (-c1 == a1 * b1 || -(a2 * c1) == a1 * b1)
        c1 = -c1;

    q.A1 = a1;
    q.A2 = a2;
    q.B1 = b1;
    q.B2 = b2;
    q.C1 = c1;
    q.C2 = c2;
    q.As1 = text(q.A1);
    q.As2 = text(q.A2);
    q.Bs1 = text(q.B1);
    q.Bs2 = signedText(q.B2);
    q.Cs1 = text(q.C1);
    q.Cs2 = signedText(q.C2);
}

double chooseKind(const PracticeOptions& options, Random& random)
{
    const bool inequality = options.popupMenu2() != 0;
    const bool noDecimals = options.checkBox(2);
    const bool noFractions = options.checkBox(3);
    // The middle band (decimal coefficients) is folded onto the two-bracket band.
    auto withoutDecimals = [](double b) { return b >= 50 && b < 70 ? b - 20 : b; };
    // These tests run in this order, so boxes 2 and 3 override 4 and 5. Inequality ranges start at
    // 30, so they never reach the single-bracket families, which write no sd2. With both boxes
    // ticked, b stays below 49.
    if (noDecimals && noFractions)
        return inequality ? random.uniform() * 19 + 30 : random.uniform() * 49;
    // The fold sends b from 50 to 70 onto 30 to 50, so the decimal family is never chosen.
    if (noDecimals)
        return withoutDecimals(inequality ? random.uniform() * 69 + 30 : random.uniform() * 99);
    if (noFractions)
        return inequality ? random.uniform() * 39 + 30 : random.uniform() * 69;
    // The result is exactly 70, the lowest Fractions value, and nothing is drawn.
    if (options.checkBox(4))
        return 70;
    // Values fall in [50, 99), which holds only decimal coefficients or fractions.
    if (options.checkBox(5))
        return random.uniform() * 49 + 50;
    return inequality ? random.uniform() * 69 + 30 : random.uniform() * 99;
}

ChallengingFamily challengingFamily(double b)
{
    if (b < 15)
        return ChallengingFamily::LeftTerms;
    if (b < 30)
        return ChallengingFamily::RightTerms;
    if (b < 50)
        return ChallengingFamily::BracketPair;
    if (b < 70)
        return ChallengingFamily::DecimalCoefficients;
    return ChallengingFamily::Fractions;
}

int buildLeftTermsForm(SumRecord& q)
{
    const Hundredths right = singleBracketValue(q);
    q.Ans2 = value(right);
    // A positive C1 takes its "+" from the joint; a negative one brings its own minus.
    const QString joint = q.C1 > 0 ? QStringLiteral(") +") : QStringLiteral(") ");
    // With the numbers of singleBracketValue this gives "2(3x +5) +4x -1 =24".
    q.Eq1 = firstBracket(q) + joint + q.Cs1 + X + Blank + q.Cs2 + Equals + text(right);
    return 45;
}

int buildRightTermsForm(SumRecord& q, bool unitCoefficient)
{
    const Hundredths whole = singleBracketValue(q);
    q.Ans2 = value(whole);
    // d is the right side's constant once C1·x + C2 moves across, in hundredths. With those
    // numbers, d = 2400 + 100 = 2500 and the x term is "-4x", so C1 > 0 writes "25 -4x": "2(3x +5)
    // =25 -4x".
    const Hundredths d = whole - std::llround(q.C2) * 100;
    const double minusC1 = -q.C1;
    // Only a coefficient of +1 is dropped, and only without unitCoefficient.
    const QString xTerm = (minusC1 == 1 && !unitCoefficient ? QString() : text(minusC1)) + X;

    QString right;
    // A negative d brings its own minus, and a negative x term is written after the constant. A
    // positive x term leads and takes " +" before d. A zero d leaves the x term alone.
    if (d < 0)
        right = xTerm + Blank + text(d);
    else if (d > 0 && q.C1 > 0)
        right = text(d) + Blank + xTerm;
    else if (d > 0)
        right = xTerm + QStringLiteral(" +") + text(d);
    else
        right = xTerm;
    q.Eq1 = firstBracket(q) + QStringLiteral(") =") + right;
    return 45;
}

int buildBracketPairForm(SumRecord& q, double g, bool inequality)
{
    // A negative x term always goes with a positive constant in the second bracket.
    if (q.C2 < 0 && q.C1 < 0) {
        q.C2 = -q.C2;
        q.Cs2 = signedText(q.C2);
    }
    const Hundredths x = hundredths(q.Ans1);
    const long long a1 = std::llround(q.A1), b1 = std::llround(q.B1), b2 = std::llround(q.B2);
    const long long a2 = std::llround(q.A2), c1 = std::llround(q.C1), c2 = std::llround(q.C2);
    // k is the left side at Ans1 with A2 as drawn. It is also the right side of form 55, since
    // moving A2's bracket across negates A2 and leaves k unchanged.
    const Hundredths k = a1 * b1 * x + a1 * b2 * 100 + a2 * c1 * x + a2 * c2 * 100;
    q.Ans2 = value(k);
    const QString kText = text(k);

    const bool bothLeft = g > 0.7 || (a2 > 0 && k < 0);
    // The new A2 of a bracket on each side.
    const long long d = bothLeft ? a2 : -a2;
    // A negative k with a positive new A2 puts the bracket first, so the right side does not start
    // with a bare minus.
    const bool bracketFirst = !bothLeft && k < 0 && d > 0;
    if (!bothLeft) {
        q.A2 = static_cast<double>(d);
        q.As2 = text(q.A2);
    }
    // A positive A2 needs "+" when it follows another term; leading the right side, it stays bare.
    // A negative A2 brings its own minus.
    if (d > 0 && !bracketFirst)
        q.As2 = Plus + q.As2;

    // The second bracket: constant first (unsigned) when its x term is negative.
    QString second;
    // Cs2 in q itself loses its "+", giving a bracket such as "(3 -2x)".
    if (q.C1 < 0 && q.C2 > 0) {
        q.Cs2 = q.Cs2.mid(1);
        second = Open + q.Cs2 + Blank + q.Cs1 + X + Close;
    } else {
        second = Open + q.Cs1 + X + Blank + q.Cs2 + Close;
    }

    const QString left = firstBracket(q) + Close;
    if (bothLeft) {
        q.Eq1 = left + Blank + q.As2 + second + relation(q, inequality) + kText;
        // When both brackets are on the left, x collects A1·B1 + A2·C1.
        setAnswerSign(q, inequality, a1 * b1 + a2 * c1);
        return 5;
    }
    const QString rightSide = bracketFirst ? q.As2 + second + Blank + kText
                                           : kText + Blank + q.As2 + second;
    // For A1 2, B1 3, B2 5, A2 3, C1 2, C2 1 and Ans1 1.5, k is 3100, and a draw g ≤ 0.7 gives
    // "2(3x +5) =31 -3(2x +1)".
    q.Eq1 = left + relation(q, inequality) + rightSide;
    // Moving the right bracket back gives the coefficient A1·B1 - d·C1.
    setAnswerSign(q, inequality, a1 * b1 - d * c1);
    return 55;
}

int buildDecimalForm(SumRecord& q, const DecimalDraws& d, bool inequality)
{
    const long long a = d.A1negative ? -d.A1tenths : d.A1tenths;   // tenths
    const long long b = d.B1negative ? -d.B1tenths : d.B1tenths;   // tenths
    long long c1 = std::llround(q.C1);
    if (d.flipC1)
        c1 = -c1;
    // The check compares in tenths, so C1 equal to A1 is negated to keep x from cancelling.
    if (c1 * 10 == a)
        c1 = -c1;

    q.A1 = static_cast<double>(a) / 10;
    q.B1 = static_cast<double>(b) / 10;
    q.C1 = static_cast<double>(c1);
    q.As1 = text(q.A1);
    q.Cs1 = c1 == 1 ? QString() : c1 == -1 ? QStringLiteral("-") : text(q.C1);
    q.Bs1 = signedText(q.B1);

    const long long x = std::llround(q.Ans1 * 10);   // tenths
    // Tenths times tenths give hundredths. With a 25, b -13, c1 3 and Ans1 2.3: leftValue = 575 -
    // 130 = 445, and e = 445 - 690 = -245.
    const Hundredths leftValue = a * x + b * 10;
    const Hundredths e = leftValue - c1 * x * 10;
    q.Ans2 = value(e);

    const QString left = q.As1 + X + Blank + q.Bs1 + relation(q, inequality);
    if (d.layout < 0.5) {
        // Those values take the last positive-C1 branch: "2.5x -1.3 =3x -2.45".
        if (c1 > 0 && e > 0)
            q.Eq1 = left + text(e) + QStringLiteral(" +") + q.Cs1 + X;
        else if (c1 > 0 && e == 0)
            q.Eq1 = left + q.Cs1 + X;
        else if (c1 > 0)
            q.Eq1 = left + q.Cs1 + X + Blank + text(e);
        else
            q.Eq1 = left + text(e) + Blank + q.Cs1 + X;
        // Both terms are in tenths, and only the sign of the coefficient is used.
        setAnswerSign(q, inequality, a - c1 * 10);
    } else {
        q.Eq1 = left + text(leftValue);
        // With a number on the right, x keeps only A1's coefficient.
        setAnswerSign(q, inequality, a);
    }
    return 6;
}

double wholeFractionAnswer(double answer)
{
    const double whole = roundHalfAway(answer);
    // An answer of 0.2 (whole 1 less 8 tenths) rounds to 0 and becomes 1, so the fraction answer
    // is never 0.
    return whole == 0 ? 1 : whole;
}

int fractionDenominator(int numerator, double draw)
{
    switch (numerator) {
    case 1:
        return static_cast<int>(roundHalfAway(draw * 7 + 2));
    case 2:
        return draw < 0.4 ? 3 : draw < 0.7 ? 5 : draw < 0.8 ? 7 : 9;
    case 3:
        return draw < 0.4 ? 4 : draw < 0.7 ? 5 : draw < 0.8 ? 7 : 8;
    case 4:
        return draw < 0.5 ? 5 : draw < 0.7 ? 7 : 9;
    default:
        return draw < 0.3 ? 6 : draw < 0.5 ? 7 : draw < 0.7 ? 8 : 9;
    }
}

FractionMaker fractionMaker(double g, bool inequality, bool usesFraction6)
{
    if (g < 0.2)
        return FractionMaker::Fraction1;
    if (g < 0.4)
        return FractionMaker::Fraction2;
    if (g < 0.6)
        return FractionMaker::Fraction3;
    // Fraction4 is never picked for inequalities.
    if (g < 0.8)
        return inequality ? FractionMaker::Fraction1 : FractionMaker::Fraction4;
    if (g < 0.9 || !usesFraction6)
        return FractionMaker::Fraction5;
    return FractionMaker::Fraction6;
}

void makeChallengingQuestion(Module1& m, const QuestionPolicy& policy)
{
    Random& random = *m.random;
    const PracticeOptions& options = *m.options;
    SumRecord& q = m.cur();
    // NQ is the award and bomb step that scoreRight and scoreWrong read.
    m.NQ = 10;

    SetUpDraws d;
    // Each line takes one uniform draw, in SetUpDraws' field order.
    d.whole = static_cast<int>(roundedDraw(random, 29, 1));
    d.negative = heads(random);
    d.band = random.uniform();
    d.A1 = static_cast<int>(roundedDraw(random, 4, 2));
    d.A2 = static_cast<int>(roundedDraw(random, 4, 2));
    d.A2negative = heads(random);
    d.B1 = static_cast<int>(roundedDraw(random, 4, 1));
    d.B2 = static_cast<int>(roundedDraw(random, 7, 1));
    d.B2negative = heads(random);
    d.C1 = static_cast<int>(roundedDraw(random, 4, 1));
    d.C2 = static_cast<int>(roundedDraw(random, 7, 1));
    d.C1negative = heads(random);
    d.C2negative = heads(random);
    setUpChallenging(q, d);

    m.b = chooseKind(options, random);
    const bool inequality = options.inequalities();
    switch (challengingFamily(m.b)) {
    case ChallengingFamily::LeftTerms:
        m.w = buildLeftTermsForm(q);
        return;
    case ChallengingFamily::RightTerms:
        m.w = buildRightTermsForm(q, policy.unitCoefficientAfterEquals);
        return;
    case ChallengingFamily::BracketPair: {
        // This uniform is drawn only for the bracket pair; the other families take their own draws
        // below, or none.
        const double g = random.uniform();
        m.w = buildBracketPairForm(q, g, inequality);
        return;
    }
    case ChallengingFamily::DecimalCoefficients: {
        DecimalDraws dd;
        dd.A1tenths = static_cast<int>(roundedDraw(random, 60, 10));
        dd.A1negative = random.uniform() < 0.2;
        dd.B1tenths = static_cast<int>(roundedDraw(random, 60, 10));
        dd.B1negative = heads(random);
        dd.flipC1 = heads(random);
        dd.layout = random.uniform();
        m.w = buildDecimalForm(q, dd, inequality);
        return;
    }
    case ChallengingFamily::Fractions:
        break;
    }

    // The answer and A1, A2 and their texts are overwritten in the current record before a
    // fraction maker runs; the other set-up values stay as set.
    q.Ans1 = wholeFractionAnswer(q.Ans1);
    const int numerator = static_cast<int>(roundedDraw(random, 4, 1));
    q.A1 = numerator;
    q.A2 = fractionDenominator(numerator, random.uniform());
    q.As1 = text(q.A1);
    q.As2 = text(q.A2);
    switch (fractionMaker(random.uniform(), inequality, policy.usesFraction6)) {
    case FractionMaker::Fraction1: Fraction1Sums(m); break;
    case FractionMaker::Fraction2: Fraction2Sums(m); break;
    case FractionMaker::Fraction3: Fraction3Sums(m); break;
    case FractionMaker::Fraction4: Fraction4Sums(m); break;
    case FractionMaker::Fraction5: Fraction5Sums(m); break;
    case FractionMaker::Fraction6: Fraction6Sums(m); break;
    }
}

} // namespace plb
