/*
 * Tests the makers of linear equations and inequalities at two levels. Level1Sums makes only a·x +
 * b = c, while Level2Sums may also put x on both sides or a factored bracket on the right. Worked
 * numbers go straight to buildEasyQuestion and buildAverageQuestion, and scripted draws through
 * the makers pin which draw sets which number. Seeded draws then make thousands of questions, each
 * checked by faultOf. faultOf parses and solves both the raw Eq1 and its tidiedQuestion form, then
 * checks ranges, the solution, how sd2 mirrors sd1, and the form code w.
 */
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <cmath>
#include <numeric>

#include "core/module1.h"
#include "doubles.h"
#include "equationchecker.h"
#include "rules/generators/levelsums.h"
#include "platform/numbertext.h"
#include "rules/practice/questionflow.h"

using plbtest::Rational;
using plbtest::SolutionSet;

namespace {

// Which builder a worked question goes through: the Easy maker's, or one band of the Average's.
enum Builder { Easy = -1, AverageEasyShape = 0, AverageTermFirst = 1, AverageConstantFirst = 2 };

const QString Untouched = QStringLiteral("?");

// Easy goes to buildEasyQuestion, and 0 to 2 are cast to an AverageBand. The returned value is the
// form code.
int build(SumRecord& q, int builder, bool inequality)
{
    if (builder == Easy)
        return plb::buildEasyQuestion(q, inequality);
    return plb::buildAverageQuestion(q, static_cast<plb::AverageBand>(builder), inequality);
}

// Sets only the drawn values; every other field keeps its default.
SumRecord numbers(double x, double a, double b1, double c)
{
    SumRecord q;
    q.Ans1 = x;
    q.A1 = a;
    q.B1 = b1;
    q.C1 = c;
    return q;
}

// True only for a whole v whose magnitude lies in [low, high]. Both signs pass, so −5 and 5 are
// both in 1 to 20.
bool inRange(double v, int low, int high)
{
    return v == std::round(v) && std::fabs(v) >= low && std::fabs(v) <= high;
}

// Takes the gcd of the numerators alone. For b −4 and d 16 it gives 4; std::gcd never returns a
// negative.
std::int64_t gcdOf(const Rational& a, const Rational& b)
{
    return std::gcd(a.num(), b.num());
}

// Module1 wired to seeded draws and plain options, writing question 1.
struct MakerFixture {
    Module1 m;
    plbtest::SeededRandom random;
    PlainPracticeOptions options;

    // Kind 0 is used for equations and 1 for inequalities. N and record 1's QN are both 1, so
    // every call writes record 1.
    MakerFixture(unsigned seed, const QString& relation) : random(seed)
    {
        m.random = &random;
        m.options = &options;
        options.kind = relation.isEmpty() ? 0 : 1;
        m.N = 1;
        m.rec(1).QN = 1;
    }

