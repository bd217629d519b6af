// The Challenging maker: the set-up's numbers, the kind chooser and its shares, each form's
// worked questions, the fraction branch's choices, the order of the draws, and many seeded
// questions read back by the exact checker.

#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <numeric>

#include "core/module1.h"
#include "doubles.h"
#include "equationchecker.h"
#include "platform/numbertext.h"
#include "rules/practice/challengingsums.h"
#include "rules/practice/questionflow.h"

using plb::ChallengingFamily;
using plb::FractionMaker;
using plbtest::Rational;
using plbtest::SolutionSet;

namespace {

// Checks the Challenging question maker step by step. setUpChallenging turns drawn numbers into a
// record's coefficients and texts, chooseKind draws a kind number b, and challengingFamily maps b
// to one of five question forms. Each form's builder writes the raw text Eq1, the value Ans2 and,
// for inequalities, the answer's relation sd2. Builders are tested alone on records from drawn,
// then through scripted draws that fix each draw's use, then in bulk through seeded draws whose
// questions the exact checker solves. Untouched is put in sd2 before a builder runs, so a check
// can tell whether an equation wrote it.
const QString Untouched = QStringLiteral("?");

// A record as the set-up leaves it for the given numbers, with its texts.
SumRecord drawn(double ans, int a1, int b1, int b2, int a2, int c1, int c2, const QString& sd1 = QString())
{
    SumRecord q;
    q.Ans1 = ans;
    q.A1 = a1;
    q.B1 = b1;
    q.B2 = b2;
    q.A2 = a2;
    q.C1 = c1;
    q.C2 = c2;
    q.As1 = plb::numberText(a1);
    q.As2 = plb::numberText(a2);
    q.Bs1 = plb::numberText(b1);
    q.Bs2 = (b2 > 0 ? QStringLiteral("+") : QString()) + plb::numberText(b2);
    q.Cs1 = plb::numberText(c1);
    q.Cs2 = (c2 > 0 ? QStringLiteral("+") : QString()) + plb::numberText(c2);
    q.sd1 = sd1;
    q.sd2 = Untouched;
    return q;
}

// kind 1 selects inequalities; each character of ticked is a type-box number.
PlainPracticeOptions optionsFor(const QString& ticked, bool inequality)
{
    PlainPracticeOptions o;
    o.kind = inequality ? 1 : 0;
    for (const QChar c : ticked)
        o.ticked[c.digitValue()] = true;
    return o;
}

// The checker's verdict on a one-line question: empty when its text, raw and tidied, has exactly
// the stored answer (for an inequality, exactly the solutions x sd2 Ans1).
QString solvingFault(const SumRecord& q, bool inequality)
{
    // Both the raw Eq1 and its tidied display must parse and give the same solution set, so the
    // tidy may change spacing and signs but never the meaning.
    QString error;
    const auto raw = plbtest::solveQuestion(q.Eq1, &error);
    if (!raw)
        return QStringLiteral("raw text unreadable: ") + error;
    const QString shown = plb::tidiedQuestion(q.Eq1);
    const auto tidied = plbtest::solveQuestion(shown, &error);
    if (!tidied)
        return QStringLiteral("shown text unreadable: ") + error;
    if (tidied->toString() != raw->toString())
        return QStringLiteral("the tidy changed the solution to ") + tidied->toString();
    // Ans1 is turned into a rational and compared with the exact solution, so a near miss from
    // floating point fails.
    const Rational x = Rational::fromDouble(q.Ans1);
    if (!inequality) {
        if (raw->kind != SolutionSet::Single || raw->value != x)
            return QStringLiteral("solves to ") + raw->toString();
        // An equation's builder must leave sd2 alone; only inequalities store the answer's
        // relation there.
        if (q.sd2 != Untouched)
            return QStringLiteral("an equation wrote sd2");
    } else if (raw->kind != SolutionSet::Ray || raw->value != x || raw->relation != q.sd2) {
        return QStringLiteral("solves to %1, stored x %2 %3").arg(raw->toString(), q.sd2, plb::numberText(q.Ans1));
    }
    return QString();
}

// Matches a shown minus zero: an en dash, then 0 with no separator or digit after it, so "–0.5"
// and "–05" don't match. Tidied text uses the en dash for minus, as the shown columns below have
// it.
const QRegularExpression NegativeZero(QStringLiteral("–0(?![.,\\d])"));
// A coefficient 1 that the tidy should have dropped; only "= 1x" of the practice window's
// right-terms form keeps it.
const QRegularExpression UnitCoefficient(QStringLiteral("(^|[(–+]|(?<!=) )1x"));

} // namespace

class ChallengingSumsTest : public QObject {
    Q_OBJECT
private slots:
    void setUp_data();
    void setUp();
    void commonFactorsAreRemoved();
    void xNeverCancels();
    void kindChooser_data();
    void kindChooser();
    void families_data();
    void families();
    void kindShares_data();
    void kindShares();
    void singleBracketForms_data();
    void singleBracketForms();
    void bracketPairForms_data();
    void bracketPairForms();
    void decimalForms_data();
    void decimalForms();
    void fractionAnswer_data();
    void fractionAnswer();
    void fractionCoefficients();
    void fractionMakers_data();
    void fractionMakers();
    void drawsComeInOrder();
    void manyQuestionsSolveToTheirAnswers_data();
    void manyQuestionsSolveToTheirAnswers();
};

