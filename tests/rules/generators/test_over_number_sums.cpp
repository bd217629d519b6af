// The makers with the unknown over a number: a fraction equal to a fraction (Fraction4Sums),
// x over a number (Fraction5Sums) and kx over a number (Fraction6Sums).

#include <QSet>
#include <QtTest>
#include <cmath>

#include "core/module1.h"
#include "doubles.h"
#include "equationchecker.h"
#include "fractioncheck.h"
#include "rules/generators/fractionsums.h"
#include "platform/qtservices.h"

using plb::OverNumberForm;
using plbtest::fromDots;
using plbtest::FontWidthMeasurer;

// Tests the makers that put the unknown over a number. The builders fraction4Question,
// fraction5Question and fraction6Question get fixed numbers, and their texts, stacked slots and
// offsets are compared with expected values. The entry points Fraction5Sums and Fraction6Sums run
// through a Module1 wired to scripted or seeded random sources. Records start from handedOver,
// whose "?" markers and -7 offsets show which fields a builder left alone. forgetMarkers clears
// markers left in the stacked texts before fractionQuestionFault judges the whole question, and
// the wide runs also hold the width to 278 px and check the form codes and number ranges.
Q_DECLARE_METATYPE(OverNumberForm)

namespace {

// Marker compared after a build to prove a field was not written, so no text a builder produces
// may equal it.
const QString Untouched = QStringLiteral("?");
// Offset counterpart of Untouched, checked against Dist1 and Dist2 in the same way.
constexpr int UntouchedOffset = -7;

// A question element as the question flow hands it over: markers in the fields a maker may leave.
SumRecord handedOver(const QString& relation = QString())
{
    SumRecord q;
    // An empty relation means an equation; the tests treat any non-empty sd1 as an inequality.
    q.sd1 = relation;
    q.sd2 = Untouched;
    // Af1 is left unmarked, so the B-first forms can be shown to empty the first slot by comparing
    // it with an empty string.
    q.Af2 = q.Bf1 = q.Bf2 = q.Cf1 = q.Cf2 = q.dp1str = q.dp2str = Untouched;
    q.Dist1 = q.Dist2 = UntouchedOffset;
    return q;
}

// Clears the markers still standing in the stacked texts, as on a new question.
void forgetMarkers(SumRecord& q)
{
    // Only the six stacked fraction texts are cleared; sd2, dp1str, dp2str and the offsets keep
    // any marker, so the checker sees them as the builder left them.
    for (QString* t : {&q.Af1, &q.Af2, &q.Bf1, &q.Bf2, &q.Cf1, &q.Cf2}) {
        if (*t == Untouched)
            t->clear();
    }
}

// Module1 wired to test doubles, making question 1.
struct MakerFixture {
    Module1 m;
    PlainPracticeOptions options;

    MakerFixture(plb::Random& random, plb::TextMeasurer& measurer, int level, const QString& relation)
    {
        // Module1 keeps the addresses of the caller's random source and measurer, so both must
        // outlive the fixture; options is a member, so the fixture must not be copied or moved
        // once built.
        m.random = &random;
        m.options = &options;
        m.measurer = &measurer;
        m.Level = level;
        m.N = 1;
        // Kind 0 for equations and 1 for inequalities, matching the relation the test writes into
        // sd1.
        options.kind = relation.isEmpty() ? 0 : 1;
    }
};

} // namespace

// Each X_data slot adds columns and rows, and Qt runs the matching X slot once per row, reading
// the row with QFETCH.
class OverNumberSumsTest : public QObject {
    Q_OBJECT
private slots:
    void centredDenominator_data();
    void centredDenominator();
    void fractionEqualToAFraction_data();
    void fractionEqualToAFraction();
    void everyFractionEqualToAFractionIsSound();
    void overANumber_data();
    void overANumber();
    void formBands_data();
    void formBands();
    void hundredfoldTest_data();
    void hundredfoldTest();
    void overANumberMakerDraws_data();
    void overANumberMakerDraws();
    void kxMakerDrawsAgainUntilTwoDecimals();
    void kxFactorByDenominator_data();
    void kxFactorByDenominator();
    void madeQuestionsAreSound_data();
    void madeQuestionsAreSound();
};