    // Makes a question as the question flow does: same N, same relation, the answer's relation
    // set to a marker so that an equation can be seen to leave it alone.
    const SumRecord& make(bool average, const QString& relation)
    {
        SumRecord& q = m.rec(1);
        q.sd1 = relation;
        q.sd2 = Untouched;
        if (average)
            plb::Level2Sums(m);
        else
            plb::Level1Sums(m);
        return q;
    }
};

// What is wrong with a question just made, or nothing. The checker reads both the raw and the
// shown text and must find the stored answer in each.
QString faultOf(const SumRecord& q, int w, bool average, bool inequality)
{
    // The answer must be whole and nonzero with magnitude 1 to 20. Its text must also not read
    // "-0".
    if (plb::numberText(q.Ans1) == QLatin1String("-0") || !inRange(q.Ans1, 1, 20))
        return QStringLiteral("answer %1 outside 1 to 20 or -20 to -1").arg(plb::numberText(q.Ans1));
    if (!inRange(q.A1, 1, 12))
        return QStringLiteral("A1 out of range");
    // B1 must be whole, of magnitude 1 to 13, and share no factor with A1. The gcd is taken on the
    // values cast to int.
    if (!inRange(q.B1, 1, 13) || std::gcd(static_cast<int>(q.A1), static_cast<int>(q.B1)) != 1)
        return QStringLiteral("B1 out of range or sharing a factor with A1");
    if (average && !inRange(q.C1, 1, 20))
        return QStringLiteral("C1 out of range");

    QString error;
    const auto parsed = plbtest::parseQuestion(q.Eq1, &error);
    if (!parsed)
        return QStringLiteral("raw text unreadable: ") + error;
    const SolutionSet s = plbtest::solve(*parsed);
    // The shown text must solve to exactly the same set as the raw text.
    const auto shown = plbtest::solveQuestion(plb::tidiedQuestion(q.Eq1), &error);
    if (!shown)
        return QStringLiteral("shown text unreadable: ") + error;
    if (shown->toString() != s.toString())
        return QStringLiteral("shown text solves to ") + shown->toString();

    const Rational x = Rational::fromDouble(q.Ans1);
    if (!inequality) {
        if (s.kind != SolutionSet::Single || s.value != x)
            return QStringLiteral("solves to ") + s.toString();
        if (q.sd2 != Untouched)
            return QStringLiteral("an equation wrote sd2");
    } else {
        // An inequality must solve to a ray ending at the answer, with relation sd2. sd2 differs
        // from sd1 exactly when the collected coefficient is negative: "7 -3x < 1" collects −3 and
        // stores x > 2.
        if (s.kind != SolutionSet::Ray || s.value != x || s.relation != q.sd2)
            return QStringLiteral("solves to %1, stored x %2 %3").arg(s.toString(), q.sd2, plb::numberText(q.Ans1));
        if ((q.sd2 != q.sd1) != (s.collectedCoefficient.sign() < 0))
            return QStringLiteral("sign mirrored against a collected coefficient of ") + s.collectedCoefficient.toString();
    }

    const plbtest::Linear& left = parsed->left;
    const plbtest::Linear& right = parsed->right;
    // termFirst means Eq1 opens with As1 followed by x. "3x +7 =13" with As1 "3" qualifies, while
    // "7 -3x =1" does not.
    const bool bracket = q.Eq1.contains(QLatin1Char('('));
    const bool termFirst = q.Eq1.startsWith(q.As1 + QLatin1Char('x'));
    // With no x on the right the question has the a·x + b = c shape, which must have form 1, no
    // bracket, and B1 as its left constant.
    if (right.coefficient.isZero()) {
        // a·x + b = c
        if (w != 1 || bracket || left.constant != Rational::fromDouble(q.B1))
            return QStringLiteral("form code %1 for the shape a·x + b = c").arg(w);
        if (!average && q.A1 < 0 && q.B1 < 0 && right.constant.sign() < 0)
            return QStringLiteral("a, b and c all negative at Easy");
        // The constant must lead exactly when B1 is positive and A1 negative. "7 -3x =1" leads
        // with 7, while "-3x -7 =8" keeps the term first.
        if (termFirst == (q.B1 > 0 && q.A1 < 0))
            return QStringLiteral("the constant leads exactly when it is the only positive term");
        return QString();
    }
    if (!average)
        return QStringLiteral("x on the right at Easy");
    // The parser multiplies brackets out, so b and d are the right side's totals: "4(4 -1x)" gives
    // b −4 and d 16.
    const Rational b = right.coefficient;
    const Rational d = right.constant;
    if (left.constant != Rational::fromDouble(q.C1) || left.coefficient != Rational::fromDouble(q.A1))
        return QStringLiteral("the left side is not a·x + c");
    if (std::abs(d.num()) > 520)
        return QStringLiteral("right constant out of range");
    // With a lone x term on the right, the form is 2 when the left opens with the term and 3 when
    // it opens with the constant.
    if (d.isZero()) {
        if (bracket || w != (termFirst ? 2 : 3))
            return QStringLiteral("form code %1 for a lone x term on the right").arg(w);
        return QString();
    }
    const std::int64_t common = gcdOf(b, d);
    // Without a bracket the form must be 3, and b and d may share no factor from 2 to 12. "26
    // -13x" shares 13 and so stays unbracketed.
    if (!bracket) {
        if (w != 3 || (common >= 2 && common <= 12))
            return QStringLiteral("form code %1 without a bracket, common factor %2").arg(w).arg(common);
        return QString();
    }
    // Captures the first signed number standing directly before a '(' and the character right
    // after that '('.
    static const QRegularExpression factorPattern(QStringLiteral("(-?\\d+)\\((.)"));
    const QRegularExpressionMatch m = factorPattern.match(q.Eq1);
    const int k = m.captured(1).toInt();
    // The form must be 4 and |k| must equal the common factor, which lies in 2 to 12. For "3x +6
    // =-4(2 +1x)": b −4 and d −8 share 4, k is −4, the inner terms are 1 and 2, and B2 must be 1.
    if (w != 4 || std::abs(k) != common || common < 2 || common > 12)
        return QStringLiteral("form code %1 with factor %2, common factor %3").arg(w).arg(k).arg(common);
    const Rational innerB = b / Rational(k);
    const Rational innerD = d / Rational(k);
    if (innerB.sign() < 0 && innerD.sign() < 0)
        return QStringLiteral("both terms in the bracket negative");
    if (m.captured(2) == QLatin1String("-"))
        return QStringLiteral("the bracket opens with a minus");
    if (Rational::fromDouble(q.B2) != innerB)
        return QStringLiteral("B2 is not the coefficient in the bracket");
    return QString();
}

} // namespace

class LevelSumsTest : public QObject {
    Q_OBJECT
private slots:
    void answerSignMirror_data();
    void answerSignMirror();
    void commonFactorRaisesTheConstant_data();
    void commonFactorRaisesTheConstant();
    void workedQuestions_data();
    void workedQuestions();
    void twoSidedFields_data();
    void twoSidedFields();
    void checkerSolves_data();
    void checkerSolves();
    void checkerRefuses_data();
    void checkerRefuses();
    void easyMakerDraws_data();
    void easyMakerDraws();
    void averageMakerPicksTheBandByTheLastDraw_data();
    void averageMakerPicksTheBandByTheLastDraw();
    void averageSignDrawsAreTold_data();
    void averageSignDrawsAreTold();
    void makersLeaveTheOtherFieldsAlone_data();
    void makersLeaveTheOtherFieldsAlone();
    void madeQuestionsAreSound_data();
    void madeQuestionsAreSound();
    void manyDistinctQuestions_data();
    void manyDistinctQuestions();
};

// Each relation must map to its mirror in sd2, and an equation must leave the marker.
void LevelSumsTest::answerSignMirror_data()
{
    QTest::addColumn<QString>("sd1");
    QTest::addColumn<QString>("sd2");
    QTest::newRow("<") << "<" << ">";
    QTest::newRow(">") << ">" << "<";
    QTest::newRow("≤") << "≤" << "≥";
    QTest::newRow("≥") << "≥" << "≤";
    QTest::newRow("equation keeps sd2") << "" << Untouched;
}

