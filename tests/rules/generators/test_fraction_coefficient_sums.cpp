// The right side builder and the two makers with a fractional coefficient of x: a fraction times x
// plus or minus a fraction (Fraction1Sums), a fraction times a bracket (Fraction2Sums).

#include <QSet>
#include <QtTest>

#include "core/module1.h"
#include "doubles.h"
#include "equationchecker.h"
#include "fractioncheck.h"
#include "rules/generators/fractionsums.h"
#include "platform/qtservices.h"

using plbtest::fromDots;
using plbtest::FontWidthMeasurer;

namespace {

// These marker values are put into fields a maker may leave alone. A field that still holds one
// after the maker runs was not written.
const QString Untouched = QStringLiteral("?");
constexpr double UntouchedNumber = -99;
constexpr int UntouchedOffset = -7;

// A record with the caller's inputs, and markers in the fields a maker may leave alone.
SumRecord callerInputs(int a1, int a2, double answer, const QString& relation)
{
    SumRecord q;
    q.A1 = a1;
    q.A2 = a2;
    q.As1 = QString::number(a1);
    q.As2 = QString::number(a2);
    q.Ans1 = answer;
    q.sd1 = relation;
    // Equations must leave sd2 alone. madeQuestionsAreSound treats a changed sd2 in an equation as
    // a fault.
    q.sd2 = Untouched;
    q.C1 = q.C2 = UntouchedNumber;
    q.Csa = q.Cf1 = q.Cf2 = q.dp2str = Untouched;
    q.Dist2 = UntouchedOffset;
    return q;
}

// Empties the stacked texts that still hold the markers of callerInputs.
void forgetMarkers(SumRecord& q)
{
    // Only these six texts are cleared. Number fields and other texts keep their markers.
    for (QString* t : {&q.Af1, &q.Af2, &q.Bf1, &q.Bf2, &q.Cf1, &q.Cf2}) {
        if (*t == Untouched)
            t->clear();
    }
}

// The right side's fraction: left alone when the maker drew none, else stacked from the right
// side's text one pixel past the end of the line.
void checkSecondFraction(const SumRecord& q, bool drawn)
{
    if (!drawn) {
        QCOMPARE(q.Cf2, Untouched);
        QCOMPARE(q.Dist2, UntouchedOffset);
        QCOMPARE(q.dp2str, Untouched);
    } else {
        QCOMPARE(q.Cf2, q.Cs2);
        // Dist2 is the line's length in characters times the per-character width, plus one,
        // truncated to an int. At 9.25 px a character, a 12-character Eq gives int(111 + 1) = 112.
        QCOMPARE(q.Dist2, int(q.Eq.size() * FontWidthMeasurer::Line + 1));
        QCOMPARE(q.dp2str, q.Eq);
    }
}

// The caller's coefficient A1/A2: a proper fraction in lowest terms, drawn as the question flow
// draws it.
void drawCallerCoefficient(plb::Random& random, SumRecord& q)
{
    // round(u·4 + 1) gives 1 to 5, with 1 and 5 half as likely as the middle values. Each branch
    // below pairs a1 only with denominators that share no factor with it and are larger than it.
    const double a1 = std::round(random.uniform() * 4 + 1);
    const double f = random.uniform();
    double a2 = 0;
    if (a1 == 1)
        a2 = std::round(f * 7 + 2);
    else if (a1 == 2)
        a2 = f < 0.4 ? 3 : f < 0.7 ? 5 : f < 0.8 ? 7 : 9;
    else if (a1 == 3)
        a2 = f < 0.4 ? 4 : f < 0.7 ? 5 : f < 0.8 ? 7 : 8;
    else if (a1 == 4)
        a2 = f < 0.5 ? 5 : f < 0.7 ? 7 : 9;
    else
        a2 = f < 0.3 ? 6 : f < 0.5 ? 7 : f < 0.7 ? 8 : 9;
    q.A1 = a1;
    q.A2 = a2;
    q.As1 = QString::number(a1);
    q.As2 = QString::number(a2);
}

} // namespace

class FractionCoefficientSumsTest : public QObject {
    Q_OBJECT
private slots:
    void rightSide_data();
    void rightSide();
    void numeratorPadding_data();
    void numeratorPadding();
    void checkerReadsFractionQuestions_data();
    void checkerReadsFractionQuestions();
    void checkerRefusesDrawings_data();
    void checkerRefusesDrawings();
    void fraction1WorkedQuestions_data();
    void fraction1WorkedQuestions();
    void fraction2WorkedQuestions_data();
    void fraction2WorkedQuestions();
    void fraction1MakerDraws_data();
    void fraction1MakerDraws();
    void fraction2MakerDraws();
    void madeQuestionsAreSound_data();
    void madeQuestionsAreSound();
};