void OverNumberSumsTest::centredDenominator_data()
{
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<int>("constant");
    QTest::addColumn<QString>("text");

    // Expected texts are compared exactly, so the padding before each denominator pins the
    // centring under the numerator; the constant and the denominator's value are passed apart from
    // the texts.
    QTest::newRow("(x + 9) over 2") << "(x + 9)" << "2" << 9 << "····2";
    QTest::newRow("(x – 9) over 2") << "(x – 9)" << "2" << -9 << "····2";
    QTest::newRow("(x + 9) over 10: half rounds up") << "(x + 9)" << "10" << 9 << "···10";
    QTest::newRow("(x + 33) over 2") << "(x + 33)" << "2" << 33 << "·····2";
    QTest::newRow("(x + 41) over 10") << "(x + 41)" << "10" << 41 << "····10";
    QTest::newRow("(2x + 9) over 3") << "(2x + 9)" << "3" << 9 << "·····3";
    QTest::newRow("(2x + 9) over 11") << "(2x + 9)" << "11" << 9 << "···11";
    QTest::newRow("(2x + 65) over 3: nine characters") << "(2x + 65)" << "3" << 65 << "·······3";
    QTest::newRow("(2x – 73) over 11: nine characters") << "(2x – 73)" << "11" << -73 << "······11";
    QTest::newRow("(2x + 101) over 13") << "(2x + 101)" << "13" << 101 << "·····13";
    QTest::newRow("x over 2") << " x " << "2" << 0 << "·2";
    QTest::newRow("x over 10") << " x " << "10" << 0 << "10";
}

void OverNumberSumsTest::centredDenominator()
{
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(int, constant);
    QFETCH(QString, text);
    // The fourth argument is the denominator as a number, taken from its text.
    QCOMPARE(plb::centredDenominator(numerator, denominator, constant, denominator.toInt()), fromDots(text));
}

void OverNumberSumsTest::fractionEqualToAFraction_data()
{
    QTest::addColumn<double>("answer");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("eq1");
    QTest::addColumn<QString>("af2");
    QTest::addColumn<QString>("cf2");

    // Each row makes both sides equal m at the answer: with answer 7, (2·7 − 3)/11 = 1 and (7 −
    // 3)/4 = 1; in the last row (−62 + 95)/11 = 3 and (−62 + 101)/13 = 3.
    QTest::newRow("answer 7") << 7.0 << 11 << 1 << 4 << "(2x·–·3)/11=(x·–·3)/4" << "···11" << "····4";
    QTest::newRow("equal denominators: one more") << 5.0 << 12 << 1 << 12 << "(x·+·7)/12=(2x·+·3)/13" << "···12" << "···13";
    QTest::newRow("x alone") << 10.0 << 10 << 1 << 4 << "·x·/10=(x·–·6)/4" << "10" << "····4";
    QTest::newRow("x alone over one digit") << 4.0 << 2 << 2 << 3 << "·x·/2=(x·+·2)/3" << "·2" << "····3";
    QTest::newRow("largest constants") << -31.0 << 11 << 3 << 13 << "(2x·+·95)/11=(2x·+·101)/13" << "······11" << "·····13";
}

