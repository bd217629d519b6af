// Fraction4Sums, Fraction5Sums and Fraction6Sums: questions with the unknown over a number. A
// fraction equal to a fraction for the caller's answer; x/a ± b = c and b ± x/a = c; and the same
// with kx over a, k/a a proper fraction in lowest terms.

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

// ---- A fraction equal to a fraction ------------------------------------------------------------

// The numerator of a side worth m at the answer over denominator d: x plus a constant, or 2x plus
// a constant when m·d is odd (then the constant is odd too and never 0). Gives the text and the
// constant.
QString sideNumerator(int d, int m, double answer, int& constant)
{
    const int whole = m * d;
    const bool twice = whole % 2 != 0;
    constant = static_cast<int>(whole - (twice ? 2 : 1) * answer);
    const QString x = twice ? QStringLiteral("2x") : QStringLiteral("x");
    if (constant == 0)
        return twice ? x : Blank + x + Blank;
    if (constant > 0)
        return QStringLiteral("(") + x + PlusBetween + wholeText(constant) + QStringLiteral(")");
    return QStringLiteral("(") + x + MinusBetween + wholeText(-constant) + QStringLiteral(")");
}

FontStyle sidesFont()
{
    FontStyle font;
    font.family = QStringLiteral("Times");
    font.size = 12;
    font.bold = true;
    return font;
}

// ---- The unknown over a number -----------------------------------------------------------------

// What Fraction5Sums and Fraction6Sums write differently.
struct OverNumberText {
    QString numerator;        // drawn over the denominator: "x", " x " or "3x"
    QString inlineNumerator;  // before "/" in the one-line text: "x" or "3x"
    QString gap;              // the blanks of the baseline under the stacked fraction
    QString denominator;      // the stacked denominator text
    int firstCode;            // the code of the x-first forms; the b-first forms have the next one
};

bool bFirst(OverNumberForm form)
{
    return form == OverNumberForm::BFirstPlus || form == OverNumberForm::BFirstMinus;
}

int overNumberQuestion(SumRecord& q, int a, int b, int c, double answer, OverNumberForm form,
                       const OverNumberText& parts, bool inequality, TextMeasurer& measurer)
{
    q.A2 = a;
    q.As2 = wholeText(a);
    q.B1 = b;
    q.Bs = wholeText(b);
    q.C = c;
    q.Cs = wholeText(c);
    q.Ans1 = answer;
    q.Af1 = parts.numerator;
    q.Bs.replace(QLatin1Char('-'), QStringLiteral("- "));
    if (form == OverNumberForm::XFirstPlus)
        q.Bs = PlusBetween + q.Bs;

    const QString over = parts.inlineNumerator + Slash + q.As2;
    const QString between = form == OverNumberForm::BFirstMinus ? MinusBetween : PlusBetween;
    const QString relation = relationText(q.sd1, inequality);
    if (bFirst(form)) {
        q.Eq1 = q.Bs + between + over + relation + q.Cs;
        q.Eq = q.Bs + between + parts.gap + relation + q.Cs;
    } else {
        q.Eq1 = over + q.Bs + (inequality ? q.sd1 : QStringLiteral("=")) + q.Cs;
        q.Eq = parts.gap + q.Bs + relation + q.Cs;
    }
    // The minus of b and c as shown: a blank and the en dash, but none between the relation and
    // a negative right side.
    q.Eq.replace(QLatin1Char('-'), QStringLiteral(" –"));
    if (inequality)
        q.Eq.replace(q.sd1 + QStringLiteral("  "), q.sd1 + Blank);
    else
        q.Eq.replace(QStringLiteral("=  "), QStringLiteral("= "));

    if (inequality) {
        // b − x/a = c: solving divides by a negative number.
        if (form == OverNumberForm::BFirstMinus)
            findAnswerSign(q);
        else
            q.sd2 = q.sd1;
    }

    if (!bFirst(form)) {
        q.Af2 = parts.denominator;
        return parts.firstCode;
    }
    q.Bf1 = q.Af1;
    q.Bf2 = parts.denominator;
    q.Af1.clear();
    const QString prefix = q.Bs + between;
    q.Dist1 = truncatedWidth(measurer, prefix, questionLineFont(), 1);
    q.dp1str = prefix;
    if (form == OverNumberForm::BFirstMinus)
        q.Ans1 = q.Ans1 == 0 ? 0.0 : -q.Ans1;   // never a negative zero
    return parts.firstCode + 1;
}

} // namespace

QString centredDenominator(const QString& u, const QString& v, int c, int d)
{
    const int k = static_cast<int>(roundHalfAway((u.size() - v.size()) / 2.0));
    const QString pad(std::max(k, 0), QLatin1Char(' '));
    QString text;
    if (c == 0)
        text = v.size() == 1 ? Blank + v : v;
    else if (v.size() == 2 && std::abs(c) < 10)
        text = pad + v;
    else
        text = Blank + pad + v;
    if (u.size() == 9)
        text = (d < 10 ? QStringLiteral("  ") : Blank) + text;
    return text;
}