void FractionCoefficientSumsTest::rightSide_data()
{
    // The columns are buildRightSide's inputs (the numerator ai, the denominator ani and the
    // largest divisor tried) and every right-side field it must leave.
    QTest::addColumn<int>("ai");
    QTest::addColumn<int>("ani");
    QTest::addColumn<int>("top");   // the largest divisor tried
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("cs");
    QTest::addColumn<double>("c1");
    QTest::addColumn<double>("c2");
    QTest::addColumn<QString>("cs1");
    QTest::addColumn<QString>("cs2");

    const double u = UntouchedNumber;
    // A zero numerator gives "0" and leaves C1 and C2 untouched, while the fraction texts come
    // back empty.
    QTest::newRow("zero") << 0 << 7 << 9 << 0 << "0" << u << u << "" << "";
    QTest::newRow("7/2 mixed") << 7 << 2 << 9 << 3 << "3" << 1.0 << 2.0 << "1" << "2";
    QTest::newRow("-7/2 toward zero") << -7 << 2 << 9 << -3 << "-3" << 1.0 << 2.0 << "1" << "2";
    QTest::newRow("4/8 by 4 at once") << 4 << 8 << 9 << 0 << "" << 1.0 << 2.0 << "1" << "2";
    // A negative proper fraction has no whole part. Its sign goes into Cs as a minus and a blank
    // instead of a number.
    QTest::newRow("-4/8 proper") << -4 << 8 << 9 << 0 << "– " << 1.0 << 2.0 << "1" << "2";
    QTest::newRow("12/4 whole") << 12 << 4 << 9 << 3 << "3" << u << u << "" << "";
    QTest::newRow("-12/4 whole") << -12 << 4 << 9 << -3 << "-3" << u << u << "" << "";
    QTest::newRow("6/6 is 1") << 6 << 6 << 9 << 1 << "1" << u << u << "" << "";
    QTest::newRow("-6/6 is -1") << -6 << 6 << 9 << -1 << "-1" << u << u << "" << "";
    QTest::newRow("16/6") << 16 << 6 << 9 << 2 << "2" << 2.0 << 3.0 << "2" << "3";
    // Divisors are tried once each, going down from top. 54/72 becomes 6/8 by 9 and then 3/4 by 2.
    QTest::newRow("54/72 by 9 then 2") << 54 << 72 << 9 << 0 << "" << 3.0 << 4.0 << "3" << "4";
    QTest::newRow("-150/72") << -150 << 72 << 9 << -2 << "-2" << 1.0 << 12.0 << "1" << "12";
    // 25/50 is divided by 5 once to give 5/10. Because each divisor is tried only once, 5/10 is
    // not divided by 5 again.
    QTest::newRow("25/50 once by 5") << 25 << 50 << 9 << 0 << "" << 5.0 << 10.0 << "5" << "10";
    // with the divisors from 10 down
    QTest::newRow("4/4") << 4 << 4 << 10 << 1 << "1" << u << u << "" << "";
    QTest::newRow("11/6") << 11 << 6 << 10 << 1 << "1" << 5.0 << 6.0 << "5" << "6";
    QTest::newRow("-13/6") << -13 << 6 << 10 << -2 << "-2" << 1.0 << 6.0 << "1" << "6";
    QTest::newRow("100/60 by 10 then 2") << 100 << 60 << 10 << 1 << "1" << 2.0 << 3.0 << "2" << "3";
    // The remainder 25/50 is not divisible by 10, so 5 divides it once to give 5/10, and nothing
    // below 5 divides 5.
    QTest::newRow("75/50 stays 5/10") << 75 << 50 << 10 << 1 << "1" << 5.0 << 10.0 << "5" << "10";
    QTest::newRow("-3/10") << -3 << 10 << 10 << 0 << "– " << 3.0 << 10.0 << "3" << "10";
    QTest::newRow("-40/60") << -40 << 60 << 10 << 0 << "– " << 2.0 << 3.0 << "2" << "3";
    QTest::newRow("4/12") << 4 << 12 << 10 << 0 << "" << 1.0 << 3.0 << "1" << "3";
}

void FractionCoefficientSumsTest::rightSide()
{
    QFETCH(int, ai);
    QFETCH(int, ani);
    QFETCH(int, top);
    QFETCH(int, c);
    QFETCH(QString, cs);
    QFETCH(double, c1);
    QFETCH(double, c2);
    QFETCH(QString, cs1);
    QFETCH(QString, cs2);

    SumRecord q;
    q.C1 = q.C2 = UntouchedNumber;
    // The fraction fields start as markers so that a whole result, which leaves C1 and C2 alone,
    // shows as untouched numbers with emptied texts.
    q.Cs1 = q.Cs2 = Untouched;
    plb::buildRightSide(q, ai, ani, top);
    QCOMPARE(q.C, c);
    QCOMPARE(q.Cs, cs);
    QCOMPARE(q.C1, c1);
    QCOMPARE(q.C2, c2);
    QCOMPARE(q.Cs1, cs1);
    QCOMPARE(q.Cs2, cs2);
}