void OverNumberSumsTest::fractionEqualToAFraction()
{
    QFETCH(double, answer);
    QFETCH(int, r);
    QFETCH(int, m);
    QFETCH(int, t);
    QFETCH(QString, eq1);
    QFETCH(QString, af2);
    QFETCH(QString, cf2);

    SumRecord q = handedOver();
    q.Ans1 = answer;
    FontWidthMeasurer measurer;
    // 12 is the form code this builder returns; the exhaustive test checks it together with Fourth
    // and Eq.
    QCOMPARE(plb::fraction4Question(q, r, m, t, measurer), 12);
    QCOMPARE(q.Eq1, fromDots(eq1));
    QCOMPARE(q.Eq, QStringLiteral("="));
    QCOMPARE(q.Af1, q.As1);
    QCOMPARE(q.Af2, fromDots(af2));
    QCOMPARE(q.Cf1, q.Cs1);
    QCOMPARE(q.Cf2, fromDots(cf2));
    QCOMPARE(q.Fourth, 1);
    QCOMPARE(q.Ans1, answer);
    // This builder writes neither sd2 nor the middle slot, so both keep their markers.
    QCOMPARE(q.sd2, Untouched);
    QCOMPARE(q.Bf1, Untouched);
    QCOMPARE(q.A2, double(r));
    // The right denominator is t, unless t equals r, when it becomes t + 1; the second row has r =
    // t = 12 and shows 13.
    QCOMPARE(q.C2, double(t == r ? t + 1 : t));
    QCOMPARE(q.B1, double(m));
    // Eq1 is exactly the four part texts joined by "/" and "=", so the parts hold no extra
    // padding.
    QCOMPARE(q.As1 + QLatin1Char('/') + q.As2 + QLatin1Char('=') + q.Cs1 + QLatin1Char('/') + q.Cs2, q.Eq1);

    // The "=" and the right side placed by the left numerator's width in Times 12 bold.
    QCOMPARE(q.dp1str, q.As1 + QStringLiteral("  "));
    QCOMPARE(q.dp2str, q.As1 + QStringLiteral("       "));
    // Offsets scale the left numerator's length: "(2x – 3)" has 8 characters, giving Dist1 = 11
    // and Dist2 = 16 Times widths, cut to int.
    QCOMPARE(q.Dist1, int((q.As1.size() + 3) * FontWidthMeasurer::Times));
    QCOMPARE(q.Dist2, int((q.As1.size() + 8) * FontWidthMeasurer::Times));

    // The middle slot still holds its markers here; clearing them lets the checker see it empty.
    forgetMarkers(q);
    const QString fault = plbtest::fractionQuestionFault(q, measurer, {});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Every fraction equal to a fraction the callers can ask for: each whole answer from -31 to 30
// but 0, each draw of r, m and t.
void OverNumberSumsTest::everyFractionEqualToAFractionIsSound()
{
    // Real font widths, wrapped in a caching measurer, since the loop measures over twenty
    // thousand questions.
    plb::QtTextMeasurer nimbus;
    plbtest::CachedMeasurer measurer(nimbus);
    int made = 0;
    double widest = 0;
    QString widestText;
    for (int answer = -31; answer <= 30; ++answer) {
        if (answer == 0)
            continue;
        for (int r = 2; r <= 12; ++r) {
            for (int m = 1; m <= 3; ++m) {
                for (int t = 2; t <= 12; ++t) {
                    // A plain record with no markers, so only the checker's own rules judge the
                    // result.
                    SumRecord q;
                    q.Ans1 = answer;
                    const int w = plb::fraction4Question(q, r, m, t, measurer);
                    ++made;
                    double width = 0;
                    QString fault = plbtest::fractionQuestionFault(q, measurer, {}, &width);
                    // Each later check runs only while no fault is found, so the first failure is
                    // the one reported.
                    if (fault.isEmpty() && (w != 12 || q.Fourth != 1 || q.Eq != QLatin1String("=")))
                        fault = QStringLiteral("not marked as a fraction equal to a fraction");
                    // Sides count as alike when the denominators or the left and right numerators
                    // match.
                    if (fault.isEmpty() && (q.A2 == q.C2 || q.As1 == q.Cs1))
                        fault = QStringLiteral("the two sides look alike");
                    if (fault.isEmpty() && width > 278)
                        fault = QStringLiteral("%1 px wide").arg(width);
                    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(" in «") + q.Eq1 + QStringLiteral("»")));
                    // The widest question is only kept for the closing log line.
                    if (width > widest) {
                        widest = width;
                        widestText = q.Eq1;
                    }
                }
            }
        }
    }
    // 61 answers (−31 to 30 without 0) × 11 values of r × 3 of m × 11 of t = 22143.
    QCOMPARE(made, 22143);
    qInfo("Fraction4Sums: %d questions; widest %.1f px of 278: %s", made, widest, qPrintable(widestText));
}