// Each row gives the answer's whole, negative and band draws and the six signed coefficients, and
// expects the answer, then the texts in As1 As2 Bs1 Bs2 Cs1 Cs2 order, not the draw order A1 A2 B1
// B2 C1 C2. A band of 0.2 or 0.5 keeps the whole number; smaller bands take off 0.4 to 0.8, with
// negative giving the mirror, so whole 7 with band 0.05 gives 6.3, or –7.7 when negative.
void ChallengingSumsTest::setUp_data()
{
    QTest::addColumn<int>("whole");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<double>("band");
    QTest::addColumn<QList<int>>("coefficients");   // A1, A2, B1, B2, C1, C2 as drawn, signed
    QTest::addColumn<QString>("expected");          // Ans1 | As1 As2 Bs1 Bs2 Cs1 Cs2

    const QList<int> plain{3, 3, 1, 4, 1, 4};
    QTest::newRow("whole answer") << 7 << false << 0.2 << plain << "7 | 3 3 1 +4 1 +4";
    QTest::newRow("-7 less 0.7") << 7 << true << 0.05 << plain << "-7.7 | 3 3 1 +4 1 +4";
    QTest::newRow("7 less 0.7") << 7 << false << 0.05 << plain << "6.3 | 3 3 1 +4 1 +4";
    QTest::newRow("1 less 0.7 is exactly 0.3") << 1 << false << 0.079 << plain << "0.3 | 3 3 1 +4 1 +4";
    QTest::newRow("1 less 0.8, the smallest") << 1 << false << 0.08 << plain << "0.2 | 3 3 1 +4 1 +4";
    QTest::newRow("-30 less 0.8, the largest") << 30 << true << 0.1 << plain << "-30.8 | 3 3 1 +4 1 +4";
    QTest::newRow("less 0.5") << 4 << false << 0.0 << plain << "3.5 | 3 3 1 +4 1 +4";
    QTest::newRow("less 0.6") << 4 << false << 0.12 << plain << "3.4 | 3 3 1 +4 1 +4";
    QTest::newRow("less 0.4") << 4 << true << 0.1999 << plain << "-4.4 | 3 3 1 +4 1 +4";
    // B2 rises until it shares no factor with B1: B1 2 and B2 8 give 9, while B1 1 leaves 8. C2 is
    // treated the same against C1.
    QTest::newRow("B 2, 8 becomes 9; signs") << 2 << false << 0.5 << QList<int>{2, -3, 2, -8, 1, -4}
                                              << "2 | 2 -3 2 -9 1 -4";
    QTest::newRow("B 3, 6 becomes 7") << 2 << false << 0.5 << QList<int>{2, 3, 3, 6, 1, 1} << "2 | 2 3 3 +7 1 +1";
    QTest::newRow("B 5, 5 becomes 6") << 2 << false << 0.5 << QList<int>{2, 3, 5, 5, 1, 1} << "2 | 2 3 5 +6 1 +1";
    QTest::newRow("B 1, 8 stays") << 2 << false << 0.5 << QList<int>{2, 3, 1, 8, 1, 1} << "2 | 2 3 1 +8 1 +1";
    QTest::newRow("C 4, 8 becomes 9, both negative") << 2 << false << 0.5 << QList<int>{2, 3, 1, 1, -4, -8}
                                                      << "2 | 2 3 1 +1 -4 -9";
    // The guards keep x from cancelling. Here A1·B1 = 2·2 = 4 equals –C1, so C1 turns to 4. In the
    // next row A1·B1 = 6 equals –(A2·C1) = –(–3·2), so C1 turns to –2.
    QTest::newRow("guard: A1 B1 = -C1") << 2 << false << 0.5 << QList<int>{2, 3, 2, 1, -4, 1} << "2 | 2 3 2 +1 4 +1";
    QTest::newRow("guard: A1 B1 = -(A2 C1)") << 2 << false << 0.5 << QList<int>{3, -3, 2, 1, 2, 1}
                                              << "2 | 3 -3 2 +1 -2 +1";
}

void ChallengingSumsTest::setUp()
{
    QFETCH(int, whole);
    QFETCH(bool, negative);
    QFETCH(double, band);
    QFETCH(QList<int>, coefficients);
    QFETCH(QString, expected);

    plb::SetUpDraws d;
    d.whole = whole;
    d.negative = negative;
    d.band = band;
    d.A1 = coefficients[0];
    // The set-up takes magnitudes with separate sign flags for A2, B2, C1 and C2; A1 and B1 go in
    // as drawn.
    d.A2 = std::abs(coefficients[1]);
    d.A2negative = coefficients[1] < 0;
    d.B1 = coefficients[2];
    d.B2 = std::abs(coefficients[3]);
    d.B2negative = coefficients[3] < 0;
    d.C1 = std::abs(coefficients[4]);
    d.C1negative = coefficients[4] < 0;
    d.C2 = std::abs(coefficients[5]);
    d.C2negative = coefficients[5] < 0;
    SumRecord q;
    plb::setUpChallenging(q, d);
    const QString got = QStringLiteral("%1 | %2 %3 %4 %5 %6 %7")
                            .arg(plb::numberText(q.Ans1), q.As1, q.As2, q.Bs1, q.Bs2, q.Cs1, q.Cs2);
    QCOMPARE(got, expected);
}

void ChallengingSumsTest::commonFactorsAreRemoved()
{
    // For numerators 1..5 and values 1..8 the result must be coprime to p, at most 9 and at most
    // one above q; a q already coprime comes back unchanged.
    for (int p = 1; p <= 5; ++p) {
        for (int q = 1; q <= 8; ++q) {
            const int raised = plb::withoutCommonFactor(p, q);
            QVERIFY2(std::gcd(p, raised) == 1 && raised <= 9 && raised - q <= 1,
                     qPrintable(QStringLiteral("%1, %2 gave %3").arg(p).arg(q).arg(raised)));
            if (std::gcd(p, q) == 1)
                QCOMPARE(raised, q);
        }
    }
}

void ChallengingSumsTest::xNeverCancels()
{
    // Every sign and size the set-up can draw: neither A1·B1 + C1 nor A1·B1 + A2·C1 is 0.
    for (int a1 = 2; a1 <= 6; ++a1)
        for (int a2 = -6; a2 <= 6; ++a2)
            for (int b1 = 1; b1 <= 5; ++b1)
                for (int c1 = -5; c1 <= 5; ++c1) {
                    // A2 below 2 in size and C1 of 0 are skipped, so the loops cover A2 in ±2..6
                    // and C1 in ±1..5.
                    if (std::abs(a2) < 2 || c1 == 0)
                        continue;
                    plb::SetUpDraws d;
                    d.A1 = a1;
                    d.A2 = std::abs(a2);
                    d.A2negative = a2 < 0;
                    d.B1 = b1;
                    d.C1 = std::abs(c1);
                    d.C1negative = c1 < 0;
                    SumRecord q;
                    plb::setUpChallenging(q, d);
                    QVERIFY(q.A1 * q.B1 + q.C1 != 0);
                    QVERIFY(q.A1 * q.B1 + q.A2 * q.C1 != 0);
                    // A guard may turn C1's sign but never change its size.
                    QVERIFY(std::abs(q.C1) == std::abs(c1));
                }
}