void LevelSumsTest::answerSignMirror()
{
    QFETCH(QString, sd1);
    QFETCH(QString, sd2);
    Module1 m;
    m.N = 7;
    m.rec(7).sd1 = sd1;
    m.rec(7).sd2 = Untouched;
    // cur() is record 7 here, the one N names. The second call shows the result depends on sd1
    // alone and not on the sd2 already written. Record 6 must stay untouched.
    plb::findAnswerSign(m.cur());
    QCOMPARE(m.rec(7).sd2, sd2);
    plb::findAnswerSign(m.cur());
    QCOMPARE(m.rec(7).sd2, sd2);   // depends on sd1 alone
    QVERIFY(m.rec(6).sd2.isEmpty());
    // Mirroring twice must give back the original relation.
    if (!sd1.isEmpty())
        QCOMPARE(plb::mirroredSign(plb::mirroredSign(sd1)), sd1);
}

void LevelSumsTest::commonFactorRaisesTheConstant_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("result");
    // coprimeConstant raises b by one until it shares no factor with a. Every a listed shares a
    // factor with 12, and 13 is prime, so each gives 13.
    for (int a : {2, 3, 4, 6, 8, 9, 10, 12})
        QTest::addRow("a=%d b=12", a) << double(a) << 12.0 << 13.0;
    // 9 shares 3 with 6 and 10 shares 2, so the search stops at 11.
    QTest::newRow("6 and 9 pass 10 to 11") << 6.0 << 9.0 << 11.0;
    QTest::newRow("a=1 never changes b") << 1.0 << 12.0 << 12.0;
    QTest::newRow("coprime stays") << 5.0 << 12.0 << 12.0;
    QTest::newRow("12 and 1") << 12.0 << 1.0 << 1.0;
    // Equal values share themselves as a factor, so 7 rises to 8.
    QTest::newRow("equal") << 7.0 << 7.0 << 8.0;
}

void LevelSumsTest::commonFactorRaisesTheConstant()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, result);
    QCOMPARE(plb::coprimeConstant(a, b), result);
}