void OverNumberSumsTest::overANumber_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("k");   // 0: x over a (Fraction5Sums)
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<OverNumberForm>("form");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("eq1");
    QTest::addColumn<QString>("eq");
    QTest::addColumn<double>("answer");
    QTest::addColumn<QString>("sd2");
    QTest::addColumn<int>("w");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");

    const QString u = Untouched;
    // Short names for the four forms so each row fits on one line.
    const auto xMinus = OverNumberForm::XFirstMinus, xPlus = OverNumberForm::XFirstPlus;
    const auto bPlus = OverNumberForm::BFirstPlus, bMinus = OverNumberForm::BFirstMinus;
    // x/4 − 5 = 13 gives x = 4 · 18 = 72; x-first forms return 13 and B-first forms 14, while the
    // kx rows return 15 and 16.
    QTest::newRow("x/4 – 5 = 13") << 4 << 0 << -5 << 13 << xMinus << "" << "x/4-·5=13" << "···–·5·=·13" << 72.0 << u << 13 << "x" << "4";
    QTest::newRow("x/12 + 5 ≥ –13") << 12 << 0 << 5 << -13 << xPlus << "≥" << "x/12·+·5≥-13" << "·····+·5·≥·–13" << -216.0 << "≥" << 13 << "·x·" << "12";
    // 5 − x/4 < 13 gives −x/4 < 8, so x > −32: dividing by a negative factor turns sd2 into ">".
    // Equations leave sd2 at its marker.
    QTest::newRow("5 – x/4 < 13") << 4 << 0 << 5 << 13 << bMinus << "<" << "5·–·x/4·<·13" << "5·–····<·13" << -32.0 << ">" << 14 << "x" << "4";
    QTest::newRow("7 + x/3 = –20") << 3 << 0 << 7 << -20 << bPlus << "" << "7·+·x/3·=·-20" << "7·+····=·–20" << -81.0 << u << 14 << "x" << "3";
    QTest::newRow("7 + x/10 > 9") << 10 << 0 << 7 << 9 << bPlus << ">" << "7·+·x/10·>·9" << "7·+······>·9" << 20.0 << ">" << 14 << "·x·" << "10";
    QTest::newRow("answer 0, x/3 + 7") << 3 << 0 << 7 << 7 << xPlus << "" << "x/3·+·7=7" << "···+·7·=·7" << 0.0 << u << 13 << "x" << "3";
    QTest::newRow("answer 0, x/3 – 7") << 3 << 0 << -7 << -7 << xMinus << "" << "x/3-·7=-7" << "···–·7·=·–7" << 0.0 << u << 13 << "x" << "3";
    QTest::newRow("answer 0, 7 + x/3") << 3 << 0 << 7 << 7 << bPlus << "" << "7·+·x/3·=·7" << "7·+····=·7" << 0.0 << u << 14 << "x" << "3";
    QTest::newRow("answer 0, 7 – x/3: no negative zero") << 3 << 0 << 7 << 7 << bMinus << "≤" << "7·–·x/3·≤·7" << "7·–····≤·7" << 0.0 << "≥" << 14 << "x" << "3";
    QTest::newRow("3x/4 – 5 = 13") << 4 << 3 << -5 << 13 << xMinus << "" << "3x/4-·5=13" << "····–·5·=·13" << 24.0 << u << 15 << "3x" << "·4";
    QTest::newRow("5 – 2x/7 < –9") << 7 << 2 << 5 << -9 << bMinus << "<" << "5·–·2x/7·<·-9" << "5·–·····<·–9" << 49.0 << ">" << 16 << "2x" << "·7";
    // 2 + 4x/5 ≥ 3 gives 4x/5 ≥ 1, so x ≥ 1.25, a decimal answer.
    QTest::newRow("2 + 4x/5 ≥ 3") << 5 << 4 << 2 << 3 << bPlus << "≥" << "2·+·4x/5·≥·3" << "2·+·····≥·3" << 1.25 << "≥" << 16 << "4x" << "·5";
    QTest::newRow("answer 0, 7 – 5x/6") << 6 << 5 << 7 << 7 << bMinus << "" << "7·–·5x/6·=·7" << "7·–·····=·7" << 0.0 << u << 16 << "5x" << "·6";
}