void ChallengingSumsTest::kindChooser_data()
{
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<bool>("inequality");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("b");

    QTest::newRow("integers only, equations") << "23" << false << 0.5 << 24.5;
    QTest::newRow("integers only, inequalities") << "23" << true << 0.5 << 39.5;
    QTest::newRow("integers only wins over 2 and 3 alone") << "23" << false << 0.99 << 48.51;
    QTest::newRow("no decimals, equations, below the fold") << "2" << false << 0.4 << 39.6;
    QTest::newRow("no decimals, equations, folded") << "2" << false << 0.6 << 39.4;
    QTest::newRow("no decimals, equations, fractions") << "2" << false << 0.8 << 79.2;
    QTest::newRow("no decimals, inequalities, folded") << "2" << true << 0.5 << 44.5;
    QTest::newRow("no fractions, equations") << "3" << false << 0.99 << 68.31;
    QTest::newRow("no fractions, inequalities") << "3" << true << 0.99 << 68.61;
    QTest::newRow("all with fractions, no draw") << "4" << false << -1.0 << 70.0;
    QTest::newRow("all with fractions, inequalities") << "4" << true << -1.0 << 70.0;
    QTest::newRow("decimals or fractions") << "5" << true << 0.0 << 50.0;
    QTest::newRow("all types, equations") << "" << false << 0.5 << 49.5;
    QTest::newRow("all types, inequalities") << "" << true << 0.0 << 30.0;
    QTest::newRow("box 1 has no effect") << "1" << true << 0.5 << 64.5;
}

void ChallengingSumsTest::kindChooser()
{
    QFETCH(QString, ticked);
    QFETCH(bool, inequality);
    QFETCH(double, r);
    QFETCH(double, b);
    plbtest::ScriptedRandom random;
    if (r >= 0)
        random.uniforms = {r};
    const double got = plb::chooseKind(optionsFor(ticked, inequality), random);
    QVERIFY2(std::fabs(got - b) < 1e-9, qPrintable(QString::number(got)));
    // Every scripted draw must have been used.
    QVERIFY(random.exhausted());
}

// b from 0 up to 15 gives left terms, 15 to 30 right terms, 30 to 50 a bracket pair, 50 to 70
// decimal coefficients, and 70 upward fractions; each bound belongs to the family above it.
void ChallengingSumsTest::families_data()
{
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("family");
    QTest::newRow("0") << 0.0 << int(ChallengingFamily::LeftTerms);
    QTest::newRow("just below 15") << 14.9999 << int(ChallengingFamily::LeftTerms);
    QTest::newRow("15") << 15.0 << int(ChallengingFamily::RightTerms);
    QTest::newRow("30") << 30.0 << int(ChallengingFamily::BracketPair);
    QTest::newRow("just below 50") << 49.9999 << int(ChallengingFamily::BracketPair);
    QTest::newRow("50") << 50.0 << int(ChallengingFamily::DecimalCoefficients);
    QTest::newRow("just below 70") << 69.9999 << int(ChallengingFamily::DecimalCoefficients);
    QTest::newRow("70") << 70.0 << int(ChallengingFamily::Fractions);
    QTest::newRow("98.9") << 98.9 << int(ChallengingFamily::Fractions);
}

void ChallengingSumsTest::families()
{
    QFETCH(double, b);
    QFETCH(int, family);
    QCOMPARE(int(plb::challengingFamily(b)), family);
}

// Expected shares of the five families, in the order of challengingFamily's values. They follow
// from the kind ranges: b = 49·r over boxes 2 and 3 gives 15/49 left terms, 15/49 right terms and
// 19/49 brackets.
void ChallengingSumsTest::kindShares_data()
{
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<bool>("inequality");
    QTest::addColumn<QList<double>>("shares");   // left terms, right terms, brackets, decimals, fractions

    QTest::newRow("integers only, equations") << "23" << false << QList<double>{15. / 49, 15. / 49, 19. / 49, 0, 0};
    QTest::newRow("integers only, inequalities") << "23" << true << QList<double>{0, 0, 1, 0, 0};
    QTest::newRow("no decimals, equations") << "2" << false << QList<double>{15. / 99, 15. / 99, 40. / 99, 0, 29. / 99};
    QTest::newRow("no decimals, inequalities") << "2" << true << QList<double>{0, 0, 40. / 69, 0, 29. / 69};
    QTest::newRow("no fractions, equations") << "3" << false << QList<double>{15. / 69, 15. / 69, 20. / 69, 19. / 69, 0};
    QTest::newRow("no fractions, inequalities") << "3" << true << QList<double>{0, 0, 20. / 39, 19. / 39, 0};
    QTest::newRow("all with fractions") << "4" << true << QList<double>{0, 0, 0, 0, 1};
    QTest::newRow("decimals or fractions") << "5" << false << QList<double>{0, 0, 0, 20. / 49, 29. / 49};
    QTest::newRow("all types, equations") << "1" << false << QList<double>{15. / 99, 15. / 99, 20. / 99, 20. / 99, 29. / 99};
    QTest::newRow("all types, inequalities") << "1" << true << QList<double>{0, 0, 20. / 69, 20. / 69, 29. / 69};
}

void ChallengingSumsTest::kindShares()
{
    QFETCH(QString, ticked);
    QFETCH(bool, inequality);
    QFETCH(QList<double>, shares);
    const PlainPracticeOptions options = optionsFor(ticked, inequality);
    plbtest::SeededRandom random(7);
    const int draws = 20000;
    double count[5] = {};
    for (int i = 0; i < draws; ++i)
        count[int(plb::challengingFamily(plb::chooseKind(options, random)))] += 1;
    for (int f = 0; f < 5; ++f) {
        const double share = count[f] / draws;
        // Each share must lie within 0.015 of its expected value, and a family must get no draws
        // exactly when its expected share is 0.
        QVERIFY2(std::fabs(share - shares[f]) < 0.015 && (shares[f] == 0) == (count[f] == 0),
                 qPrintable(QStringLiteral("family %1: %2 against %3").arg(f).arg(share).arg(shares[f])));
    }
}

