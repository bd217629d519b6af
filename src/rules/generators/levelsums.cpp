#include "rules/generators/levelsums.h"

#include "core/module1.h"
#include "platform/numbertext.h"
#include "platform/services.h"

namespace plb {

namespace {

const QString Plus = QStringLiteral("+");
const QString Blank = QStringLiteral(" ");
const QString X = QStringLiteral("x");

QString text(double v)
{
    return numberText(v);
}

bool isWhole(double v)
{
    return v == roundHalfAway(v);
}

// The relation and the right side that follows it: an equation's "=" is glued to the right
// side, an inequality's sign stands between blanks.
QString relation(const SumRecord& q, bool inequality)
{
    return inequality ? Blank + q.sd1 + Blank : QStringLiteral(" =");
}

// The relation before a right side that is a lone x term: here the equation's "=" gets a blank
// after it as well.
QString relationBeforeLoneTerm(const SumRecord& q, bool inequality)
{
    return inequality ? Blank + q.sd1 + Blank : QStringLiteral(" = ");
}

// Solving the question ends with a division by the collected coefficient of x; when that is
// negative the answer's relation is the mirror of the question's.
void setAnswerSign(SumRecord& q, bool inequality, double collectedCoefficient)
{
    if (!inequality)
        return;
    if (collectedCoefficient > 0)
        q.sd2 = q.sd1;
    else
        findAnswerSign(q);
}

// a·x + b = c from A1, B1 and Ans1: the constant leads when it is the only positive term of the
// left side, so that the text never opens with a minus it could avoid.
void writeEasyShape(SumRecord& q, bool inequality)
{
    q.As1 = text(q.A1);
    q.Bs1 = text(q.B1);
    const double c = q.A1 * q.Ans1 + q.B1;
    if (q.B1 > 0 && q.A1 < 0) {
        q.Eq1 = q.Bs1 + Blank + q.As1 + X + relation(q, inequality) + text(c);
    } else {
        if (q.B1 > 0)
            q.Bs1 = Plus + text(q.B1);
        q.Eq1 = q.As1 + X + Blank + q.Bs1 + relation(q, inequality) + text(c);
    }
    setAnswerSign(q, inequality, q.A1);
}

// How the two bands with x on both sides differ; everything else they share.
struct BothSidesLayout {
    bool constantFirst;         // the left side is c + a·x rather than a·x + c
    int codeWithoutConstant;    // form code when the right side is a lone x term
    bool blankAfterLeftWhenLone; // the left side ends in a blank before such a right side
};

const BothSidesLayout TermFirstLayout{false, 2, false};
const BothSidesLayout ConstantFirstLayout{true, 3, true};

// a·x + c = d + b·x (or c + a·x = ...), where b is the negative of B1 and d is what the right
// side needs for Ans1 to be the answer. When d is 0 the right side is b·x alone; when d and b
// share a factor k from 2 to 12 the right side becomes k(d′ + b′·x), with the greatest such k.
int buildBothSides(SumRecord& q, const BothSidesLayout& layout, bool inequality)
{
    // The second term of the left side carries its "+".
    if (layout.constantFirst) {
        if (q.A1 > 0)
            q.As1 = Plus + text(q.A1);
    } else {
        if (q.C1 > 0)
            q.Cs1 = Plus + text(q.C1);
    }

    // b equal to a would cancel the x terms; the common-factor rule leaves that possible only
    // for a = ±1, and then b becomes -a instead.
    q.B2 = -q.B1;
    if (q.B2 == q.A1) {
        q.B1 = -q.B1;
        q.B2 = -q.B1;
    }
    q.Bs2 = text(q.B2) + X;

    const double d = q.A1 * q.Ans1 + q.B1 * q.Ans1 + q.C1;
    const QString left = layout.constantFirst ? q.Cs1 + Blank + q.As1 + X
                                              : q.As1 + X + Blank + q.Cs1;

    if (d == 0) {
        q.Eq1 = left + (layout.blankAfterLeftWhenLone ? Blank : QString())
                + relationBeforeLoneTerm(q, inequality) + q.Bs2;
        setAnswerSign(q, inequality, q.A1 - q.B2);
        return layout.codeWithoutConstant;
    }

    if (q.B2 > 0)
        q.Bs2 = Plus + q.Bs2;
    q.Eq1 = left + relation(q, inequality) + text(d) + Blank + q.Bs2;
    setAnswerSign(q, inequality, q.A1 - q.B2);

    double j = d;
    for (int k = 12; k >= 2; --k) {
        if (!isWhole(j / k) || !isWhole(q.B2 / k))
            continue;
        j = j / k;
        q.B2 = q.B2 / k;
        int factor = k;
        // A bracket never opens with two negative terms: the factor takes the minus instead.
        if (j < 0 && q.B2 < 0) {
            factor = -k;
            j = -j;
            q.B2 = -q.B2;
        }
        const QString head = left + relation(q, inequality) + text(factor) + QStringLiteral("(");
        if (j < 0 && q.B2 > 0) {
            // A negative constant goes second, so the bracket opens with the positive x term.
            q.Bs2 = text(q.B2) + X;
            q.Eq1 = head + q.Bs2 + Blank + text(j) + QStringLiteral(")");
        } else {
            q.Bs2 = (q.B2 > 0 ? Plus : QString()) + text(q.B2) + X;
            q.Eq1 = head + text(j) + Blank + q.Bs2 + QStringLiteral(")");
        }
        setAnswerSign(q, inequality, q.A1 - factor * q.B2);
        return 4;
    }
    return 3;
}

} // namespace

QString mirroredSign(const QString& sign)
{
    if (sign == QLatin1String("<"))
        return QStringLiteral(">");
    if (sign == QLatin1String(">"))
        return QStringLiteral("<");
    if (sign == QStringLiteral("≤"))
        return QStringLiteral("≥");
    if (sign == QStringLiteral("≥"))
        return QStringLiteral("≤");
    return QString();
}

void findAnswerSign(SumRecord& q)
{
    const QString mirror = mirroredSign(q.sd1);
    if (!mirror.isEmpty())
        q.sd2 = mirror;
}

double coprimeConstant(double a, double b)
{
    bool again = true;
    while (again) {
        again = false;
        for (int i = 2; i <= 12; ++i) {
            if (isWhole(a / i) && isWhole(b / i)) {
                b += 1;
                again = true;
                break;
            }
        }
    }
    return b;
}

int buildEasyQuestion(SumRecord& q, bool inequality)
{
    // Easy questions never have a, b and c all negative.
    if (q.A1 < 0 && q.B1 < 0 && q.A1 * q.Ans1 + q.B1 < 0)
        q.A1 = -q.A1;
    writeEasyShape(q, inequality);
    return 1;
}

AverageBand averageBand(double r)
{
    if (r < 0.2)
        return AverageBand::EasyShape;
    if (r < 0.6)
        return AverageBand::TermFirst;
    return AverageBand::ConstantFirst;
}

int buildAverageQuestion(SumRecord& q, AverageBand band, bool inequality)
{
    q.As1 = text(q.A1);
    q.Bs1 = text(q.B1);
    q.Cs1 = text(q.C1);
    switch (band) {
    case AverageBand::EasyShape:
        writeEasyShape(q, inequality);
        return 1;
    case AverageBand::TermFirst:
        return buildBothSides(q, TermFirstLayout, inequality);
    case AverageBand::ConstantFirst:
        break;
    }
    return buildBothSides(q, ConstantFirstLayout, inequality);
}

} // namespace plb