void OverNumberSumsTest::overANumber()
{
    QFETCH(int, a);
    QFETCH(int, k);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(OverNumberForm, form);
    QFETCH(QString, relation);
    QFETCH(QString, eq1);
    QFETCH(QString, eq);
    QFETCH(double, answer);
    QFETCH(QString, sd2);
    QFETCH(int, w);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);

    const bool inequality = !relation.isEmpty();
    SumRecord q = handedOver(relation);
    FontWidthMeasurer measurer;
    // k of 0 picks the x-over-a builder; any other k builds kx over a.
    const int code = k == 0 ? plb::fraction5Question(q, a, b, c, form, inequality, measurer)
                            : plb::fraction6Question(q, a, k, b, c, form, inequality, measurer);
    QCOMPARE(code, w);
    QCOMPARE(q.Eq1, fromDots(eq1));
    QCOMPARE(q.Eq, fromDots(eq));
    QCOMPARE(q.Ans1, answer);
    // Fails only on a negative zero: a set sign bit is allowed while the answer is nonzero.
    QVERIFY(!std::signbit(q.Ans1) || q.Ans1 != 0);
    QCOMPARE(q.sd2, sd2);
    QCOMPARE(q.A2, double(a));
    QCOMPARE(q.B1, double(b));
    QCOMPARE(q.C, c);

    const bool bFirst = form == OverNumberForm::BFirstPlus || form == OverNumberForm::BFirstMinus;
    if (bFirst) {
        // The fraction in the second slot, after the constant and its sign; the first emptied.
        const QString prefix = q.Eq.left(q.Eq1.indexOf(QLatin1Char('x')) - (k == 0 ? 0 : 1));
        QCOMPARE(q.Bf1, fromDots(numerator));
        QCOMPARE(q.Bf2, fromDots(denominator));
        QCOMPARE(q.Af1, QString());
        QCOMPARE(q.Af2, Untouched);
        QCOMPARE(q.dp1str, prefix);
        // With the four-character prefix above, Dist1 is 4 line widths plus 1, cut to int.
        QCOMPARE(q.Dist1, int(prefix.size() * FontWidthMeasurer::Line + 1));
    } else {
        QCOMPARE(q.Af1, fromDots(numerator));
        QCOMPARE(q.Af2, fromDots(denominator));
        QCOMPARE(q.Bf1, Untouched);
        // X-first forms leave the B-first placing fields as handed over.
        QCOMPARE(q.Dist1, UntouchedOffset);
        QCOMPARE(q.dp1str, Untouched);
    }
    // Neither builder writes the third slot or the second offset in these rows.
    QCOMPARE(q.Cf1, Untouched);
    QCOMPARE(q.Dist2, UntouchedOffset);

    forgetMarkers(q);
    const QString fault = plbtest::fractionQuestionFault(q, measurer, {inequality});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void OverNumberSumsTest::formBands_data()
{
    QTest::addColumn<int>("b");
    QTest::addColumn<double>("draw");
    QTest::addColumn<OverNumberForm>("form");
    // A negative b fixes XFirstMinus whatever the draw.
    QTest::newRow("negative b") << -3 << 0.9 << OverNumberForm::XFirstMinus;
    // The rows pin the band edges: 0 gives XFirstPlus, 0.4 and just under 0.7 give BFirstPlus, and
    // 0.7 gives BFirstMinus.
    QTest::newRow("0") << 3 << 0.0 << OverNumberForm::XFirstPlus;
    QTest::newRow("0.4") << 3 << 0.4 << OverNumberForm::BFirstPlus;
    QTest::newRow("below 0.7") << 3 << 0.6999 << OverNumberForm::BFirstPlus;
    QTest::newRow("0.7") << 3 << 0.7 << OverNumberForm::BFirstMinus;
}