void LevelSumsTest::workedQuestions_data()
{
    QTest::addColumn<int>("builder");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("relation");   // empty: an equation
    QTest::addColumn<QString>("eq1");
    QTest::addColumn<QString>("sd2");
    QTest::addColumn<int>("w");

    // a·x + b = c at Easy
    QTest::newRow("x first") << int(Easy) << 2.0 << 3.0 << 7.0 << 0.0 << "" << "3x +7 =13" << Untouched << 1;
    QTest::newRow("x first, minus") << int(Easy) << 2.0 << 3.0 << -7.0 << 0.0 << "" << "3x -7 =-1" << Untouched << 1;
    QTest::newRow("x first ≥") << int(Easy) << 2.0 << 3.0 << 7.0 << 0.0 << "≥" << "3x +7 ≥ 13" << "≥" << 1;
    // A negative a with a positive b puts the constant first.
    QTest::newRow("constant first") << int(Easy) << 2.0 << -3.0 << 7.0 << 0.0 << "" << "7 -3x =1" << Untouched << 1;
    QTest::newRow("constant first <") << int(Easy) << 2.0 << -3.0 << 7.0 << 0.0 << "<" << "7 -3x < 1" << ">" << 1;
    QTest::newRow("coefficient 1") << int(Easy) << 6.0 << 1.0 << 5.0 << 0.0 << "" << "1x +5 =11" << Untouched << 1;
    QTest::newRow("coefficient -1") << int(Easy) << 2.0 << -1.0 << 7.0 << 0.0 << "" << "7 -1x =5" << Untouched << 1;
    QTest::newRow("coefficient -1, x=3") << int(Easy) << 3.0 << -1.0 << 5.0 << 0.0 << "" << "5 -1x =2" << Untouched << 1;
    QTest::newRow("coefficient 1 ≥") << int(Easy) << -2.0 << 1.0 << -4.0 << 0.0 << "≥" << "1x -4 ≥ -6" << "≥" << 1;
    // At Easy, when a, b and c are all negative, a is turned positive. −3·2 − 7 = −13, so the
    // question becomes 3x − 7 = −1. In the next row x is −5, c comes out as 8, and nothing is
    // turned.
    QTest::newRow("all negative turns a") << int(Easy) << 2.0 << -3.0 << -7.0 << 0.0 << "" << "3x -7 =-1" << Untouched << 1;
    QTest::newRow("a, b negative, c not") << int(Easy) << -5.0 << -3.0 << -7.0 << 0.0 << "" << "-3x -7 =8" << Untouched << 1;
    QTest::newRow("a, b negative ≤") << int(Easy) << -5.0 << -3.0 << -7.0 << 0.0 << "≤" << "-3x -7 ≤ 8" << "≥" << 1;
    QTest::newRow("c = 0") << int(Easy) << -5.0 << 1.0 << 5.0 << 0.0 << "" << "1x +5 =0" << Untouched << 1;
    QTest::newRow("c = 0 >") << int(Easy) << -5.0 << 1.0 << 5.0 << 0.0 << ">" << "1x +5 > 0" << ">" << 1;

    // Average, the Easy shape: all three may be negative
    QTest::newRow("average all negative") << int(AverageEasyShape) << 2.0 << -3.0 << -7.0 << 4.0 << "" << "-3x -7 =-13" << Untouched << 1;
    QTest::newRow("average constant first <") << int(AverageEasyShape) << 2.0 << -3.0 << 7.0 << -9.0 << "<" << "7 -3x < 1" << ">" << 1;
    QTest::newRow("average x first <") << int(AverageEasyShape) << 2.0 << 3.0 << 7.0 << -9.0 << "<" << "3x +7 < 13" << "<" << 1;

    // Average, x term first, x on both sides
    QTest::newRow("lone x on the right") << int(AverageTermFirst) << 1.0 << 2.0 << 3.0 << -5.0 << "" << "2x -5 = -3x" << Untouched << 2;
    QTest::newRow("lone x on the right <") << int(AverageTermFirst) << 1.0 << 2.0 << 3.0 << -5.0 << "<" << "2x -5 < -3x" << "<" << 2;
    QTest::newRow("lone x, x=-1") << int(AverageTermFirst) << -1.0 << 2.0 << 3.0 << 5.0 << "" << "2x +5 = -3x" << Untouched << 2;
    // 3·2 + 5 = 11, and the right side takes 4x, so its constant is 11 − 8 = 3, form 3.
    QTest::newRow("constant on the right") << int(AverageTermFirst) << 2.0 << 3.0 << -4.0 << 5.0 << "" << "3x +5 =3 +4x" << Untouched << 3;
    QTest::newRow("constant on the right <") << int(AverageTermFirst) << 2.0 << 3.0 << -4.0 << 5.0 << "<" << "3x +5 < 3 +4x" << ">" << 3;
    // 3·2 + 2 = 8. The right side −4x + 16 shares the factor 4, so it becomes 4(4 − 1x), form 4.
    QTest::newRow("bracket") << int(AverageTermFirst) << 2.0 << 3.0 << 4.0 << 2.0 << "" << "3x +2 =4(4 -1x)" << Untouched << 4;
    QTest::newRow("bracket, negative factor") << int(AverageTermFirst) << -2.0 << 3.0 << 4.0 << 6.0 << "" << "3x +6 =-4(2 +1x)" << Untouched << 4;
    QTest::newRow("bracket, negative factor <") << int(AverageTermFirst) << -2.0 << 3.0 << 4.0 << 6.0 << "<" << "3x +6 < -4(2 +1x)" << "<" << 4;
    QTest::newRow("bracket, x leads") << int(AverageTermFirst) << 3.0 << 2.0 << -5.0 << -1.0 << "" << "2x -1 =5(1x -2)" << Untouched << 4;
    QTest::newRow("bracket, greatest factor") << int(AverageTermFirst) << 2.0 << 1.0 << -12.0 << 2.0 << "" << "1x +2 =4(3x -5)" << Untouched << 4;
    QTest::newRow("bracket, greatest factor <") << int(AverageTermFirst) << 2.0 << 1.0 << -12.0 << 2.0 << "<" << "1x +2 < 4(3x -5)" << ">" << 4;
    // With B1 −1 the right side would get 1x, the same coefficient as the left. The row expects B1
    // negated so the right carries −1x: 1·3 + 4 = 7 = 10 − 3.
    QTest::newRow("flip") << int(AverageTermFirst) << 3.0 << 1.0 << -1.0 << 4.0 << "" << "1x +4 =10 -1x" << Untouched << 3;
    QTest::newRow("flip, a=-1 ≥") << int(AverageTermFirst) << 3.0 << -1.0 << 1.0 << 4.0 << "≥" << "-1x +4 ≥ -2 +1x" << "≤" << 3;
    // 12·1 + 1 = 13. The right side 26 − 13x shares 13, which is above 12, so no bracket is
    // written.
    QTest::newRow("13 makes no bracket") << int(AverageTermFirst) << 1.0 << 12.0 << 13.0 << 1.0 << "" << "12x +1 =26 -13x" << Untouched << 3;

    // Average, constant first, x on both sides
    QTest::newRow("c first, lone x") << int(AverageConstantFirst) << 2.0 << 3.0 << 5.0 << -16.0 << "" << "-16 +3x  = -5x" << Untouched << 3;
    QTest::newRow("c first, lone x <") << int(AverageConstantFirst) << 2.0 << 3.0 << 5.0 << -16.0 << "<" << "-16 +3x  < -5x" << "<" << 3;
    QTest::newRow("c first, constant on the right") << int(AverageConstantFirst) << 2.0 << 3.0 << 5.0 << 3.0 << "" << "3 +3x =19 -5x" << Untouched << 3;
    QTest::newRow("c first, constant on the right <") << int(AverageConstantFirst) << 2.0 << 3.0 << -5.0 << 7.0 << "<" << "7 +3x < 3 +5x" << ">" << 3;
    QTest::newRow("c first, negative a") << int(AverageConstantFirst) << 2.0 << -3.0 << 5.0 << 7.0 << "" << "7 -3x =11 -5x" << Untouched << 3;
    // 2 + 10 = 12. The right side −12x + 36 shares 12, so it becomes 12(3 − 1x).
    QTest::newRow("c first, bracket factor 12") << int(AverageConstantFirst) << 2.0 << 5.0 << 12.0 << 2.0 << "" << "2 +5x =12(3 -1x)" << Untouched << 4;
    QTest::newRow("c first, negative factor") << int(AverageConstantFirst) << 2.0 << 3.0 << 4.0 << -20.0 << "" << "-20 +3x =-2(3 +2x)" << Untouched << 4;
    QTest::newRow("c first, negative factor >") << int(AverageConstantFirst) << 2.0 << 3.0 << 4.0 << -20.0 << ">" << "-20 +3x > -2(3 +2x)" << ">" << 4;
    QTest::newRow("c first, x leads") << int(AverageConstantFirst) << 2.0 << 3.0 << -4.0 << -4.0 << "" << "-4 +3x =2(2x -3)" << Untouched << 4;
    QTest::newRow("c first, x leads ≤") << int(AverageConstantFirst) << 2.0 << 3.0 << -4.0 << -4.0 << "≤" << "-4 +3x ≤ 2(2x -3)" << "≥" << 4;
    QTest::newRow("c first, flip") << int(AverageConstantFirst) << 3.0 << 1.0 << -1.0 << 5.0 << "" << "5 +1x =11 -1x" << Untouched << 3;
}