// numbers gives Ans1, A1, B1, B2, C1, C2. Left terms show A1(B1x + B2) + C1x + C2 = Ans2, for
// example 4(2·3 – 5) + 3·3 – 7 = 6. Right terms put –C1x on the right beside D, and the rows fit D
// = Ans2 – C2: –43 + 5 = –38 gives "= –4x – 38", and D = 0 leaves the x term alone.
void ChallengingSumsTest::singleBracketForms_data()
{
    QTest::addColumn<bool>("rightTerms");
    QTest::addColumn<bool>("practice");
    QTest::addColumn<QList<double>>("numbers");   // Ans1, A1, B1, B2, C1, C2
    QTest::addColumn<double>("ans2");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("shown");

    QTest::newRow("left terms") << false << true << QList<double>{3, 4, 2, -5, 3, -7} << 6.0
                                << "4(2x -5) +3x -7 =6" << "4(2x – 5) + 3x – 7 = 6";
    QTest::newRow("left terms, decimal answer, B1 = 1") << false << true << QList<double>{2.5, 3, 1, 4, -2, 5} << 19.5
                                                       << "3(1x +4) -2x +5 =19.5" << "3(x + 4) – 2x + 5 = 19.5";
    QTest::newRow("left terms, C1 = 1") << false << true << QList<double>{5, 2, 3, -1, 1, -8} << 25.0
                                        << "2(3x -1) +1x -8 =25" << "2(3x – 1) + x – 8 = 25";
    QTest::newRow("left terms, C1 = -1, negative right side") << false << true << QList<double>{-6, 5, 2, 3, -1, 4} << -35.0
                                                              << "5(2x +3) -1x +4 =-35" << "5(2x + 3) – x + 4 = –35";
    QTest::newRow("left terms, decimal right side") << false << false << QList<double>{2.5, 4, 3, -1, -1, 7} << 30.5
                                                   << "4(3x -1) -1x +7 =30.5" << "4(3x – 1) – x + 7 = 30.5";
    QTest::newRow("left terms, exact tenths") << false << true << QList<double>{6.3, 2, 3, 1, -1, 1} << 34.5
                                             << "2(3x +1) -1x +1 =34.5" << "2(3x + 1) – x + 1 = 34.5";
    QTest::newRow("right terms, D < 0") << true << true << QList<double>{-4, 2, 3, 1, 4, -5} << -43.0
                                        << "2(3x +1) =-4x -38" << "2(3x + 1) = –4x – 38";
    QTest::newRow("right terms, D > 0 and C1 > 0") << true << true << QList<double>{4, 2, 3, 1, 4, -5} << 37.0
                                                   << "2(3x +1) =42 -4x" << "2(3x + 1) = 42 – 4x";
    QTest::newRow("right terms, D > 0 and C1 < 0") << true << true << QList<double>{4, 2, 3, 1, -4, -5} << 5.0
                                                   << "2(3x +1) =4x +10" << "2(3x + 1) = 4x + 10";
    QTest::newRow("right terms, D = 0") << true << true << QList<double>{-1, 2, 3, 1, -4, -5} << -5.0
                                        << "2(3x +1) =4x" << "2(3x + 1) = 4x";
    QTest::newRow("right terms, C1 = 1, D > 0") << true << true << QList<double>{4, 2, 3, 1, 1, 3} << 33.0
                                                << "2(3x +1) =30 -1x" << "2(3x + 1) = 30 – x";
    QTest::newRow("right terms, C1 = 1, D < 0") << true << true << QList<double>{-4, 2, 3, 1, 1, 3} << -23.0
                                                << "2(3x +1) =-1x -26" << "2(3x + 1) = –x – 26";
    // In the practice window C1 = –1 keeps its 1 in "= 1x", even after the tidy; the two-player
    // rows below write a bare x.
    QTest::newRow("right terms, C1 = -1 keeps its 1") << true << true << QList<double>{-4, 3, 2, 5, -1, 2} << -3.0
                                                     << "3(2x +5) =1x -5" << "3(2x + 5) = 1x – 5";
    QTest::newRow("two players: C1 = -1 gives x") << true << false << QList<double>{-4, 3, 2, 5, -1, 2} << -3.0
                                                   << "3(2x +5) =x -5" << "3(2x + 5) = x – 5";
    QTest::newRow("two players: x alone") << true << false << QList<double>{-2, 2, 1, 1, -1, 6} << 6.0
                                          << "2(1x +1) =x" << "2(x + 1) = x";
    QTest::newRow("right terms, D < 0, C1 < 0") << true << true << QList<double>{-3, 2, 3, 1, -2, 5} << -5.0
                                                << "2(3x +1) =2x -10" << "2(3x + 1) = 2x – 10";
    QTest::newRow("two players: x term then constant") << true << false << QList<double>{2, 3, 2, 5, -4, 1} << 20.0
                                                       << "3(2x +5) =4x +19" << "3(2x + 5) = 4x + 19";
    QTest::newRow("two players: D < 0") << true << false << QList<double>{-4, 2, 1, -3, 5, 2} << -32.0
                                        << "2(1x -3) =-5x -34" << "2(x – 3) = –5x – 34";
    QTest::newRow("two players: D = 0 with -2x") << true << false << QList<double>{2, 2, 1, -4, 2, 3} << 3.0
                                                 << "2(1x -4) =-2x" << "2(x – 4) = –2x";
}