void OverNumberSumsTest::formBands()
{
    QFETCH(int, b);
    QFETCH(double, draw);
    QFETCH(OverNumberForm, form);
    QCOMPARE(plb::overNumberForm(b, draw), form);
}

void OverNumberSumsTest::hundredfoldTest_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("cMinusB");
    QTest::addColumn<bool>("kept");
    // With b 1 and c 1 + cMinusB, the answer is a · cMinusB / k: 7/5 = 1.4 is kept, 4/3 repeats
    // and is dropped, 4 · 3/3 = 4 and 9/4 = 2.25 are kept.
    QTest::newRow("7 over 5 is 1.4") << 7 << 5 << 1 << true;
    QTest::newRow("49 over 5 is 9.8, drawn again") << 7 << 5 << 7 << false;
    QTest::newRow("a third of 1") << 4 << 3 << 1 << false;
    QTest::newRow("a third of 3") << 4 << 3 << 3 << true;
    QTest::newRow("9 over 8") << 9 << 8 << 1 << false;
    QTest::newRow("18 over 8") << 9 << 8 << 2 << true;
    QTest::newRow("a quarter") << 9 << 4 << 1 << true;
}

void OverNumberSumsTest::hundredfoldTest()
{
    QFETCH(int, a);
    QFETCH(int, k);
    QFETCH(int, cMinusB);
    QFETCH(bool, kept);
    QCOMPARE(plb::hundredfoldWhole(plb::kxOverNumberAnswer(a, k, 1, 1 + cMinusB)), kept);
}

void OverNumberSumsTest::overANumberMakerDraws_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<double>>("draws");   // a, b and its sign, c and its sign, the form
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("w");

    // The largest draws reach a 6, 10 and 12 and c 50, 100 and 200 by level, with b at most 12,
    // the same limits the sampled test checks.
    QTest::newRow("Easy, largest") << 1 << QList<double>{0.999, 0.999, 0.9, 0.999, 0.9, 0.1} << 6.0 << 12.0 << 50 << 13;
    QTest::newRow("Average, largest") << 2 << QList<double>{0.999, 0.999, 0.9, 0.999, 0.9, 0.5} << 10.0 << 12.0 << 100 << 14;
    QTest::newRow("Challenging, largest") << 3 << QList<double>{0.999, 0.999, 0.9, 0.999, 0.1, 0.8} << 12.0 << 12.0 << -200 << 14;
    // A negative b fixes the form, so only five draws are made; it is X-first, code 13.
    QTest::newRow("negative b: no form draw") << 3 << QList<double>{0.0, 0.0, 0.1, 0.0, 0.1} << 2.0 << -1.0 << -1 << 13;
}

void OverNumberSumsTest::overANumberMakerDraws()
{
    QFETCH(int, level);
    QFETCH(QList<double>, draws);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, c);
    QFETCH(int, w);

    plbtest::ScriptedRandom random;
    FontWidthMeasurer measurer;
    random.uniforms.assign(draws.begin(), draws.end());
    MakerFixture f(random, measurer, level, QString());
    plb::Fraction5Sums(f.m);
    // Every scripted draw must be used, so the maker drew exactly this many numbers.
    QVERIFY(random.exhausted());
    const SumRecord& q = f.m.cur();
    QCOMPARE(q.A2, a);
    QCOMPARE(q.B1, b);
    QCOMPARE(q.C, c);
    QCOMPARE(f.m.w, w);
}