namespace {

// A whole number from 1 to span + 1; the two ends come half as often as the others.
double drawWhole(plb::Random& random, int span)
{
    return plb::roundHalfAway(random.uniform() * span + 1);
}

bool drawHeads(plb::Random& random)
{
    return random.uniform() < 0.5;
}

// A whole number from 1 to span + 1, then a draw for its sign.
double drawSignedWhole(plb::Random& random, int span)
{
    const double v = drawWhole(random, span);
    return drawHeads(random) ? -v : v;
}

} // namespace

namespace plb {

void Level1Sums(Module1& m)
{
    SumRecord& q = m.cur();
    q.Ans1 = drawSignedWhole(*m.random, 19);
    q.A1 = drawWhole(*m.random, 11);
    q.B1 = coprimeConstant(q.A1, drawWhole(*m.random, 11));
    if (drawHeads(*m.random))
        q.A1 = -q.A1;
    if (drawHeads(*m.random))
        q.B1 = -q.B1;
    m.w = buildEasyQuestion(q, m.options->inequalities());
}

void Level2Sums(Module1& m)
{
    SumRecord& q = m.cur();
    q.Ans1 = drawSignedWhole(*m.random, 19);
    q.A1 = drawWhole(*m.random, 11);
    const double b = drawWhole(*m.random, 11);
    q.C1 = drawSignedWhole(*m.random, 19);
    q.B1 = coprimeConstant(q.A1, b);
    if (drawHeads(*m.random))
        q.A1 = -q.A1;
    if (drawHeads(*m.random))
        q.B1 = -q.B1;
    const AverageBand band = averageBand(m.random->uniform());
    m.w = buildAverageQuestion(q, band, m.options->inequalities());
}

} // namespace plb