void LevelSumsTest::workedQuestions()
{
    QFETCH(int, builder);
    QFETCH(double, x);
    QFETCH(double, a);
    QFETCH(double, b1);
    QFETCH(double, c);
    QFETCH(QString, relation);
    QFETCH(QString, eq1);
    QFETCH(QString, sd2);
    QFETCH(int, w);

    const bool inequality = !relation.isEmpty();
    SumRecord q = numbers(x, a, b1, c);
    // An equation still gets "<" in sd1, and the builder must ignore it, leaving the sd2 marker.
    q.sd1 = inequality ? relation : QStringLiteral("<");   // an equation ignores a stray sign
    q.sd2 = Untouched;
    QCOMPARE(build(q, builder, inequality), w);
    QCOMPARE(q.Eq1, eq1);
    QCOMPARE(q.sd2, sd2);
    QCOMPARE(q.Ans1, x);

    // The checker agrees, on the raw and on the shown text.
    for (const QString& text : {q.Eq1, plb::tidiedQuestion(q.Eq1)}) {
        QString error;
        const auto s = plbtest::solveQuestion(text, &error);
        QVERIFY2(s, qPrintable(error));
        // QString::arg writes the double 2.0 as "2", so the expected text reads "x > 2".
        const QString expected = inequality ? QStringLiteral("x %1 %2").arg(sd2).arg(x)
                                            : QStringLiteral("x = %1").arg(x);
        QCOMPARE(s->toString(), expected);
    }
}

void LevelSumsTest::twoSidedFields_data()
{
    QTest::addColumn<int>("builder");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("as1");
    QTest::addColumn<QString>("cs1");
    QTest::addColumn<double>("newB1");
    QTest::addColumn<double>("b2");
    QTest::addColumn<QString>("bs2");

    // As1 takes a plus only when the x term follows the constant, and Cs1 only when a positive
    // constant follows the term. Bs1 keeps the drawn B1's text even when B1 changes, as in "flip"
    // where −1 becomes 1. B2 and Bs2 hold the right side's x coefficient as written, taken inside
    // the bracket when there is one.
    QTest::newRow("plus before c") << int(AverageTermFirst) << 2.0 << 3.0 << -4.0 << 5.0 << "3" << "+5" << -4.0 << 4.0 << "+4x";
    QTest::newRow("lone x") << int(AverageTermFirst) << 1.0 << 2.0 << 3.0 << -5.0 << "2" << "-5" << 3.0 << -3.0 << "-3x";
    QTest::newRow("negative factor") << int(AverageTermFirst) << -2.0 << 3.0 << 4.0 << 6.0 << "3" << "+6" << 4.0 << 1.0 << "+1x";
    // 2·3 − 1 = 5, and the right side is 5x − 10, which becomes 5(1x − 2). Leading inside the
    // bracket, Bs2 has no plus sign.
    QTest::newRow("x leads") << int(AverageTermFirst) << 3.0 << 2.0 << -5.0 << -1.0 << "2" << "-1" << -5.0 << 1.0 << "1x";
    QTest::newRow("flip") << int(AverageTermFirst) << 3.0 << 1.0 << -1.0 << 4.0 << "1" << "+4" << 1.0 << -1.0 << "-1x";
    QTest::newRow("plus before a") << int(AverageConstantFirst) << 2.0 << 3.0 << 4.0 << -20.0 << "+3" << "-20" << 4.0 << 2.0 << "+2x";
    QTest::newRow("positive c stays plain") << int(AverageConstantFirst) << 2.0 << -3.0 << 5.0 << 7.0 << "-3" << "7" << 5.0 << -5.0 << "-5x";
    QTest::newRow("factor 12") << int(AverageConstantFirst) << 2.0 << 5.0 << 12.0 << 2.0 << "+5" << "2" << 12.0 << -1.0 << "-1x";
}

void LevelSumsTest::twoSidedFields()
{
    QFETCH(int, builder);
    QFETCH(double, x);
    QFETCH(double, a);
    QFETCH(double, b1);
    QFETCH(double, c);
    QFETCH(QString, as1);
    QFETCH(QString, cs1);
    QFETCH(double, newB1);
    QFETCH(double, b2);
    QFETCH(QString, bs2);

    SumRecord q = numbers(x, a, b1, c);
    build(q, builder, false);
    QCOMPARE(q.As1, as1);
    QCOMPARE(q.Cs1, cs1);
    QCOMPARE(q.Bs1, plb::numberText(b1));
    QCOMPARE(q.B1, newB1);
    QCOMPARE(q.B2, b2);
    QCOMPARE(q.Bs2, bs2);
    // Bs2 must appear verbatim inside the question text.
    QVERIFY2(q.Eq1.contains(bs2), qPrintable(q.Eq1));
}

void LevelSumsTest::checkerSolves_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("solution");
    // The checker accepts en dashes and true minus signs, doubled blanks, brackets on either side,
    // division by a number, and decimals. It reports exact fractions such as 3/2 and 2/3.
    QTest::newRow("shown, en dash") << "5 – x = 2" << "x = 3";
    QTest::newRow("shown ≥ with negative side") << "x – 4 ≥ –6" << "x ≥ -2";
    QTest::newRow("shown bracket first") << "3(x – 5) – 4x + 7 = –10" << "x = 2";
    QTest::newRow("shown double blanks") << "–16 + 3x  =  –5x" << "x = 2";
    QTest::newRow("shown bracket on the right") << "2 + 5x = 12(3 – x)" << "x = 2";
    QTest::newRow("raw, mirrored") << "7 -3x < 1" << "x > 2";
    QTest::newRow("raw, negative factor") << "-20 +3x > -2(3 +2x)" << "x > 2";
    QTest::newRow("raw 1x") << "1x +2 < 4(3x -5)" << "x > 2";
    QTest::newRow("true minus sign") << "2x − 1 = 5" << "x = 3";
    QTest::newRow("over a number") << "x/3 + 1 = 2" << "x = 3";
    QTest::newRow("bracket over a number") << "2(x + 1)/3 = 4" << "x = 5";
    QTest::newRow("decimal") << "0.5x + 1.25 ≤ 2" << "x ≤ 3/2";
    QTest::newRow("fractional answer") << "3x = 2" << "x = 2/3";
    // When the x terms cancel, the result is "all" or "none", for inequalities as well as
    // equations.
    QTest::newRow("identity") << "2x + 1 = 2(x + 0.5)" << "all";
    QTest::newRow("contradiction") << "2x + 1 = 2x + 3" << "none";
    QTest::newRow("always less") << "2x + 1 < 2x + 3" << "all";
    QTest::newRow("never greater") << "2x + 1 ≥ 2x + 3" << "none";
}