void OverNumberSumsTest::kxMakerDrawsAgainUntilTwoDecimals()
{
    // 5x/7 + 1 = 8 has the answer 9.8, which is drawn again; then 5 – 2x/3 = –9.
    plbtest::ScriptedRandom random;
    FontWidthMeasurer measurer;
    random.wholes = {7, 5, 3};
    random.uniforms = {0.0, 0.9, 7 / 199.0, 0.9, 4 / 11.0, 0.9, 8 / 199.0, 0.1, 0.9};
    MakerFixture f(random, measurer, 3, QStringLiteral("≤"));
    // The fixture sets only options.kind, so the relation is also written into the question's
    // record.
    f.m.cur().sd1 = QStringLiteral("≤");
    plb::Fraction6Sums(f.m);
    QVERIFY(random.exhausted());
    const SumRecord& q = f.m.cur();
    QCOMPARE(q.Eq1, fromDots("5·–·2x/3·≤·-9"));
    // 5 − 2x/3 ≤ −9 gives −2x/3 ≤ −14, so x ≥ 21 and sd2 flips to "≥".
    QCOMPARE(q.Ans1, 21.0);
    QCOMPARE(q.sd2, QStringLiteral("≥"));
    // 16 is the B-first code of the kx maker.
    QCOMPARE(f.m.w, 16);
}

void OverNumberSumsTest::kxFactorByDenominator_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<QList<int>>("factorDraw");   // empty: a has one factor and draws none
    QTest::addColumn<QString>("numerator");
    // Rows pin the factor chosen for each denominator and factor draw; with an empty list the
    // maker takes no extra whole, which exhausted confirms.
    QTest::newRow("3") << 3 << QList<int>{} << "2x";
    QTest::newRow("4") << 4 << QList<int>{} << "3x";
    QTest::newRow("5, 2") << 5 << QList<int>{2} << "2x";
    QTest::newRow("5, 4") << 5 << QList<int>{4} << "4x";
    QTest::newRow("6") << 6 << QList<int>{} << "5x";
    QTest::newRow("7, 2") << 7 << QList<int>{2} << "2x";
    QTest::newRow("7, 6") << 7 << QList<int>{6} << "6x";
    QTest::newRow("8, 1") << 8 << QList<int>{1} << "3x";
    QTest::newRow("8, 2") << 8 << QList<int>{2} << "5x";
    QTest::newRow("8, 3") << 8 << QList<int>{3} << "5x";
    QTest::newRow("9, 1") << 9 << QList<int>{1} << "2x";
    QTest::newRow("9, 2") << 9 << QList<int>{2} << "4x";
    QTest::newRow("9, 3") << 9 << QList<int>{3} << "5x";
    QTest::newRow("9, 4") << 9 << QList<int>{4} << "8x";
}

void OverNumberSumsTest::kxFactorByDenominator()
{
    QFETCH(int, a);
    QFETCH(QList<int>, factorDraw);
    QFETCH(QString, numerator);
    // b 1 and c 25: c − b = 24 gives at most two decimals with every factor; then kx/a + 1 = 25.
    plbtest::ScriptedRandom random;
    FontWidthMeasurer measurer;
    random.wholes = {a};
    random.wholes.insert(random.wholes.end(), factorDraw.begin(), factorDraw.end());
    random.uniforms = {0.0, 0.9, 24 / 199.0, 0.9, 0.1};
    MakerFixture f(random, measurer, 3, QString());
    plb::Fraction6Sums(f.m);
    QVERIFY(random.exhausted());
    QCOMPARE(f.m.cur().Af1, numerator);
    // A one-digit denominator is stored with a leading space, as in the "·4" denominators of the
    // overANumber rows.
    QCOMPARE(f.m.cur().Af2, QStringLiteral(" ") + QString::number(a));
    QCOMPARE(f.m.cur().Eq1, numerator + QStringLiteral("/%1 + 1=25").arg(a));
}