int fraction4Question(SumRecord& q, int r, int m, int t, TextMeasurer& measurer)
{
    if (t == r)
        t += 1;
    int left = 0, right = 0;
    q.A2 = r;
    q.As2 = wholeText(r);
    q.B1 = m;
    q.As1 = sideNumerator(r, m, q.Ans1, left);
    q.A1 = left;
    q.C2 = t;
    q.Cs2 = wholeText(t);
    q.Cs1 = sideNumerator(t, m, q.Ans1, right);
    q.C1 = right;

    q.Af1 = q.As1;
    q.Af2 = centredDenominator(q.As1, q.As2, left, r);
    q.Cf1 = q.Cs1;
    q.Cf2 = centredDenominator(q.Cs1, q.Cs2, right, t);
    q.Eq1 = q.As1 + Slash + q.As2 + QStringLiteral("=") + q.Cs1 + Slash + q.Cs2;
    q.Eq = QStringLiteral("=");

    q.Dist1 = truncatedWidth(measurer, q.As1 + QStringLiteral("   "), sidesFont());
    q.Dist2 = truncatedWidth(measurer, q.As1 + QStringLiteral("        "), sidesFont());
    q.Fourth = 1;
    q.dp1str = q.As1 + QStringLiteral("  ");
    q.dp2str = q.As1 + QStringLiteral("       ");
    return 12;
}

OverNumberForm overNumberForm(int b, double formDraw)
{
    if (b < 0)
        return OverNumberForm::XFirstMinus;
    if (formDraw < 0.4)
        return OverNumberForm::XFirstPlus;
    if (formDraw < 0.7)
        return OverNumberForm::BFirstPlus;
    return OverNumberForm::BFirstMinus;
}

int fraction5Question(SumRecord& q, int a, int b, int c, OverNumberForm form, bool inequality,
                      TextMeasurer& measurer)
{
    const bool twoDigits = wholeText(a).size() == 2;
    const OverNumberText parts{
        twoDigits ? QStringLiteral(" x ") : QStringLiteral("x"),
        QStringLiteral("x"),
        twoDigits ? QStringLiteral("    ") : QStringLiteral("  "),
        wholeText(a),
        13,
    };
    return overNumberQuestion(q, a, b, c, static_cast<double>(a) * (c - b), form, parts, inequality,
                              measurer);
}

double kxOverNumberAnswer(int a, int k, int b, int c)
{
    return static_cast<double>(a) * (c - b) / k;
}

bool hundredfoldWhole(double v)
{
    return std::round(v * 100) == v * 100;
}

int fraction6Question(SumRecord& q, int a, int k, int b, int c, OverNumberForm form, bool inequality,
                      TextMeasurer& measurer)
{
    const QString kx = wholeText(k) + QStringLiteral("x");
    const OverNumberText parts{kx, kx, QStringLiteral("   "), Blank + wholeText(a), 15};
    return overNumberQuestion(q, a, b, c, kxOverNumberAnswer(a, k, b, c), form, parts, inequality,
                              measurer);
}

} // namespace plb

// ---- The makers -------------------------------------------------------------------------------

namespace {

double drawRounded(plb::Random& random, double span, double low)
{
    return plb::roundHalfAway(random.uniform() * span + low);
}

// A whole number from low to low + span, then a draw for its sign.
int drawSigned(plb::Random& random, double span, double low)
{
    const int v = static_cast<int>(drawRounded(random, span, low));
    return random.uniform() < 0.5 ? -v : v;
}

// The right side's size reaches 50 at Easy, 100 at Average and 200 at Challenging.
double rightSideSpan(int level)
{
    return level == 1 ? 49 : (level == 2 ? 99 : 199);
}

plb::OverNumberForm drawForm(plb::Random& random, int b)
{
    return plb::overNumberForm(b, b < 0 ? 1.0 : random.uniform());
}

// The numerator factor k for the denominator a, so that k/a is proper and in lowest terms.
int drawFactor(plb::Random& random, int a)
{
    switch (a) {
    case 3: return 2;
    case 4: return 3;
    case 5: return random.inRange(2, 4);
    case 6: return 5;
    case 7: return random.inRange(2, 6);
    case 8: return random.inRange(1, 3) == 1 ? 3 : 5;
    default: {
        static constexpr int ninths[] = {2, 4, 5, 8};
        return ninths[random.inRange(1, 4) - 1];
    }
    }
}

} // namespace

namespace plb {

void Fraction4Sums(Module1& m)
{
    const int r = static_cast<int>(drawRounded(*m.random, 10, 2));
    const int worth = static_cast<int>(drawRounded(*m.random, 2, 1));
    const int t = static_cast<int>(drawRounded(*m.random, 10, 2));
    m.w = fraction4Question(m.cur(), r, worth, t, *m.measurer);
}

void Fraction5Sums(Module1& m)
{
    const double spread = m.Level == 1 ? 4 : (m.Level == 2 ? 8 : 10);
    const int a = static_cast<int>(drawRounded(*m.random, spread, 2));
    const int b = drawSigned(*m.random, 11, 1);
    const int c = drawSigned(*m.random, rightSideSpan(m.Level), 1);
    const OverNumberForm form = drawForm(*m.random, b);
    m.w = fraction5Question(m.cur(), a, b, c, form, m.options->inequalities(), *m.measurer);
}

void Fraction6Sums(Module1& m)
{
    int a, k, b, c;
    do {
        a = m.random->inRange(3, m.Level == 2 ? 7 : 9);
        k = drawFactor(*m.random, a);
        b = drawSigned(*m.random, 11, 1);
        c = drawSigned(*m.random, rightSideSpan(m.Level), 1);
    } while (!hundredfoldWhole(kxOverNumberAnswer(a, k, b, c)));
    const OverNumberForm form = drawForm(*m.random, b);
    m.w = fraction6Question(m.cur(), a, k, b, c, form, m.options->inequalities(), *m.measurer);
}

} // namespace plb