void LevelSumsTest::checkerSolves()
{
    QFETCH(QString, text);
    QFETCH(QString, solution);
    QString error;
    const auto s = plbtest::solveQuestion(text, &error);
    QVERIFY2(s, qPrintable(error));
    QCOMPARE(s->toString(), solution);
}

void LevelSumsTest::checkerRefuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("number and x apart") << "3 x = 1";
    QTest::newRow("two signs") << "3x +-2 = 1";
    QTest::newRow("sign without term") << "3x + = 2";
    QTest::newRow("no relation") << "3x + 2";
    QTest::newRow("two relations") << "3x = 1 = 2";
    QTest::newRow("open bracket") << "2(x + 1 = 2";
    QTest::newRow("not linear") << "x(x + 1) = 2";
    QTest::newRow("divided by x") << "3/x = 1";
    QTest::newRow("stray letter") << "3y = 1";
    QTest::newRow("empty side") << "3x = ";
}

void LevelSumsTest::checkerRefuses()
{
    QFETCH(QString, text);
    // Without an error pointer, a refused text must still yield no result.
    QVERIFY(!plbtest::solveQuestion(text));
}

// Uniform draws that land on chosen whole numbers: value v of 1 to span + 1 comes from
// (v - 1) / span; a sign draw below 0.5 makes the number negative.
static double drawFor(int v, int span) { return (v - 1) / double(span); }
// For example, drawFor(3, 11) = 2/11 lands on 3 in a 1 to 12 draw. signFor returns 0.25 or 0.75,
// both away from the 0.5 boundary.
static double signFor(double v) { return v < 0 ? 0.25 : 0.75; }

void LevelSumsTest::easyMakerDraws_data()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("eq1");
    QTest::addColumn<double>("ans1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");

    // The Easy maker draws in this order: answer size and sign, a size, B1 size, a sign, B1 sign.
    // Spans 19 and 11 give the ranges 1 to 20 and 1 to 12.
    QTest::newRow("plain") << QList<double>{drawFor(2, 19), 0.5, drawFor(3, 11), drawFor(7, 11), 0.5, 0.5}
                           << "3x +7 =13" << 2.0 << 3.0 << 7.0;
    QTest::newRow("negative x and a") << QList<double>{drawFor(2, 19), 0.49, drawFor(3, 11), drawFor(7, 11), 0.49, 0.9}
                                      << "7 -3x =13" << -2.0 << -3.0 << 7.0;
    // x is 1, a is 6 and B1 is −9. 9 shares 3 with 6 and 10 shares 2, so B1 becomes −11, as
    // coprimeConstant does: 6 − 11 = −5.
    QTest::newRow("common factor") << QList<double>{0.0, 0.7, drawFor(6, 11), drawFor(9, 11), 0.7, 0.2}
                                   << "6x -11 =-5" << 1.0 << 6.0 << -11.0;
    // 0.999 gives 20 and 12, while 0.0 gives 1: 12·20 + 1 = 241.
    QTest::newRow("ends of the ranges") << QList<double>{0.999, 0.7, 0.999, 0.0, 0.7, 0.7}
                                        << "12x +1 =241" << 20.0 << 12.0 << 1.0;
    // 0.5/19 sits half a step past 1 and rounds up to 2. 0.5/11 − 1e-9 stays just under the half
    // step and gives 1.
    QTest::newRow("halves round up") << QList<double>{0.5 / 19, 0.7, 0.5 / 11, 0.5 / 11 - 1e-9, 0.7, 0.7}
                                     << "2x +1 =5" << 2.0 << 2.0 << 1.0;
    // a −3 and B1 −7 with x 2 give c −13, all negative, so a is turned positive as in the worked
    // rows.
    QTest::newRow("all negative turns a") << QList<double>{drawFor(2, 19), 0.9, drawFor(3, 11), drawFor(7, 11), 0.1, 0.1}
                                          << "3x -7 =-1" << 2.0 << 3.0 << -7.0;
}

void LevelSumsTest::easyMakerDraws()
{
    QFETCH(QList<double>, draws);
    QFETCH(QString, eq1);
    QFETCH(double, ans1);
    QFETCH(double, a1);
    QFETCH(double, b1);

    Module1 m;
    plbtest::ScriptedRandom random;
    PlainPracticeOptions options;
    random.uniforms.assign(draws.begin(), draws.end());
    m.random = &random;
    m.options = &options;
    m.N = 3;
    plb::Level1Sums(m);
    // The draw count must be exact, only form 1 may come out, and record 2 must stay untouched.
    QVERIFY(random.exhausted());
    QCOMPARE(m.w, 1);
    const SumRecord& q = m.rec(3);
    QCOMPARE(q.Eq1, eq1);
    QCOMPARE(q.Ans1, ans1);
    QCOMPARE(q.A1, a1);
    QCOMPARE(q.B1, b1);
    QVERIFY(m.rec(2).Eq1.isEmpty());
}