void OverNumberSumsTest::madeQuestionsAreSound_data()
{
    QTest::addColumn<int>("maker");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("relation");
    // Maker 6 starts at level 2; with five relations each, this gives 15 rows for maker 5 and 10
    // for maker 6.
    for (int maker : {5, 6}) {
        for (int level = maker == 5 ? 1 : 2; level <= 3; ++level) {
            for (const char* relation : {"", "<", ">", "≤", "≥"}) {
                QTest::addRow("Fraction%dSums level %d %s", maker, level, *relation ? relation : "=")
                    << maker << level << QString::fromUtf8(relation);
            }
        }
    }
}

void OverNumberSumsTest::madeQuestionsAreSound()
{
    QFETCH(int, maker);
    QFETCH(int, level);
    QFETCH(QString, relation);
    const bool inequality = !relation.isEmpty();

    // The seed depends only on maker, level and relation, so each row draws the same questions on
    // every run.
    plbtest::SeededRandom random(100 * maker + 10 * level + (inequality ? relation[0].unicode() % 7 + 1 : 0));
    plb::QtTextMeasurer nimbus;
    plbtest::CachedMeasurer measurer(nimbus);
    MakerFixture f(random, measurer, level, relation);
    // Largest denominator by maker and level; the smallest is 2 for maker 5 and 3 for maker 6.
    const int largestA = maker == 5 ? (level == 1 ? 6 : level == 2 ? 10 : 12) : (level == 2 ? 7 : 9);
    const int largestC = level == 1 ? 50 : level == 2 ? 100 : 200;
    const QSet<int> codes = maker == 5 ? QSet<int>{13, 14} : QSet<int>{15, 16};

    QSet<int> seen;
    QSet<double> denominators;
    double widest = 0;
    QString widestText;
    for (int i = 0; i < 3000; ++i) {
        SumRecord& q = f.m.cur();
        // Each pass resets the record, writing the relation and the sd2 marker again, so the sd2
        // check sees only this draw.
        q = SumRecord();
        q.sd1 = relation;
        q.sd2 = Untouched;
        if (maker == 5)
            plb::Fraction5Sums(f.m);
        else
            plb::Fraction6Sums(f.m);

        double width = 0;
        QString fault = plbtest::fractionQuestionFault(q, measurer, {inequality}, &width);
        if (fault.isEmpty() && !codes.contains(f.m.w))
            fault = QStringLiteral("form code %1").arg(f.m.w);
        // Odd codes are X-first with the fraction in Af1; even codes are B-first and leave Af1
        // empty.
        if (fault.isEmpty() && (q.Af1.isEmpty() != (f.m.w % 2 == 0)))
            fault = QStringLiteral("the fraction in the wrong slot for form %1").arg(f.m.w);
        if (fault.isEmpty() && (q.A2 < (maker == 5 ? 2 : 3) || q.A2 > largestA || std::abs(q.C) < 1
                                || std::abs(q.C) > largestC || std::fabs(q.B1) < 1 || std::fabs(q.B1) > 12))
            fault = QStringLiteral("a number out of range");
        if (fault.isEmpty() && !inequality && q.sd2 != Untouched)
            fault = QStringLiteral("an equation wrote sd2");
        if (fault.isEmpty() && width > 278)
            fault = QStringLiteral("%1 px wide").arg(width);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(" in «") + q.Eq1 + QStringLiteral("»")));
        seen.insert(f.m.w);
        denominators.insert(q.A2);
        if (width > widest) {
            widest = width;
            widestText = q.Eq1;
        }
    }
    // Across 3000 draws both form codes of the maker must appear.
    QCOMPARE(seen, codes);
    // Every denominator from the smallest to largestA must appear: maker 5 at level 1 covers 2 to
    // 6, five values.
    QCOMPARE(denominators.size(), largestA - (maker == 5 ? 1 : 2));
    qInfo("Fraction%dSums level %d: widest drawn question %.1f px of 278: %s", maker, level, widest,
          qPrintable(widestText));
}

// QTEST_MAIN provides main, and the moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_MAIN(OverNumberSumsTest)
#include "test_over_number_sums.moc"