// Each call puts one blank on each side of the numerator while it is shorter than the denominator.
// "1" over "1234" gives " 1 " and then "  1  ".
void FractionCoefficientSumsTest::numeratorPadding_data()
{
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<QString>("once");
    QTest::addColumn<QString>("twice");
    QTest::newRow("13 over 15") << "13" << "15" << "13" << "13";
    QTest::newRow("2 over 15") << "2" << "15" << " 2 " << " 2 ";
    QTest::newRow("2 over 5") << "2" << "5" << "2" << "2";
    QTest::newRow("1 over 1234") << "1" << "1234" << " 1 " << "  1  ";
}

void FractionCoefficientSumsTest::numeratorPadding()
{
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(QString, once);
    QFETCH(QString, twice);
    plb::padRightNumerator(numerator, denominator);
    QCOMPARE(numerator, once);
    plb::padRightNumerator(numerator, denominator);
    QCOMPARE(numerator, twice);
}

void FractionCoefficientSumsTest::checkerReadsFractionQuestions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("solution");
    QTest::newRow("fraction times x") << "1/2 x + 1/2 = 2" << "x = 3";
    QTest::newRow("fraction times a bracket") << "3/4 (x + 5) = x + 2" << "x = 7";
    // Mixed numbers are written as a whole part, a blank and a fraction. "–" is the minus sign in
    // question text.
    QTest::newRow("mixed number") << "2/3 x + 1/5 = 2 13/15" << "x = 4";
    QTest::newRow("negative mixed number") << "4/5 – 5x = –7 1/5 – 4x" << "x = 8";
    QTest::newRow("mixed after a minus") << "1/2 x + 1/3 = x – 4 1/6" << "x = 9";
    QTest::newRow("mixed after a glued minus") << "2/3 x + 1/5 < 2x –5 2/15" << "x > 4";
    QTest::newRow("negative proper fraction") << "1/2 x + 1/3 = –  1/6" << "x = -1";
    QTest::newRow("unknown over a number") << "5 – x/4 < 13" << "x > -32";
    QTest::newRow("kx over a number") << "3x/4- 5=13" << "x = 24";
    QTest::newRow("fraction equal to a fraction") << "(2x – 3)/11=(x – 3)/4" << "x = 7";
    QTest::newRow("padded x over 10") << " x /10=(x + 1)/11" << "x = 10";
}

void FractionCoefficientSumsTest::checkerReadsFractionQuestions()
{
    QFETCH(QString, text);
    QFETCH(QString, solution);
    QString error;
    // solveQuestion gives an empty optional on failure and fills in the error text, which is then
    // shown with the failure.
    const auto s = plbtest::solveQuestion(text, &error);
    QVERIFY2(s, qPrintable(error));
    QCOMPARE(s->toString(), solution);
}

void FractionCoefficientSumsTest::checkerRefusesDrawings_data()
{
    // A fraction drawn in the second slot (Bf1 over Bf2 at Dist1); FontWidthMeasurer puts each
    // character of the line 9.25 px further and makes a one-digit fraction 7 px wide.
    QTest::addColumn<QString>("eq");
    QTest::addColumn<int>("dist1");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    // At 9.25 px a character, 56 px starts in the blank at index 6 of "  x +    = 2", while 40 px
    // falls on the plus at index 4.
    QTest::addColumn<QString>("solution");   // empty: refused
    QTest::newRow("over the blanks") << "  x +    = 2" << 56 << "3" << "2" << "x = 1/2";
    QTest::newRow("over the plus") << "  x +    = 2" << 40 << "3" << "2" << "";
    QTest::newRow("over the equals") << "  x + = 2" << 56 << "3" << "2" << "";
    QTest::newRow("no denominator") << "  x +    = 2" << 56 << "3" << " " << "";
    QTest::newRow("no numerator") << "  x +    = 2" << 56 << "" << "2" << "";
    // "  x = 2" ends at 64.75 px, so a fraction at 200 px follows the 2 as the mixed number 2 1/2,
    // giving x = 5/2. The improper 3/2 in the next row is refused.
    QTest::newRow("mixed number") << "  x = 2" << 200 << "1" << "2" << "x = 5/2";
    QTest::newRow("improper mixed number") << "  x = 2" << 200 << "3" << "2" << "";
    QTest::newRow("lone equals at Dist1") << "=" << 30 << "" << "" << "";
}

void FractionCoefficientSumsTest::checkerRefusesDrawings()
{
    QFETCH(QString, eq);
    QFETCH(int, dist1);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(QString, solution);
    SumRecord q;
    q.Eq = eq;
    q.Dist1 = dist1;
    q.Bf1 = numerator;
    q.Bf2 = denominator;
    FontWidthMeasurer m;
    const auto drawn = plbtest::readDrawnQuestion(q, m);
    // A drawing that cannot be read, or a text that cannot be solved, is compared as the empty
    // solution.
    const auto solved = drawn ? plbtest::solveQuestion(drawn->text) : std::nullopt;
    QCOMPARE(solved ? solved->toString() : QString(), solution);
}