void LevelSumsTest::averageMakerPicksTheBandByTheLastDraw_data()
{
    QTest::addColumn<double>("band");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("eq1");
    QTest::addColumn<QString>("sd2");
    QTest::addColumn<int>("w");
    // x = 2, a = 3, B1 = 5, c = -16 drawn; only the band draw differs.
    QTest::newRow("0 is the Easy shape") << 0.0 << "" << "3x +5 =11" << Untouched << 1;
    QTest::newRow("below 0.2 ≥") << 0.1999 << "≥" << "3x +5 ≥ 11" << "≥" << 1;
    QTest::newRow("0.2 puts x first") << 0.2 << "" << "3x -16 = -5x" << Untouched << 2;
    QTest::newRow("below 0.6 >") << 0.5999 << ">" << "3x -16 > -5x" << ">" << 2;
    QTest::newRow("0.6 puts c first") << 0.6 << "" << "-16 +3x  = -5x" << Untouched << 3;
    QTest::newRow("near 1 ≤") << 0.9999 << "≤" << "-16 +3x  ≤ -5x" << "≤" << 3;
}

void LevelSumsTest::averageMakerPicksTheBandByTheLastDraw()
{
    QFETCH(double, band);
    QFETCH(QString, relation);
    QFETCH(QString, eq1);
    QFETCH(QString, sd2);
    QFETCH(int, w);

    Module1 m;
    plbtest::ScriptedRandom random;
    PlainPracticeOptions options;
    options.kind = relation.isEmpty() ? 0 : 1;
    // The nine draws in order: x size and sign, a size, B1 size, c size and sign, a sign, B1 sign,
    // band.
    random.uniforms = {drawFor(2, 19), signFor(2), drawFor(3, 11), drawFor(5, 11),
                       drawFor(16, 19), signFor(-16), signFor(3), signFor(5), band};
    m.random = &random;
    m.options = &options;
    m.N = 200;
    m.rec(200).sd1 = relation;
    m.rec(200).sd2 = Untouched;
    plb::Level2Sums(m);
    QVERIFY(random.exhausted());
    const SumRecord& q = m.rec(200);
    QCOMPARE(m.w, w);
    QCOMPARE(q.Eq1, eq1);
    QCOMPARE(q.sd2, sd2);
    QCOMPARE(q.Ans1, 2.0);
    // C1 and Cs1 hold −16 in every band, including the Easy shape that leaves c out of Eq1.
    QCOMPARE(q.C1, -16.0);
    QCOMPARE(q.Cs1.toInt(), -16);
}

void LevelSumsTest::averageSignDrawsAreTold_data()
{
    QTest::addColumn<double>("aSign");
    QTest::addColumn<double>("bSign");
    QTest::addColumn<QString>("eq1");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    // x = 2, a = 3, B1 = 5, c = -16 drawn, the low band; the first sign draw is a's, the second b's.
    QTest::newRow("a negative, b positive") << signFor(-3) << signFor(5) << "5 -3x =-1" << -3.0 << 5.0;
    QTest::newRow("a positive, b negative") << signFor(3) << signFor(-5) << "3x -5 =1" << 3.0 << -5.0;
}

void LevelSumsTest::averageSignDrawsAreTold()
{
    QFETCH(double, aSign);
    QFETCH(double, bSign);
    Module1 m;
    plbtest::ScriptedRandom random;
    PlainPracticeOptions options;
    random.uniforms = {drawFor(2, 19), signFor(2), drawFor(3, 11), drawFor(5, 11),
                       drawFor(16, 19), signFor(-16), aSign, bSign, 0.0};
    m.random = &random;
    m.options = &options;
    m.N = 1;
    plb::Level2Sums(m);
    QVERIFY(random.exhausted());
    const SumRecord& q = m.rec(1);
    // QTEST compares each value with the current row's column of the same name.
    QTEST(q.Eq1, "eq1");
    QTEST(q.A1, "a1");
    QTEST(q.B1, "b1");
}

namespace {
// A record with every field set to a value no maker writes.
SumRecord marked()
{
    SumRecord q;
    q.QN = 77;
    q.Eq = QStringLiteral("eq?");
    q.Eq1 = QStringLiteral("eq1?");
    q.Ans1 = q.A1 = q.A2 = q.B1 = q.B2 = q.C1 = q.C2 = q.Ans2 = 999.5;
    q.sd2 = QStringLiteral("sd2?");
    for (QString* t : {&q.Af1, &q.Af2, &q.Bf1, &q.Bf2, &q.Cf1, &q.Cf2, &q.dp1str, &q.dp2str, &q.Y1a, &q.r2,
                       &q.Indicator, &q.As1, &q.As2, &q.Bs1, &q.Bs2, &q.Cs1, &q.Cs2, &q.Bs, &q.Cs, &q.Csa})
        *t = QStringLiteral("?");
    q.Dist1 = q.Dist2 = q.dp1 = q.dp2 = q.Fourth = q.C = q.Ca = 77;
    return q;
}

// The fields in which two records differ, by name.
QSet<QString> differences(const SumRecord& a, const SumRecord& b)
{
    QSet<QString> out;
// Each listed field whose values differ adds its own name to the set. sd1 is compared too, so
// callers clear it first.
#define PLB_FIELD(f) if (!(a.f == b.f)) out.insert(QStringLiteral(#f));
    PLB_FIELD(QN) PLB_FIELD(Eq1) PLB_FIELD(Eq) PLB_FIELD(Ans1) PLB_FIELD(sd1) PLB_FIELD(sd2)
    PLB_FIELD(Af1) PLB_FIELD(Af2) PLB_FIELD(Bf1) PLB_FIELD(Bf2) PLB_FIELD(Cf1) PLB_FIELD(Cf2)
    PLB_FIELD(Dist1) PLB_FIELD(Dist2) PLB_FIELD(dp1str) PLB_FIELD(dp2str) PLB_FIELD(dp1) PLB_FIELD(dp2)
    PLB_FIELD(Fourth) PLB_FIELD(Y1a) PLB_FIELD(r2) PLB_FIELD(Indicator)
    PLB_FIELD(A1) PLB_FIELD(A2) PLB_FIELD(B1) PLB_FIELD(B2) PLB_FIELD(C1) PLB_FIELD(C2) PLB_FIELD(Ans2)
    PLB_FIELD(As1) PLB_FIELD(As2) PLB_FIELD(Bs1) PLB_FIELD(Bs2) PLB_FIELD(Cs1) PLB_FIELD(Cs2)
    PLB_FIELD(Bs) PLB_FIELD(Cs) PLB_FIELD(Csa) PLB_FIELD(C) PLB_FIELD(Ca)
#undef PLB_FIELD
    return out;
}
} // namespace