void ChallengingSumsTest::singleBracketForms()
{
    QFETCH(bool, rightTerms);
    QFETCH(bool, practice);
    QFETCH(QList<double>, numbers);
    QFETCH(double, ans2);
    QFETCH(QString, raw);
    QFETCH(QString, shown);

    // A2 is fixed at 2; none of the expected texts contain it.
    SumRecord q = drawn(numbers[0], int(numbers[1]), int(numbers[2]), int(numbers[3]), 2,
                        int(numbers[4]), int(numbers[5]));
    // Both single-bracket builders return form code 45.
    const int w = rightTerms ? plb::buildRightTermsForm(q, practice) : plb::buildLeftTermsForm(q);
    QCOMPARE(w, 45);
    QCOMPARE(q.Eq1, raw);
    QCOMPARE(plb::tidiedQuestion(q.Eq1), shown);
    QCOMPARE(q.Ans2, ans2);
    QCOMPARE(q.sd2, Untouched);
    const QString fault = solvingFault(q, false);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// numbers gives Ans1, A1, B1, B2, A2, C1, C2; g is the layout draw and sd1 the relation, empty for
// an equation. Form 5 keeps both brackets on the left, and form 55 moves the second bracket to the
// right, where A2 is stored with its sign turned. For an inequality, sd2 flips when x's
// coefficient is negative: 2(x + 3) + 3(5 – 4x) < –39 is –10x + 21 < –39, so x > 6.
void ChallengingSumsTest::bracketPairForms_data()
{
    QTest::addColumn<QList<double>>("numbers");   // Ans1, A1, B1, B2, A2, C1, C2
    QTest::addColumn<double>("g");
    QTest::addColumn<QString>("sd1");
    QTest::addColumn<double>("ans2");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("sd2");
    QTest::addColumn<int>("w");

    const QString eq;
    QTest::newRow("two on the left") << QList<double>{4, 3, 2, 5, 4, 3, -2} << 0.81 << eq << 79.0
                                     << "3(2x +5) +4(3x -2) =79" << "?" << 5;
    QTest::newRow("both negative, constant first") << QList<double>{-3, 2, 3, -4, -5, -1, -6} << 0.9 << "≥" << -71.0
                                                   << "2(3x -4) -5(6 -1x) ≥ -71" << "≥" << 5;
    QTest::newRow("A2 > 0 and a negative right side") << QList<double>{6, 2, 1, 3, 3, -4, 5} << 0.42 << "<" << -39.0
                                                      << "2(1x +3) +3(5 -4x) < -39" << ">" << 5;
    QTest::newRow("the same, g = 0.7") << QList<double>{6, 2, 1, 3, 3, -4, 5} << 0.7 << eq << -39.0
                                       << "2(1x +3) +3(5 -4x) =-39" << "?" << 5;
    QTest::newRow("decimal right side") << QList<double>{2.5, 3, 1, 4, 2, 2, -3} << 0.75 << eq << 23.5
                                        << "3(1x +4) +2(2x -3) =23.5" << "?" << 5;
    QTest::newRow("g = 0.7, A2 < 0: each side") << QList<double>{-3, 2, 3, -4, -5, -1, -6} << 0.7 << eq << -71.0
                                                << "2(3x -4) =5(6 -1x) -71" << "?" << 55;
    QTest::newRow("number first") << QList<double>{3, 2, 3, -4, 3, 2, 1} << 0.5 << eq << 31.0
                                  << "2(3x -4) =31 -3(2x +1)" << "?" << 55;
    QTest::newRow("number first, +A2") << QList<double>{4, 5, 2, 3, -2, 1, 4} << 0.5 << eq << 39.0
                                       << "5(2x +3) =39 +2(1x +4)" << "?" << 55;
    QTest::newRow("bracket first, constant first") << QList<double>{-2, 2, 3, -4, -5, -2, 3} << 0.5 << eq << -55.0
                                                   << "2(3x -4) =5(3 -2x) -55" << "?" << 55;
    QTest::newRow("inequality, number first, constant first") << QList<double>{-2, 2, 1, 5, 4, -3, 2} << 0.5 << "<" << 38.0
                                                              << "2(1x +5) < 38 -4(2 -3x)" << ">" << 55;
    QTest::newRow("inequality, bracket first") << QList<double>{-4, 3, 2, 1, -2, 1, -3} << 0.5 << ">" << -7.0
                                               << "3(2x +1) > 2(1x -3) -7" << ">" << 55;
    QTest::newRow("right side 0 stays") << QList<double>{2, 3, 1, 2, -2, 1, 4} << 0.5 << eq << 0.0
                                        << "3(1x +2) =0 +2(1x +4)" << "?" << 55;
    QTest::newRow("decimal number first") << QList<double>{2.5, 2, 3, -4, 3, 1, 2} << 0.5 << eq << 20.5
                                          << "2(3x -4) =20.5 -3(1x +2)" << "?" << 55;
    QTest::newRow("two players, x-first second bracket") << QList<double>{3, 3, 2, 5, 4, 1, -2} << 0.9 << eq << 37.0
                                                         << "3(2x +5) +4(1x -2) =37" << "?" << 5;
    QTest::newRow("two players, made positive, <") << QList<double>{-2, 2, 3, -1, -5, -2, -3} << 0.9 << "<" << -49.0
                                                   << "2(3x -1) -5(3 -2x) < -49" << "<" << 5;
    QTest::newRow("two players, forced on the left") << QList<double>{-1, 3, 4, -3, 2, -1, 5} << 0.1 << eq << -9.0
                                                     << "3(4x -3) +2(5 -1x) =-9" << "?" << 5;
    QTest::newRow("two players, bracket first, >=") << QList<double>{4, 2, 1, 3, -3, 2, 5} << 0.3 << "≥" << -25.0
                                                    << "2(1x +3) ≥ 3(2x +5) -25" << "≤" << 55;
    QTest::newRow("two players, number first") << QList<double>{5, 4, 1, -2, 2, 3, 1} << 0.5 << eq << 44.0
                                               << "4(1x -2) =44 -2(3x +1)" << "?" << 55;
    QTest::newRow("two players, +A2 constant first") << QList<double>{4, 2, 1, 3, -3, -1, 5} << 0.3 << eq << 11.0
                                                     << "2(1x +3) =11 +3(5 -1x)" << "?" << 55;
    QTest::newRow("two players, decimal") << QList<double>{2.5, 2, 2, 1, 3, 1, 3} << 0.2 << eq << 28.5
                                          << "2(2x +1) =28.5 -3(1x +3)" << "?" << 55;
}

void ChallengingSumsTest::bracketPairForms()
{
    QFETCH(QList<double>, numbers);
    QFETCH(double, g);
    QFETCH(QString, sd1);
    QFETCH(double, ans2);
    QFETCH(QString, raw);
    QFETCH(QString, sd2);
    QFETCH(int, w);

    // Kept so that the A2 check can compare with the drawn value after the builder has stored its
    // own.
    const double drawnA2 = numbers[4];
    SumRecord q = drawn(numbers[0], int(numbers[1]), int(numbers[2]), int(numbers[3]), int(drawnA2),
                        int(numbers[5]), int(numbers[6]), sd1);
    const bool inequality = !sd1.isEmpty();
    QCOMPARE(plb::buildBracketPairForm(q, g, inequality), w);
    QCOMPARE(q.Eq1, raw);
    QCOMPARE(q.Ans2, ans2);
    QCOMPARE(q.sd2, sd2);
    // Form 55 stores A2 with its sign turned, matching the bracket it moved to the right side.
    QCOMPARE(q.A2, w == 55 ? -drawnA2 : drawnA2);
    const QString fault = solvingFault(q, inequality);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// numbers gives Ans1, A1, B1, C1; A1 and B1 reach the builder as tenths with sign flags. In both
// layouts Ans2 = A1·Ans1 + B1 – C1·Ans1, for example 4.5·3 + 2.5 – 2·3 = 10. The both-sides layout
// shows "= Ans2 + C1x"; the left-only layout shows the whole left value instead, 1.5·6.5 + 2.3 =
// 12.05 beside an Ans2 of 5.55.
void ChallengingSumsTest::decimalForms_data()
{
    QTest::addColumn<QList<double>>("numbers");   // Ans1, A1, B1, C1 on entry
    QTest::addColumn<bool>("bothSides");
    QTest::addColumn<QString>("sd1");
    QTest::addColumn<double>("ans2");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("sd2");

    const QString eq;
    QTest::newRow("number then +2x") << QList<double>{3, 4.5, 2.5, 2} << true << eq << 10.0 << "4.5x +2.5 =10 +2x" << "?";
    QTest::newRow(">= mirrored") << QList<double>{-2, 1.5, 4.5, 4} << true << "≥" << 9.5 << "1.5x +4.5 ≥ 9.5 +4x" << "≤";
    QTest::newRow("right side x alone") << QList<double>{2, 3.5, -5, 1} << true << eq << 0.0 << "3.5x -5 =x" << "?";
    QTest::newRow("two decimals") << QList<double>{6.5, 2.5, -3.5, 2} << true << "<" << -0.25 << "2.5x -3.5 < 2x -0.25" << "<";
    QTest::newRow("C1 = -1") << QList<double>{6.5, -2.5, 1.5, -1} << true << eq << -8.25 << "-2.5x +1.5 =-8.25 -x" << "?";
    QTest::newRow("0 stays before -3x") << QList<double>{1, 2.5, -5.5, -3} << true << ">" << 0.0 << "2.5x -5.5 > 0 -3x" << ">";
    // When C1 equals A1 the guard turns C1's sign, here 3 to –3, so x keeps a coefficient.
    QTest::newRow("guard turns C1") << QList<double>{2, 3, 2, 3} << true << eq << 14.0 << "3x +2 =14 -3x" << "?";
    QTest::newRow("left only, 1x") << QList<double>{-3, 1, 2.5, 4} << false << eq << 11.5 << "1x +2.5 =-0.5" << "?";
    QTest::newRow("left only, A1 < 0") << QList<double>{3, -1.5, 6, 2} << false << ">" << -4.5 << "-1.5x +6 > 1.5" << "<";
    QTest::newRow("left only, -1x") << QList<double>{2.5, -1, -4.5, 3} << false << eq << -14.5 << "-1x -4.5 =-7" << "?";
    // Results such as 3.2, –4.3 and 3.66 must come out as those exact decimals in the text.
    QTest::newRow("exact 3.2") << QList<double>{-4, 2.5, 1.2, 3} << true << eq << 3.2 << "2.5x +1.2 =3.2 +3x" << "?";
    QTest::newRow("exact -4.3") << QList<double>{4, 1.5, -2.3, 2} << true << eq << -4.3 << "1.5x -2.3 =2x -4.3" << "?";
    QTest::newRow("exact 3.66") << QList<double>{0.6, 1.1, 1.8, -2} << true << eq << 3.66 << "1.1x +1.8 =3.66 -2x" << "?";
    QTest::newRow("+x") << QList<double>{4, 1.5, 2, 1} << true << eq << 4.0 << "1.5x +2 =4 +x" << "?";
    QTest::newRow("C1 -1 becomes 1") << QList<double>{4, -1, -2.3, -1} << true << eq << -10.3 << "-1x -2.3 =x -10.3" << "?";
    QTest::newRow("-2.5x mirrored") << QList<double>{-4, -2.5, 1.2, 2} << true << "<" << 19.2 << "-2.5x +1.2 < 19.2 +2x" << ">";
    QTest::newRow("-20.8") << QList<double>{-4, 2.5, 1.2, -3} << true << "≥" << -20.8 << "2.5x +1.2 ≥ -20.8 -3x" << "≥";
    QTest::newRow("left only, 12.05") << QList<double>{6.5, 1.5, 2.3, 1} << false << eq << 5.55 << "1.5x +2.3 =12.05" << "?";
    QTest::newRow("left only, 0") << QList<double>{2, 2, -4, 1} << false << eq << -2.0 << "2x -4 =0" << "?";
    QTest::newRow("left only, 2.21") << QList<double>{0.3, -6.3, 4.1, 5} << false << "≤" << 0.71 << "-6.3x +4.1 ≤ 2.21" << "≥";
}

void ChallengingSumsTest::decimalForms()
{
    QFETCH(QList<double>, numbers);
    QFETCH(bool, bothSides);
    QFETCH(QString, sd1);
    QFETCH(double, ans2);
    QFETCH(QString, raw);
    QFETCH(QString, sd2);

    // A1, B1, B2, A2 and C2 get fixed small values; the builder sets A1 from the tenths draw, as
    // the A1 check confirms.
    SumRecord q = drawn(numbers[0], 2, 1, 1, 2, int(numbers[3]), 1, sd1);
    plb::DecimalDraws d;
    // lround(|A1|·10) turns 4.5 into 45 tenths, and the sign travels in its own flag.
    d.A1tenths = int(std::lround(std::fabs(numbers[1]) * 10));
    d.A1negative = numbers[1] < 0;
    d.B1tenths = int(std::lround(std::fabs(numbers[2]) * 10));
    d.B1negative = numbers[2] < 0;
    // A layout of 0.49 gives the both-sides layout and 0.5 the left-only one.
    d.layout = bothSides ? 0.49 : 0.5;
    const bool inequality = !sd1.isEmpty();
    // The decimal builder returns form code 6.
    QCOMPARE(plb::buildDecimalForm(q, d, inequality), 6);
    QCOMPARE(q.Eq1, raw);
    QCOMPARE(q.Ans2, ans2);
    QCOMPARE(q.sd2, sd2);
    QCOMPARE(q.A1, numbers[1]);
    QVERIFY(q.C1 != q.A1);
    const QString fault = solvingFault(q, inequality);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Rounds to the nearest whole number, 4.3 to 4 and –1.6 to –2, while each row below 1 gives 1, so
// none of these answers becomes 0.
void ChallengingSumsTest::fractionAnswer_data()
{
    QTest::addColumn<double>("answer");
    QTest::addColumn<double>("whole");
    QTest::newRow("0.3 becomes 1") << 0.3 << 1.0;
    QTest::newRow("0.2 becomes 1") << 0.2 << 1.0;
    QTest::newRow("0.6 becomes 1") << 0.6 << 1.0;
    QTest::newRow("0.5 becomes 1") << 0.5 << 1.0;
    QTest::newRow("-1.6 becomes -2") << -1.6 << -2.0;
    QTest::newRow("-30.7 becomes -31") << -30.7 << -31.0;
    QTest::newRow("29.6 becomes 30") << 29.6 << 30.0;
    QTest::newRow("4.3 becomes 4") << 4.3 << 4.0;
    QTest::newRow("a whole answer stays") << -7.0 << -7.0;
}

void ChallengingSumsTest::fractionAnswer()
{
    QFETCH(double, answer);
    QFETCH(double, whole);
    QCOMPARE(plb::wholeFractionAnswer(answer), whole);
}

void ChallengingSumsTest::fractionCoefficients()
{
    // Every numerator with draws across [0, 1): a proper fraction in lowest terms.
    QSet<int> denominatorsOf[6];
    for (int a1 = 1; a1 <= 5; ++a1) {
        for (int i = 0; i < 1000; ++i) {
            // i/1000 steps the draw through [0, 1) in thousandths.
            const int a2 = plb::fractionDenominator(a1, i / 1000.0);
            QVERIFY2(a1 < a2 && a2 <= 9 && std::gcd(a1, a2) == 1, qPrintable(QStringLiteral("%1/%2").arg(a1).arg(a2)));
            denominatorsOf[a1].insert(a2);
        }
    }
    // Numerator 1 reaches every denominator from 2 to 9; larger numerators reach only those above
    // them that share no factor, so 2 skips 4, 6 and 8.
    QCOMPARE(denominatorsOf[1], (QSet<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(denominatorsOf[2], (QSet<int>{3, 5, 7, 9}));
    QCOMPARE(denominatorsOf[3], (QSet<int>{4, 5, 7, 8}));
    QCOMPARE(denominatorsOf[4], (QSet<int>{5, 7, 9}));
    QCOMPARE(denominatorsOf[5], (QSet<int>{6, 7, 8, 9}));
    // A draw at a bound takes the next value of the row.
    QCOMPARE(plb::fractionDenominator(4, 0.5), 7);
    QCOMPARE(plb::fractionDenominator(2, 0.4), 5);
    QCOMPARE(plb::fractionDenominator(5, 0.7), 9);
}

// 0.2, 0.4, 0.6 and 0.8 start Fraction2 to Fraction5, and 0.9 starts Fraction6 when usesFraction6
// is set, Fraction5 otherwise. An inequality at 0.6 takes Fraction1 instead of Fraction4.
void ChallengingSumsTest::fractionMakers_data()
{
    QTest::addColumn<double>("g");
    QTest::addColumn<bool>("inequality");
    QTest::addColumn<bool>("usesFraction6");
    QTest::addColumn<int>("maker");
    QTest::newRow("below 0.2") << 0.1999 << false << true << int(FractionMaker::Fraction1);
    QTest::newRow("0.2") << 0.2 << false << true << int(FractionMaker::Fraction2);
    QTest::newRow("0.4") << 0.4 << true << true << int(FractionMaker::Fraction3);
    QTest::newRow("0.6, equations") << 0.6 << false << true << int(FractionMaker::Fraction4);
    QTest::newRow("0.6, inequalities") << 0.6 << true << true << int(FractionMaker::Fraction1);
    QTest::newRow("0.8") << 0.8 << true << true << int(FractionMaker::Fraction5);
    QTest::newRow("0.9 in practice") << 0.9 << false << true << int(FractionMaker::Fraction6);
    QTest::newRow("0.9 for two players") << 0.9 << false << false << int(FractionMaker::Fraction5);
    QTest::newRow("0.99 for two players") << 0.99 << true << false << int(FractionMaker::Fraction5);
}

void ChallengingSumsTest::fractionMakers()
{
    QFETCH(double, g);
    QFETCH(bool, inequality);
    QFETCH(bool, usesFraction6);
    QFETCH(int, maker);
    QCOMPARE(int(plb::fractionMaker(g, inequality, usesFraction6)), maker);
}

void ChallengingSumsTest::drawsComeInOrder()
{
    // The set-up's thirteen draws, the kind draw, then the family's own draws; nothing more.
    PlainPracticeOptions options;
    // ScriptedRandom hands out its uniforms in order; exhausted() after each question checks that
    // all of them were used.
    plbtest::ScriptedRandom random;
    Module1 m;
    m.random = &random;
    m.options = &options;
    // The question is written to the record for N, read back as rec(1).
    m.N = 1;
    // Answer 4 less 0.5; A1 3, A2 -2; B1 2, B2 4 (raised to 5) then negative; C1 1, C2 8, C1
    // negative, C2 positive.
    const std::deque<double> setUp{3 / 29.0, 0.9, 0.01, 0.25, 0.0, 0.2, 0.25, 3 / 7.0, 0.3, 0.0, 1.0 - 1e-9, 0.1, 0.6};
    auto expectSetUp = [&](const SumRecord& q) {
        QCOMPARE(q.A1, 3.0);
        QCOMPARE(q.B1, 2.0);
        QCOMPARE(q.C2, 8.0);
    };

    random.uniforms = setUp;
    random.uniforms.push_back(0.1);   // kind 9.9: left terms
    plb::makeChallengingQuestion(m, plb::PracticeWindowPolicy);
    QVERIFY(random.exhausted());
    expectSetUp(m.rec(1));
    QCOMPARE(m.w, 45);
    // The maker sets NQ to 10.
    QCOMPARE(m.NQ, 10);
    // Answer 3.5 with A1 3, B1 2, B2 –5, C1 –1, C2 8: 3(7 – 5) – 3.5 + 8 = 10.5.
    QCOMPARE(m.rec(1).Eq1, QStringLiteral("3(2x -5) -1x +8 =10.5"));

    random.uniforms = setUp;
    random.uniforms.insert(random.uniforms.end(), {0.4, 0.71});   // kind 39.6, then g: both left
    plb::makeChallengingQuestion(m, plb::PracticeWindowPolicy);
    QVERIFY(random.exhausted());
    QCOMPARE(m.w, 5);
    // With A2 –2: 3(2·3.5 – 5) – 2(8 – 3.5) = 6 – 9 = –3.
    QCOMPARE(m.rec(1).Eq1, QStringLiteral("3(2x -5) -2(8 -1x) =-3"));

    // Decimal coefficients: A1 2.5 and its sign, B1 -1.5 (with its sign), C1 flipped, layout.
    random.uniforms = setUp;
    // 0.6 gives b = 59.4, the decimal family, followed by seven of its own draws.
    random.uniforms.insert(random.uniforms.end(), {0.6, 0.25, 0.5, 5 / 60.0, 0.4, 0.3, 0.7});
    plb::makeChallengingQuestion(m, plb::PracticeWindowPolicy);
    QVERIFY(random.exhausted());
    QCOMPARE(m.w, 6);
    QCOMPARE(m.rec(1).Eq1, QStringLiteral("2.5x -1.5 =7.25"));
    QCOMPARE(m.rec(1).C1, 1.0);

    // Fractions: the whole answer, the numerator 3, its denominator draw, the maker draw; then
    // Fraction6Sums's own draws: the denominator 4 (so 3x), b -1, c 2.
    random.uniforms = setUp;
    random.uniforms.insert(random.uniforms.end(), {0.8, 0.5, 0.75, 0.95, 0.0, 0.1, 1 / 199.0, 0.9});
    // Whole-number draws are scripted apart from the uniforms.
    random.wholes = {4};
    plb::makeChallengingQuestion(m, plb::PracticeWindowPolicy);
    QVERIFY(random.exhausted());
    QCOMPARE(m.rec(1).As1 + "/" + m.rec(1).As2, QStringLiteral("3/4"));
    QCOMPARE(m.rec(1).Eq1, QStringLiteral("3x/4- 1=2"));
    // The fraction form returns code 15.
    QCOMPARE(m.w, 15);
}

void ChallengingSumsTest::manyQuestionsSolveToTheirAnswers_data()
{
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<bool>("inequality");
    QTest::addColumn<bool>("practice");
    // Twenty rows: five box settings, each with equations and inequalities, in the practice window
    // and for two players.
    for (const char* ticked : {"1", "23", "2", "3", "5"})
        for (bool inequality : {false, true})
            for (bool practice : {true, false})
                QTest::addRow("types %s, %s, %s", ticked, inequality ? "inequalities" : "equations",
                              practice ? "practice" : "two players")
                    << QString::fromLatin1(ticked) << inequality << practice;
}

void ChallengingSumsTest::manyQuestionsSolveToTheirAnswers()
{
    QFETCH(QString, ticked);
    QFETCH(bool, inequality);
    QFETCH(bool, practice);
    PlainPracticeOptions options = optionsFor(ticked, inequality);
    // A fixed seed gives each row the same 3000 questions on every run.
    plbtest::SeededRandom random(99);
    plbtest::FixedTextMeasurer measurer;   // the fraction makers measure their stacked fractions
    Module1 m;
    m.random = &random;
    m.options = &options;
    m.measurer = &measurer;
    m.N = 1;
    const QStringList signs{QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("≤"), QStringLiteral("≥")};
    QSet<int> forms;
    for (int i = 0; i < 3000; ++i) {
        SumRecord& q = m.rec(1);
        // The record is cleared each round, and sd1 cycles through the four relations so each
        // relation gets a quarter of the inequality questions.
        q = SumRecord();
        q.sd1 = inequality ? signs[i % 4] : QString();
        q.sd2 = Untouched;
        plb::makeChallengingQuestion(m, practice ? plb::PracticeWindowPolicy : plb::TwoPlayerPolicy);
        // m.b is the kind drawn for this question; 70 and above is the fraction family.
        if (m.b >= 70)
            continue;   // stacked fractions: their makers' own tests read them
        forms.insert(m.w);
        const QString answer = plb::numberText(q.Ans1);
        QString fault = solvingFault(q, inequality);
        // Besides solving exactly, the answer must be non-zero and print in at most 8 characters.
        if (fault.isEmpty() && (q.Ans1 == 0 || answer.size() > 8))
            fault = QStringLiteral("answer ") + answer;
        const QString shown = plb::tidiedQuestion(q.Eq1);
        if (fault.isEmpty() && NegativeZero.match(shown).hasMatch())
            fault = QStringLiteral("a negative zero");
        // Shown text must use en dashes only, single spaces and no unit 1x; for two players even
        // "= 1x" counts as untidy.
        if (fault.isEmpty() && (shown.contains(QLatin1Char('-')) || shown.contains(QStringLiteral("  "))
                                || UnitCoefficient.match(shown).hasMatch()
                                || (!practice && shown.contains(QStringLiteral("= 1x")))))
            fault = QStringLiteral("untidy");
        // Inequalities must never come out in form 45, the single-bracket form.
        if (fault.isEmpty() && inequality && (m.w == 45))
            fault = QStringLiteral("a single-bracket inequality");
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1: %2 (w %3)").arg(fault, q.Eq1).arg(m.w)));
    }
    // At least one non-fraction question in the row must have been checked.
    QVERIFY(!forms.isEmpty());
}

// Builds a QCoreApplication, with no GUI, and runs every private slot.
QTEST_GUILESS_MAIN(ChallengingSumsTest)
#include "test_challenging_sums.moc"