void FractionCoefficientSumsTest::fraction1WorkedQuestions_data()
{
    QTest::addColumn<int>("a1");
    QTest::addColumn<int>("a2");
    QTest::addColumn<double>("answer");
    QTest::addColumn<int>("b1");
    QTest::addColumn<int>("b2");
    QTest::addColumn<double>("formDraw");
    QTest::addColumn<QString>("relation");
    // The expected texts are written with dots for blanks and turned back by fromDots. Eq is the
    // line with blanks where the fractions are drawn over it.
    QTest::addColumn<QString>("eq1");
    QTest::addColumn<QString>("eq");
    // In these rows, w is 65 when the second term is added and 7 when it is taken away, and 75
    // when x also stands on the right.
    QTest::addColumn<int>("w");
    // sd2 is the relation the solution takes. It is the row's own sign while x stays on the left,
    // and reversed in the rows that put x on the right: "<" becomes ">" and "≥" becomes "≤".
    QTest::addColumn<QString>("sd2");
    QTest::addColumn<int>("c");
    QTest::addColumn<double>("c1");
    QTest::addColumn<QString>("cf1");

    const QString u = Untouched;
    const double un = UntouchedNumber;
    QTest::newRow("whole") << 1 << 2 << 3.0 << 1 << 2 << 0.1 << "" << "1/2·x·+·1/2·=·2" << "··x·+····=·2" << 65 << u << 2 << un << u;
    QTest::newRow("whole, minus") << 1 << 2 << 5.0 << -1 << 2 << 0.1 << "" << "1/2·x·–·1/2·=·2" << "··x·–····=·2" << 7 << u << 2 << un << u;
    QTest::newRow("negative whole") << 1 << 2 << -5.0 << 1 << 2 << 0.1 << "" << "1/2·x·+·1/2·=·–2" << "··x·+····=·–2" << 65 << u << -2 << un << u;
    QTest::newRow("zero") << 1 << 2 << -1.0 << 1 << 2 << 0.1 << "" << "1/2·x·+·1/2·=·0" << "··x·+····=·0" << 65 << u << 0 << un << u;
    QTest::newRow("whole <") << 1 << 2 << 3.0 << 1 << 2 << 0.1 << "<" << "1/2·x·+·1/2·<·2" << "··x·+····<·2" << 65 << "<" << 2 << un << u;
    QTest::newRow("mixed, draw 0.9") << 2 << 3 << 4.0 << 1 << 5 << 0.9 << "" << "2/3·x·+·1/5·=·2·13/15" << "··x·+····=·2" << 65 << u << 2 << 13.0 << "13";
    QTest::newRow("mixed, draw 0.7") << 2 << 3 << 4.0 << 1 << 5 << 0.7 << "" << "2/3·x·+·1/5·=·2·13/15" << "··x·+····=·2" << 65 << u << 2 << 13.0 << "13";
    // The remaining numerator 2 over 15 is padded to "·2·" because its denominator has two digits.
    // 13 over 15 in the rows above needs no padding.
    QTest::newRow("2x on the right") << 2 << 3 << 4.0 << 1 << 5 << 0.5 << "" << "2/3·x·+·1/5·=·2x·–5·2/15" << "··x·+····=·2x·–5" << 75 << u << -5 << 2.0 << "·2·";
    QTest::newRow("2x on the right <") << 2 << 3 << 4.0 << 1 << 5 << 0.5 << "<" << "2/3·x·+·1/5·<·2x·–5·2/15" << "··x·+····<·2x·–5" << 75 << ">" << -5 << 2.0 << "·2·";
    QTest::newRow("x on the right") << 1 << 2 << 9.0 << 1 << 3 << 0.5 << "" << "1/2·x·+·1/3·=·x·–·4·1/6" << "··x·+····=·x·–·4" << 75 << u << -4 << 1.0 << "1";
    QTest::newRow("x on the right, negative ≥") << 1 << 2 << -9.0 << 1 << 3 << 0.5 << "≥" << "1/2·x·+·1/3·≥·x·+·4·5/6" << "··x·+····≥·x·+·4" << 75 << "≤" << 4 << 5.0 << "5";
    // The right side 1/6 has no whole part, so C is 0 and the line ends after the relation.
    QTest::newRow("proper") << 1 << 2 << 1.0 << -1 << 3 << 0.5 << "" << "1/2·x·–·1/3·=··1/6" << "··x·–····=·" << 7 << u << 0 << 1.0 << "1";
    QTest::newRow("negative proper") << 1 << 2 << -1.0 << 1 << 3 << 0.5 << "" << "1/2·x·+·1/3·=·–··1/6" << "··x·+····=·–·" << 65 << u << 0 << 1.0 << "1";
    QTest::newRow("x on the right, tenths") << 3 << 8 << -12.0 << -2 << 5 << 0.2 << "" << "3/8·x·–·2/5·=·x·+·7·1/10" << "··x·–····=·x·+·7" << 75 << u << 7 << 1.0 << "·1·";
    QTest::newRow("x on the right >") << 3 << 8 << -12.0 << -2 << 5 << 0.2 << ">" << "3/8·x·–·2/5·>·x·+·7·1/10" << "··x·–····>·x·+·7" << 75 << "<" << 7 << 1.0 << "·1·";
}