void LevelSumsTest::makersLeaveTheOtherFieldsAlone_data()
{
    QTest::addColumn<bool>("average");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QStringList>("written");
    const QStringList easy{"Ans1", "A1", "B1", "As1", "Bs1", "Eq1"};
    // The Average maker writes the Easy fields plus C1, Cs1, B2 and Bs2, and inequalities add sd2.
    // Neither maker may write Eq.
    const QStringList average = easy + QStringList{"C1", "Cs1", "B2", "Bs2"};
    QTest::newRow("easy equation") << false << "" << easy;
    QTest::newRow("easy inequality") << false << "<" << easy + QStringList{"sd2"};
    QTest::newRow("average equation") << true << "" << average;
    QTest::newRow("average inequality") << true << "≥" << average + QStringList{"sd2"};
}

void LevelSumsTest::makersLeaveTheOtherFieldsAlone()
{
    QFETCH(bool, average);
    QFETCH(QString, relation);
    QFETCH(QStringList, written);
    const QSet<QString> allowed(written.begin(), written.end());
    Module1 m;
    plbtest::SeededRandom random(4242);
    PlainPracticeOptions options;
    options.kind = relation.isEmpty() ? 0 : 1;
    m.random = &random;
    m.options = &options;
    m.N = 2;
    for (int i = 0; i < 500; ++i) {
        for (int n = 1; n <= 3; ++n) {
            // Each round resets records 1 to 3 so that one round's writes are judged alone.
            m.rec(n) = marked();
            m.rec(n).sd1 = relation;
        }
        if (average)
            plb::Level2Sums(m);
        else
            plb::Level1Sums(m);
        // Compares a copy of record 2 with sd1 cleared, because the test set sd1 itself.
        const QSet<QString> changed = differences(marked(), [&] { SumRecord q = m.rec(2); q.sd1.clear(); return q; }());
        QVERIFY2(changed.contains(QStringLiteral("Eq1")), "no question written");
        const QSet<QString> stray = changed - allowed;
        QVERIFY2(stray.isEmpty(), qPrintable(QStringList(stray.values()).join(QLatin1String(", ")) + " in " + m.rec(2).Eq1));
        // The neighbouring records must match marked() in every field.
        for (int n : {1, 3}) {
            SumRecord other = m.rec(n);
            other.sd1.clear();
            QVERIFY(differences(marked(), other).isEmpty());
        }
    }
}

void LevelSumsTest::madeQuestionsAreSound_data()
{
    QTest::addColumn<bool>("average");
    QTest::addColumn<QString>("relation");
    for (bool average : {false, true}) {
        for (const char* relation : {"", "<", ">", "≤", "≥"}) {
            QTest::addRow("%s %s", average ? "average" : "easy", *relation ? relation : "equation")
                << average << QString::fromUtf8(relation);
        }
    }
}

void LevelSumsTest::madeQuestionsAreSound()
{
    QFETCH(bool, average);
    QFETCH(QString, relation);
    // The seed is offset by the level and by the relation's first character, so each row draws its
    // own stream.
    MakerFixture f(20240 + (average ? 7 : 0) + unsigned(relation.isEmpty() ? 0 : relation[0].unicode()), relation);
    QSet<int> forms;
    for (int i = 0; i < 4000; ++i) {
        const SumRecord& q = f.make(average, relation);
        const QString fault = faultOf(q, f.m.w, average, !relation.isEmpty());
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(" in «") + q.Eq1 + QStringLiteral("»")));
        forms.insert(f.m.w);
    }
    // every form the maker has comes up
    const QSet<int> expectedForms = average ? QSet<int>{1, 2, 3, 4} : QSet<int>{1};
    QCOMPARE(forms, expectedForms);
}

void LevelSumsTest::manyDistinctQuestions_data()
{
    madeQuestionsAreSound_data();
}

// The question flow makes a question again until it differs from the earlier ones of the run, up
// to 200; each maker must be able to make far more distinct shown texts than that, with the
// relation fixed as it is for the remakes of one question.
void LevelSumsTest::manyDistinctQuestions()
{
    QFETCH(bool, average);
    QFETCH(QString, relation);
    // Every row uses the same seed, 99.
    MakerFixture f(99, relation);
    QSet<QString> texts;
    for (int i = 0; i < 20000; ++i)
        texts.insert(plb::tidiedQuestion(f.make(average, relation).Eq1));
    qInfo("%s %s: %lld distinct shown texts in 20000 questions", average ? "Level2Sums" : "Level1Sums",
          relation.isEmpty() ? "equations" : qPrintable(relation), static_cast<long long>(texts.size()));
    QVERIFY(texts.size() > 2000);
}

// QTEST_APPLESS_MAIN builds no application object, since nothing in this file measures fonts.
QTEST_APPLESS_MAIN(LevelSumsTest)
#include "test_level_sums.moc"