void FractionCoefficientSumsTest::fraction1WorkedQuestions()
{
    QFETCH(int, a1);
    QFETCH(int, a2);
    QFETCH(double, answer);
    QFETCH(int, b1);
    QFETCH(int, b2);
    QFETCH(double, formDraw);
    QFETCH(QString, relation);
    QFETCH(QString, eq1);
    QFETCH(QString, eq);
    QFETCH(int, w);
    QFETCH(QString, sd2);
    QFETCH(int, c);
    QFETCH(double, c1);
    QFETCH(QString, cf1);

    const bool inequality = !relation.isEmpty();
    SumRecord q = callerInputs(a1, a2, answer, relation);
    q.B1 = b1;
    q.B2 = b2;
    FontWidthMeasurer m;
    // The right side is built before the question so that fraction1Question can lay out C and its
    // fraction.
    plb::fraction1RightSide(q);
    QCOMPARE(plb::fraction1Question(q, formDraw, inequality, m), w);
    QCOMPARE(q.Eq1, fromDots(eq1));
    QCOMPARE(q.Eq, fromDots(eq));
    QCOMPARE(q.sd2, sd2);
    QCOMPARE(q.C, c);
    QCOMPARE(q.C1, c1);
    QCOMPARE(q.Cf1, fromDots(cf1));
    QCOMPARE(q.Ans1, answer);
    // Csa is written only in the x-on-the-right form, where it holds "2x" or "x". Every other form
    // must leave the marker.
    QCOMPARE(q.Csa, w == 75 ? QString(q.Eq1.contains(QLatin1String("2x")) ? "2x" : "x") : Untouched);

    // The coefficient in the first slot, the second fraction over the blanks after its sign,
    // measured in the line's font and truncated.
    QCOMPARE(q.Af1, q.As1);
    QCOMPARE(q.Af2, q.As2);
    QCOMPARE(q.Bf1, QString::number(std::abs(b1)));
    QCOMPARE(q.Bf2, QString::number(b2));
    QCOMPARE(q.dp1str, q.Eq.left(6));
    // Six characters at 9.25 px give 55.5, stored as 55.
    QCOMPARE(q.Dist1, int(6 * FontWidthMeasurer::Line));
    checkSecondFraction(q, cf1 != Untouched);
    // A failing QCOMPARE inside checkSecondFraction returns only from that helper, so the test
    // stops here instead of going on to the drawn-question check.
    if (QTest::currentTestFailed())
        return;

    // The question as drawn, with the fields it left alone empty as on a new question.
    forgetMarkers(q);
    // The question is read back from its drawing and text. An empty result means it is sound.
    const QString fault = plbtest::fractionQuestionFault(q, m, {inequality});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void FractionCoefficientSumsTest::fraction2WorkedQuestions_data()
{
    QTest::addColumn<int>("a1");
    QTest::addColumn<int>("a2");
    QTest::addColumn<double>("answer");
    QTest::addColumn<int>("b");
    // The added column is also what Ca must hold afterwards. In the rows for 7 and 5 it is kept
    // even though no number is drawn after the bracket.
    QTest::addColumn<int>("added");   // 0: the shape draws no number
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("eq1");
    QTest::addColumn<QString>("eq");
    // In these rows, w is 95 when x stands on the right and 97 when a number follows the bracket.
    QTest::addColumn<int>("w");
    QTest::addColumn<QString>("sd2");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("csa");
    QTest::addColumn<QString>("cf1");

    const QString u = Untouched;
    QTest::newRow("whole, minus") << 3 << 4 << 7.0 << -3 << 0 << "" << "3/4·(x·–·3)·=·3" << "··(x·–·3)·=·3" << 9 << u << 3 << u << u;
    QTest::newRow("whole, minus <") << 3 << 4 << 7.0 << -3 << 0 << "<" << "3/4·(x·–·3)·<·3" << "··(x·–·3)·<·3" << 9 << "<" << 3 << u << u;
    QTest::newRow("x on the right") << 3 << 4 << 7.0 << 5 << 0 << "" << "3/4·(x·+·5)·=·x·+·2" << "··(x·+·5)·=·x·+·2" << 95 << u << 2 << "x" << u;
    QTest::newRow("x on the right <") << 3 << 4 << 7.0 << 5 << 0 << "<" << "3/4·(x·+·5)·<·x·+·2" << "··(x·+·5)·<·x·+·2" << 95 << ">" << 2 << "x" << u;
    QTest::newRow("x on the right ≥") << 3 << 4 << 7.0 << 5 << 0 << "≥" << "3/4·(x·+·5)·≥·x·+·2" << "··(x·+·5)·≥·x·+·2" << 95 << "≤" << 2 << "x" << u;
    QTest::newRow("-x on the right") << 1 << 2 << -3.0 << 13 << 0 << "" << "1/2·(x·+·13)·=·–x·+·2" << "··(x·+·13)·=·–x·+·2" << 95 << u << 2 << "–x" << u;
    QTest::newRow("-x on the right <") << 1 << 2 << -3.0 << 13 << 0 << "<" << "1/2·(x·+·13)·<·–x·+·2" << "··(x·+·13)·<·–x·+·2" << 95 << "<" << 2 << "–x" << u;
    QTest::newRow("difference of 1") << 1 << 2 << 3.0 << 5 << 0 << "" << "1/2·(x·+·5)·=·4" << "··(x·+·5)·=·4" << 8 << u << 4 << u << u;
    QTest::newRow("zero") << 2 << 3 << 4.0 << -4 << 0 << "" << "2/3·(x·–·4)·=·0" << "··(x·–·4)·=·0" << 9 << u << 0 << u << u;
    QTest::newRow("x on the right, mixed") << 2 << 3 << 4.0 << 6 << 0 << "" << "2/3·(x·+·6)·=·x·+·2·2/3" << "··(x·+·6)·=·x·+·2" << 95 << u << 2 << "x" << "2";
    QTest::newRow("3 added") << 1 << 4 << 5.0 << 2 << 3 << "" << "1/4·(x·+·2)·+·3·=·4·3/4" << "··(x·+·2)·+·3·=·4" << 97 << u << 4 << "·+·3" << "3";
    QTest::newRow("3 added <") << 1 << 4 << 5.0 << 2 << 3 << "<" << "1/4·(x·+·2)·+·3·<·4·3/4" << "··(x·+·2)·+·3·<·4" << 97 << "<" << 4 << "·+·3" << "3";
    QTest::newRow("7 drawn, nothing added") << 1 << 4 << 5.0 << 2 << 7 << "" << "1/4·(x·+·2)·=·1·3/4" << "··(x·+·2)·=·1" << 8 << u << 1 << "" << "3";
    QTest::newRow("5 drawn, nothing added") << 1 << 4 << 5.0 << 2 << 5 << "" << "1/4·(x·+·2)·=·1·3/4" << "··(x·+·2)·=·1" << 8 << u << 1 << "" << "3";
    QTest::newRow("4 taken") << 3 << 4 << -7.0 << -2 << 4 << "" << "3/4·(x·–·2)·–·4·=·–10·3/4" << "··(x·–·2)·–·4·=·–10" << 97 << u << -10 << "·–·4" << "3";
    QTest::newRow("taken from a proper fraction") << 1 << 4 << 2.0 << -5 << 2 << "" << "1/4·(x·–·5)·–·2·=·–2·3/4" << "··(x·–·5)·–·2·=·–2" << 97 << u << -2 << "·–·2" << "3";
    // 1/4·(2 − 5) = −3/4, so there is no whole part and only the minus is written on the line.
    QTest::newRow("negative proper") << 1 << 4 << 2.0 << -5 << 6 << "" << "1/4·(x·–·5)·=·–··3/4" << "··(x·–·5)·=·–·" << 9 << u << 0 << "" << "3";
    QTest::newRow("positive proper") << 1 << 4 << 2.0 << -1 << 9 << "" << "1/4·(x·–·1)·=··1/4" << "··(x·–·1)·=·" << 9 << u << 0 << "" << "1";
}

void FractionCoefficientSumsTest::fraction2WorkedQuestions()
{
    QFETCH(int, a1);
    QFETCH(int, a2);
    QFETCH(double, answer);
    QFETCH(int, b);
    QFETCH(int, added);
    QFETCH(QString, relation);
    QFETCH(QString, eq1);
    QFETCH(QString, eq);
    QFETCH(int, w);
    QFETCH(QString, sd2);
    QFETCH(int, c);
    QFETCH(QString, csa);
    QFETCH(QString, cf1);

    const bool inequality = !relation.isEmpty();
    SumRecord q = callerInputs(a1, a2, answer, relation);
    q.B1 = b;
    // Ca starts at -1 so that the check below can tell whether the maker set it.
    q.Ca = -1;
    q.Bf1 = q.Bf2 = q.dp1str = Untouched;
    q.Dist1 = UntouchedOffset;
    FontWidthMeasurer m;
    plb::fraction2RightSide(q);
    // The fraction-part shape is chosen exactly in the rows with a nonzero added number.
    QCOMPARE(plb::fraction2Shape(q) == plb::BracketShape::FractionPart, added != 0);
    QCOMPARE(plb::fraction2Question(q, added, inequality, m), w);
    QCOMPARE(q.Eq1, fromDots(eq1));
    QCOMPARE(q.Eq, fromDots(eq));
    QCOMPARE(q.sd2, sd2);
    QCOMPARE(q.C, c);
    QCOMPARE(q.Csa, fromDots(csa));
    QCOMPARE(q.Ca, added != 0 ? added : -1);
    // B1 is the caller's bracket number and must come back unchanged.
    QCOMPARE(q.B1, double(b));
    QCOMPARE(q.Ans1, answer);

    // Only the first and third slots; the second is never written.
    QCOMPARE(q.Af1, q.As1);
    QCOMPARE(q.Af2, q.As2);
    QCOMPARE(q.Bf1, Untouched);
    QCOMPARE(q.Bf2, Untouched);
    QCOMPARE(q.Dist1, UntouchedOffset);
    QCOMPARE(q.dp1str, Untouched);
    QCOMPARE(q.Cf1, cf1);
    checkSecondFraction(q, cf1 != Untouched);
    if (QTest::currentTestFailed())
        return;

    // The question as drawn, with the fields it left alone empty as on a new question.
    forgetMarkers(q);
    const QString fault = plbtest::fractionQuestionFault(q, m, {inequality});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void FractionCoefficientSumsTest::fraction1MakerDraws_data()
{
    // The size of the second numerator, the draw of its denominator, its sign and, for a right
    // side with a fraction part, the form draw; the coefficient is 1/2.
    QTest::addColumn<double>("answer");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("b2");
    QTest::addColumn<int>("drawsTaken");

    // 1/2·5 + 1/2 = 3 is whole, so no form draw is taken and three draws are used. In the next row
    // 1/2·6 − 1/9 has a fraction part and takes a fourth.
    QTest::newRow("1 over 2, whole") << 5.0 << QList<double>{0.0, 0.0, 0.9} << 1.0 << 2.0 << 3;
    QTest::newRow("1 over 9, minus") << 6.0 << QList<double>{0.12, 0.99, 0.1, 0.9} << -1.0 << 9.0 << 4;
    QTest::newRow("2, f 0.4 gives 5") << 6.0 << QList<double>{0.25, 0.4, 0.9, 0.9} << 2.0 << 5.0 << 4;
    QTest::newRow("2, f 0.8 gives 9") << 6.0 << QList<double>{0.25, 0.8, 0.9, 0.9} << 2.0 << 9.0 << 4;
    QTest::newRow("3, f 0.39 gives 4") << 6.0 << QList<double>{0.5, 0.39, 0.9, 0.9} << 3.0 << 4.0 << 4;
    QTest::newRow("3, f 0.7 gives 8") << 6.0 << QList<double>{0.5, 0.7, 0.9, 0.9} << 3.0 << 8.0 << 4;
    QTest::newRow("4, f 0.5 gives 7") << 6.0 << QList<double>{0.75, 0.5, 0.9, 0.9} << 4.0 << 7.0 << 4;
    QTest::newRow("4, f 0.7 gives 9") << 6.0 << QList<double>{0.75, 0.7, 0.9, 0.9} << 4.0 << 9.0 << 4;
    QTest::newRow("5, f 0.4 gives 7") << 6.0 << QList<double>{0.99, 0.4, 0.9, 0.9} << 5.0 << 7.0 << 4;
    QTest::newRow("5, f 0.5 gives 8") << 6.0 << QList<double>{0.99, 0.5, 0.9, 0.9} << 5.0 << 8.0 << 4;
    QTest::newRow("5, f 0.8 gives 9") << 6.0 << QList<double>{0.99, 0.8, 0.9, 0.9} << 5.0 << 9.0 << 4;
    QTest::newRow("5, f 0.39 gives 6") << 6.0 << QList<double>{0.99, 0.39, 0.9, 0.9} << 5.0 << 6.0 << 4;
}

void FractionCoefficientSumsTest::fraction1MakerDraws()
{
    QFETCH(double, answer);
    QFETCH(QList<double>, draws);
    QFETCH(double, b1);
    QFETCH(double, b2);
    QFETCH(int, drawsTaken);

    Module1 m;
    plbtest::ScriptedRandom random;
    PlainPracticeOptions options;
    FontWidthMeasurer measurer;
    random.uniforms.assign(draws.begin(), draws.end());
    m.random = &random;
    m.options = &options;
    m.measurer = &measurer;
    m.N = 4;
    m.cur() = callerInputs(1, 2, answer, QString());
    plb::Fraction1Sums(m);
    QCOMPARE(random.uniformCalls, drawsTaken);
    // Every scripted draw must have been used, neither more nor fewer.
    QVERIFY(random.exhausted());
    QCOMPARE(m.cur().B1, b1);
    QCOMPARE(m.cur().B2, b2);
    // With these draws the maker never puts x on the right.
    QVERIFY(m.w == 65 || m.w == 7);
}

void FractionCoefficientSumsTest::fraction2MakerDraws()
{
    // b = 5 drawn negative, then the number after the bracket, 3: 3/4 (x – 5) + 3 = ...
    Module1 m;
    plbtest::ScriptedRandom random;
    PlainPracticeOptions options;
    FontWidthMeasurer measurer;
    random.uniforms = {4 / 20.0, 0.49, 2 / 9.0};
    m.random = &random;
    m.options = &options;
    m.measurer = &measurer;
    m.N = 200;
    m.cur() = callerInputs(3, 4, 6, QString());
    plb::Fraction2Sums(m);
    QVERIFY(random.exhausted());
    // 3/4·(6 − 5) + 3 = 3 3/4, so the right side has a fraction part.
    QCOMPARE(m.cur().Eq1, fromDots("3/4·(x·–·5)·+·3·=·3·3/4"));
    QCOMPARE(m.w, 97);

    // A whole right side takes two draws only: 3/4 (x + 2) = 6.
    random.uniforms = {1 / 20.0, 0.5};
    // The same scripted random is reused, so its call count is reset before the second question.
    random.uniformCalls = 0;
    m.cur() = callerInputs(3, 4, 6, QString());
    plb::Fraction2Sums(m);
    QCOMPARE(random.uniformCalls, 2);
    QCOMPARE(m.cur().Eq1, fromDots("3/4·(x·+·2)·=·6"));
    QCOMPARE(m.w, 8);
}

void FractionCoefficientSumsTest::madeQuestionsAreSound_data()
{
    QTest::addColumn<int>("maker");
    QTest::addColumn<QString>("relation");
    // Two makers times five relations give ten rows, with "=" naming the equation row.
    for (int maker : {1, 2}) {
        for (const char* relation : {"", "<", ">", "≤", "≥"})
            QTest::addRow("Fraction%dSums %s", maker, *relation ? relation : "=") << maker << QString::fromUtf8(relation);
    }
}

// Many questions made as the question flow makes them (its coefficient and whole answer, then the
// maker), each read from its one-line text and from its drawing in the Nimbus fonts.
void FractionCoefficientSumsTest::madeQuestionsAreSound()
{
    QFETCH(int, maker);
    QFETCH(QString, relation);
    const bool inequality = !relation.isEmpty();

    // Each row gets its own seed. For maker 1 with "≤", the seed is 1000 + 1 + 8804 = 9805, since
    // the relation is a single UTF-16 unit.
    plbtest::SeededRandom random(1000 * maker + relation.size() + (inequality ? relation[0].unicode() : 0));
    PlainPracticeOptions options;
    options.kind = inequality ? 1 : 0;
    plb::QtTextMeasurer nimbus;
    plbtest::CachedMeasurer measurer(nimbus);
    Module1 m;
    m.random = &random;
    m.options = &options;
    m.measurer = &measurer;
    m.N = 1;

    // These are the form codes each maker may give. After 6000 questions, every one of them must
    // have been seen.
    const QSet<int> codes = maker == 1 ? QSet<int>{65, 7, 75} : QSet<int>{8, 9, 95, 97};
    QSet<int> seen;
    double widest = 0;
    QString widestText;
    for (int i = 0; i < 6000; ++i) {
        SumRecord& q = m.cur();
        // Each question starts from a fresh record, so a field left over from the previous
        // question cannot hide a fault.
        q = SumRecord();
        q.sd1 = relation;
        q.sd2 = Untouched;
        drawCallerCoefficient(random, q);
        // Non-negative draws are moved up by one, so the answer is never zero.
        q.Ans1 = random.inRange(-31, 29);
        if (q.Ans1 >= 0)
            q.Ans1 += 1;
        if (maker == 1)
            plb::Fraction1Sums(m);
        else
            plb::Fraction2Sums(m);

        double width = 0;
        QString fault = plbtest::fractionQuestionFault(q, measurer, {inequality}, &width);
        if (fault.isEmpty() && !codes.contains(m.w))
            fault = QStringLiteral("form code %1").arg(m.w);
        if (fault.isEmpty() && !inequality && q.sd2 != Untouched)
            fault = QStringLiteral("an equation wrote sd2");
        // x stands on the right exactly in the forms that say so.
        const bool xOnTheRight = !plbtest::parseQuestion(q.Eq1)->right.coefficient.isZero();
        // Forms 75 and 95 must have x on the right side, and every other form must not.
        if (fault.isEmpty() && xOnTheRight != (m.w == 75 || m.w == 95))
            fault = QStringLiteral("form code %1 with x on the right %2").arg(m.w).arg(xOnTheRight);
        const double b = std::fabs(q.B1);
        // The maker's own number must be 1 to 5 for Fraction1Sums and 1 to 21 for Fraction2Sums,
        // in absolute value.
        if (fault.isEmpty() && (maker == 1 ? b < 1 || b > 5 : b < 1 || b > 21))
            fault = QStringLiteral("the maker's own number %1 out of range").arg(q.B1);
        // The drawn question must fit within 278 px.
        if (fault.isEmpty() && width > 278)
            fault = QStringLiteral("%1 px wide").arg(width);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(" in «") + q.Eq1 + QStringLiteral("»")));
        seen.insert(m.w);
        if (width > widest) {
            widest = width;
            widestText = q.Eq1;
        }
    }
    QCOMPARE(seen, codes);
    // The widest drawn question of the row is reported, to show how close it comes to the limit.
    qInfo("Fraction%dSums: widest drawn question %.1f px of 278: %s", maker, widest, qPrintable(widestText));
}

QTEST_MAIN(FractionCoefficientSumsTest)
#include "test_fraction_coefficient_sums.moc"
