// The maker of A1/A2 ± kx = right side questions with a decimal or half-number answer
// (Fraction3Sums): its right side, the x-term added to both sides, its texts and layout.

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

// Marker put into text fields that the maker may leave alone. If a test finds it there afterwards,
// the maker did not write that field.
const QString Untouched = QStringLiteral("?");
// Marker for the integer layout offsets Dist1 and Dist2, read back the same way as Untouched.
constexpr int UntouchedOffset = -7;

// The caller's constant fraction and relation, the drawn coefficient of x and the drawn answer
// b1/b2; markers in the fields the maker may leave alone.
SumRecord drawnNumbers(int a1, int a2, int ans2, int b1, int b2, const QString& relation = QString())
{
    // Every row below fits a right side of A1/A2 + Ans2·B1/B2. For example, 3/4 with Ans2 −2 and
    // answer 3/10 gives 3/4 − 6/10 = 3/20. Ans1 keeps the answer as a double, so 3/10 is stored as
    // 0.3.
    SumRecord q;
    q.A1 = a1;
    q.A2 = a2;
    q.As1 = QString::number(a1);
    q.As2 = QString::number(a2);
    q.Ans2 = ans2;
    q.B1 = b1;
    q.B2 = b2;
    q.Ans1 = double(b1) / b2;
    q.sd1 = relation;
    q.sd2 = Untouched;
    q.Csa = q.Cf1 = q.Cf2 = q.dp2str = Untouched;
    q.Dist2 = UntouchedOffset;
    return q;
}

// Every constant fraction the callers give: A1/A2 proper, in lowest terms, A2 at most 9.
const std::vector<std::pair<int, int>>& callerFractions()
{
    // The lambda runs once, on the first call, and later calls return the same 23 pairs. There are
    // 8 pairs with numerator 1, then 4, 4, 3 and 4 pairs with numerators 2 to 5.
    static const std::vector<std::pair<int, int>> fractions = [] {
        std::vector<std::pair<int, int>> all;
        for (int a2 = 2; a2 <= 9; ++a2)
            all.emplace_back(1, a2);
        for (int a2 : {3, 5, 7, 9})
            all.emplace_back(2, a2);
        for (int a2 : {4, 5, 7, 8})
            all.emplace_back(3, a2);
        for (int a2 : {5, 7, 9})
            all.emplace_back(4, a2);
        for (int a2 : {6, 7, 8, 9})
            all.emplace_back(5, a2);
        return all;
    }();
    return fractions;
}

} // namespace

class FractionalAnswerSumsTest : public QObject {
    Q_OBJECT
private slots:
    void rightSide_data();
    void rightSide();
    void xTermOnBothSides_data();
    void xTermOnBothSides();
    void texts_data();
    void texts();
    void makerDraws_data();
    void makerDraws();
    void everyDrawIsSound_data();
    void everyDrawIsSound();
};

void FractionalAnswerSumsTest::rightSide_data()
{
    QTest::addColumn<int>("a1");
    QTest::addColumn<int>("a2");
    QTest::addColumn<int>("ans2");
    QTest::addColumn<int>("b1");
    QTest::addColumn<int>("b2");
    QTest::addColumn<QString>("bs");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("cs");
    QTest::addColumn<QString>("cs1");   // as shown: a one-digit numerator over two digits is padded
    QTest::addColumn<QString>("cs2");

    // 3/4 − 2·3/10 = 3/20. The whole part is 0, so Cs stays empty, and the one-digit 3 over 20 is
    // padded. The last row pins that 1/5 + 3/10 shows as 5/10 rather than 1/2.
    QTest::newRow("6/40 is 3/20") << 3 << 4 << -2 << 3 << 10 << "·–·" << 0 << "" << "·3·" << "20";
    // 2/5 + 3·(−15/2) = −221/10. This splits into the whole part −22, written with an en dash in
    // Cs, and the fraction 1/10.
    QTest::newRow("-221/10") << 2 << 5 << 3 << -15 << 2 << "·+·" << -22 << "–22" << "·1·" << "10";
    QTest::newRow("zero") << 1 << 2 << 1 << -1 << 2 << "·+·" << 0 << "0" << "" << "";
    // 1/2 + 14/2 = 15/2, which is 7 and 1/2. Over a one-digit denominator the numerator "1" gets
    // no padding.
    QTest::newRow("whole answer stays over 2") << 1 << 2 << 1 << 14 << 2 << "·+·" << 7 << "7" << "1" << "2";
    // 1/2 − 3/5 = −1/10. The whole part is 0, yet Cs still carries the minus sign ahead of the
    // fraction.
    QTest::newRow("negative proper") << 1 << 2 << -1 << 3 << 5 << "·–·" << 0 << "–·" << "·1·" << "10";
    QTest::newRow("25/50 stays 5/10") << 1 << 5 << 1 << 3 << 10 << "·+·" << 0 << "" << "·5·" << "10";
}

void FractionalAnswerSumsTest::rightSide()
{
    QFETCH(int, a1);
    QFETCH(int, a2);
    QFETCH(int, ans2);
    QFETCH(int, b1);
    QFETCH(int, b2);
    QFETCH(QString, bs);
    QFETCH(int, c);
    QFETCH(QString, cs);
    QFETCH(QString, cs1);
    QFETCH(QString, cs2);

    // These rows never add an x-term, so fraction3Question must return form code 10 and leave the
    // marker in Csa.
    SumRecord q = drawnNumbers(a1, a2, ans2, b1, b2);
    FontWidthMeasurer m;
    QCOMPARE(plb::fraction3Question(q, false, m), 10);
    QCOMPARE(q.Bs, fromDots(bs));
    QCOMPARE(q.C, c);
    QCOMPARE(q.Cs, fromDots(cs));
    QCOMPARE(q.Cs1, fromDots(cs1));
    QCOMPARE(q.Cs2, cs2);
    QCOMPARE(q.Csa, Untouched);
}

void FractionalAnswerSumsTest::xTermOnBothSides_data()
{
    QTest::addColumn<int>("a1");
    QTest::addColumn<int>("a2");
    QTest::addColumn<int>("ans2");
    QTest::addColumn<int>("b1");
    QTest::addColumn<int>("b2");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("csa");   // "?": no term added

    const QString none = Untouched;
    // The rows fit C = the whole part of A1/A2 + Ans2·x − k·x, where k is the added x coefficient.
    // Here 1/2 + 3·0.5 = 2 and 2 − 2·0.5 = 1.
    QTest::newRow("2, answer 0.5: k 2") << 1 << 2 << 3 << 1 << 2 << 1 << "·+·2x";
    QTest::newRow("-2, answer -0.5: k 2") << 1 << 2 << 5 << -1 << 2 << -1 << "·+·2x";
    // 1/4 − 9·0.25 = −2. Here k is −4, so −2 + 4·0.25 = −1, and the term shows as "– 4x".
    QTest::newRow("-2, answer 0.25: k 4, signs differ") << 1 << 4 << -9 << 1 << 4 << -1 << "·–·4x";
    QTest::newRow("2, answer 0.2: k 5") << 1 << 5 << 9 << 1 << 5 << 1 << "·+·5x";
    // In the rows marked none, C is the whole part of the unchanged right side and the code stays
    // 10. Here 1/2 + 1/2 = 1.
    QTest::newRow("1 - 0.5 is not above 1") << 1 << 2 << 1 << 1 << 2 << 1 << none;
    QTest::newRow("answer 0.4 takes none") << 3 << 5 << 6 << 2 << 5 << 3 << none;
    QTest::newRow("answer 2.5 takes none") << 1 << 2 << 3 << 5 << 2 << 8 << none;
    // 1/2 + 4·3 = 12 1/2. Taking k = 3 brings it to 12 1/2 − 9 = 3 1/2, whose whole part is 3.
    QTest::newRow("12 1/2, answer 3: k 3") << 1 << 2 << 4 << 6 << 2 << 3 << "·+·3x";
    // 1/3 − 8 = −7 2/3. With k = 2 this becomes −7 2/3 + 4 = −3 2/3, so C is −3.
    QTest::newRow("-7 2/3, answer -2: k 2, 7 - 6 is not above 1") << 1 << 3 << 4 << -4 << 2 << -3 << "·+·2x";
    QTest::newRow("12 1/2, answer -3: signs differ") << 1 << 2 << -4 << -6 << 2 << 3 << "·–·3x";
    QTest::newRow("4 1/3, answer -0.5") << 1 << 3 << -8 << -1 << 2 << 3 << "·–·2x";
    // A k of 1 is written as a bare x, with no digit.
    QTest::newRow("4 1/3, answer 2: k 1, no digit") << 1 << 3 << 2 << 4 << 2 << 2 << "·+·x";
    QTest::newRow("-3 2/3, answer 2: difference exactly 1") << 1 << 3 << -2 << 4 << 2 << -3 << none;
    QTest::newRow("zero never") << 1 << 2 << 1 << -1 << 2 << 0 << none;
}

void FractionalAnswerSumsTest::xTermOnBothSides()
{
    QFETCH(int, a1);
    QFETCH(int, a2);
    QFETCH(int, ans2);
    QFETCH(int, b1);
    QFETCH(int, b2);
    QFETCH(int, c);
    QFETCH(QString, csa);

    SumRecord q = drawnNumbers(a1, a2, ans2, b1, b2);
    FontWidthMeasurer m;
    // The form code is 11 when a term is added and 10 when it is not.
    QCOMPARE(plb::fraction3Question(q, false, m), csa == Untouched ? 10 : 11);
    QCOMPARE(q.C, c);
    QCOMPARE(q.Csa, fromDots(csa));
    // Cs is C as text, with an en dash in place of the hyphen minus.
    QCOMPARE(q.Cs, QString::number(c).replace(QLatin1Char('-'), QStringLiteral("–")));

    // A term left by an earlier attempt at the same question plays no part.
    SumRecord again = drawnNumbers(a1, a2, ans2, b1, b2);
    again.Csa = QStringLiteral(" + 3x");
    QCOMPARE(plb::fraction3Question(again, false, m), csa == Untouched ? 10 : 11);
    // The Eq1 text must match the fresh record's text exactly, so the preset Csa was not read.
    QCOMPARE(again.Eq1, q.Eq1);
}

void FractionalAnswerSumsTest::texts_data()
{
    QTest::addColumn<int>("a1");
    QTest::addColumn<int>("a2");
    QTest::addColumn<int>("ans2");
    QTest::addColumn<int>("b1");
    QTest::addColumn<int>("b2");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("eq1");
    QTest::addColumn<QString>("eq");
    QTest::addColumn<int>("w");
    QTest::addColumn<QString>("sd2");
    QTest::addColumn<QString>("dp2str");   // "?": a whole right side lays out no third fraction

    const QString u = Untouched;
    // Eq1 is the one-line text: fractions are written a/b and a coefficient of 1 is kept as "1x".
    // Eq drops that 1 and leaves dotted gaps where the stacked fractions are drawn, three wide for
    // the left fraction.
    QTest::newRow("whole") << 4 << 5 << -2 << -3 << 5 << "" << "4/5·–·2x·=·2" << "···–·2x·=·2" << 10 << u << u;
    // sd2 mirrors sd1 when the x coefficient collected on the left is negative. Here it is −2, so
    // ≥ becomes ≤. The "whole, x-term >" row collects 5 − 4 = 1 and keeps >. The "mixed, x-term <"
    // row collects −5 + 4 = −1 and turns < into >.
    QTest::newRow("whole ≥ mirrored") << 4 << 5 << -2 << -3 << 5 << "≥" << "4/5·–·2x·≥·2" << "···–·2x·≥·2" << 10 << "≤" << u;
    QTest::newRow("coefficient 1") << 1 << 2 << 1 << 9 << 2 << "" << "1/2·+·1x·=·5" << "···+·x·=·5" << 10 << u << u;
    QTest::newRow("coefficient 1 <") << 1 << 2 << 1 << 9 << 2 << "<" << "1/2·+·1x·<·5" << "···+·x·<·5" << 10 << "<" << u;
    QTest::newRow("zero") << 1 << 2 << -1 << 1 << 2 << "" << "1/2·–·1x·=·0" << "···–·x·=·0" << 10 << u << u;
    QTest::newRow("whole, x-term") << 3 << 4 << 5 << 1 << 4 << "" << "3/4·+·5x·=·1·+·4x" << "···+·5x·=·1·+·4x" << 11 << u << u;
    QTest::newRow("whole, x-term >") << 3 << 4 << 5 << 1 << 4 << ">" << "3/4·+·5x·>·1·+·4x" << "···+·5x·>·1·+·4x" << 11 << ">" << u;
    // 4/7 + 10·0.7 = 7 4/7. dp2str is Eq up to and including the whole part, which is the text
    // after which the right fraction is drawn.
    QTest::newRow("mixed") << 4 << 7 << 10 << 7 << 10 << "" << "4/7·+·10x·=·7·4/7" << "···+·10x·=·7" << 10 << u << "···+·10x·=·7";
    QTest::newRow("proper") << 3 << 7 << 1 << 2 << 5 << "" << "3/7·+·1x·=··29/35" << "···+·x·=·" << 10 << u << "···+·x·=·";
    QTest::newRow("negative proper") << 1 << 2 << -1 << 3 << 5 << "" << "1/2·–·1x·=·–··1/10" << "···–·x·=·–·" << 10 << u << "···–·x·=·–·";
    QTest::newRow("negative proper ≤") << 1 << 2 << -1 << 3 << 5 << "≤" << "1/2·–·1x·≤·–··1/10" << "···–·x·≤·–·" << 10 << "≥" << "···–·x·≤·–·";
    QTest::newRow("mixed, x-term") << 4 << 5 << -5 << 16 << 2 << "" << "4/5·–·5x·=·–7·1/5·–·4x" << "···–·5x·=·–7···–·4x" << 11 << u << "···–·5x·=·–7";
    QTest::newRow("mixed, x-term <") << 4 << 5 << -5 << 16 << 2 << "<" << "4/5·–·5x·<·–7·1/5·–·4x" << "···–·5x·<·–7···–·4x" << 11 << ">" << "···–·5x·<·–7";
    // 1 1/14 pads its numerator over a two-digit denominator. Its gap in Eq is therefore one dot
    // wider than the gap after −7 in the 1/5 rows.
    QTest::newRow("mixed, x-term, two-digit denominator") << 4 << 7 << 6 << 1 << 4 << "" << "4/7·+·6x·=·1·1/14·+·4x" << "···+·6x·=·1····+·4x" << 11 << u << "···+·6x·=·1";
    QTest::newRow("mixed, x-term, two-digit denominator <") << 4 << 7 << 6 << 1 << 4 << "<" << "4/7·+·6x·<·1·1/14·+·4x" << "···+·6x·<·1····+·4x" << 11 << "<" << "···+·6x·<·1";
}

void FractionalAnswerSumsTest::texts()
{
    QFETCH(int, a1);
    QFETCH(int, a2);
    QFETCH(int, ans2);
    QFETCH(int, b1);
    QFETCH(int, b2);
    QFETCH(QString, relation);
    QFETCH(QString, eq1);
    QFETCH(QString, eq);
    QFETCH(int, w);
    QFETCH(QString, sd2);
    QFETCH(QString, dp2str);

    const bool inequality = !relation.isEmpty();
    SumRecord q = drawnNumbers(a1, a2, ans2, b1, b2, relation);
    // These extra markers show that the maker never fills the second fraction slot or its offset.
    q.Bf1 = q.Bf2 = q.dp1str = Untouched;
    q.Dist1 = UntouchedOffset;
    FontWidthMeasurer m;
    QCOMPARE(plb::fraction3Question(q, inequality, m), w);
    QCOMPARE(q.Eq1, fromDots(eq1));
    QCOMPARE(q.Eq, fromDots(eq));
    QCOMPARE(q.sd2, sd2);

    // The constant fraction at the left edge; the right side's fraction, padded, right after its
    // whole part; the second slot never used.
    QCOMPARE(q.Af1, q.As1);
    QCOMPARE(q.Af2, q.As2);
    QCOMPARE(q.Bf1, Untouched);
    QCOMPARE(q.Dist1, UntouchedOffset);
    QCOMPARE(q.dp1str, Untouched);
    QCOMPARE(q.dp2str, fromDots(dp2str));
    // When the right side has no fraction, Cf1 and Dist2 keep their markers. The fraction fields
    // are then emptied so that only the maker's output reaches the checker.
    if (dp2str == Untouched) {
        QCOMPARE(q.Cf1, Untouched);
        QCOMPARE(q.Dist2, UntouchedOffset);
        q.Cf1.clear();
        q.Cf2.clear();
    } else {
        QCOMPARE(q.Cf1, q.Cs1);
        QCOMPARE(q.Cf2, q.Cs2);
        // Dist2 is one more than dp2str's width at FontWidthMeasurer::Line per character. For
        // "···+·10x·=·7" that is 12·Line + 1.
        QCOMPARE(q.Dist2, int(q.dp2str.size() * FontWidthMeasurer::Line + 1));
    }
    // The Bf markers are emptied before fractionQuestionFault reads the record with the measurer.
    q.Bf1 = q.Bf2 = QString();
    const QString fault = plbtest::fractionQuestionFault(q, m, {inequality});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void FractionalAnswerSumsTest::makerDraws_data()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<double>("ans2");
    QTest::addColumn<double>("ans1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("b2");

    // the coefficient's size and sign, the answer's row (and multiple of one half), its sign
    QTest::newRow("3, row 0.3, minus") << QList<double>{2 / 9.0, 0.5, 0.25, 0.2} << 3.0 << -0.3 << -3.0 << 10.0;
    // A row draw of exactly 0.2 still gives 0.3, as 0.25 does, and an answer-sign draw of 0.5
    // gives plus.
    QTest::newRow("bound 0.2 gives 0.3") << QList<double>{2 / 9.0, 0.5, 0.2, 0.5} << 3.0 << 0.3 << 3.0 << 10.0;
    QTest::newRow("-1, below 0.1 gives 0.2") << QList<double>{0.0, 0.49, 0.0999, 0.5} << -1.0 << 0.2 << 1.0 << 5.0;
    // A row draw of 0.8 picks the halves, so a fifth draw sets the multiple m. Here 0.999 gives m
    // = 40 and answer 40/2 = 20. In the later rows 0.0 gives 3 and 11/37 gives 14, so the ends
    // match the 3 to 40 that everyDrawIsSound walks.
    QTest::newRow("0.8 draws m = 40") << QList<double>{0.999, 0.5, 0.8, 0.999, 0.6} << 10.0 << 20.0 << 40.0 << 2.0;
    QTest::newRow("m = 3") << QList<double>{0.999, 0.5, 0.95, 0.0, 0.1} << 10.0 << -1.5 << -3.0 << 2.0;
    // 14/2 is kept as B1 14 over B2 2; it is not reduced to 7.
    QTest::newRow("m = 14 stays over 2") << QList<double>{0.999, 0.5, 0.95, 11 / 37.0, 0.6} << 10.0 << 7.0 << 14.0 << 2.0;
}

void FractionalAnswerSumsTest::makerDraws()
{
    QFETCH(QList<double>, draws);
    QFETCH(double, ans2);
    QFETCH(double, ans1);
    QFETCH(double, b1);
    QFETCH(double, b2);

    Module1 m;
    plbtest::ScriptedRandom random;
    PlainPracticeOptions options;
    FontWidthMeasurer measurer;
    random.uniforms.assign(draws.begin(), draws.end());
    m.random = &random;
    m.options = &options;
    m.measurer = &measurer;
    m.N = 9;
    // The caller's constant fraction is 2/3. The zero answer fields are all overwritten by the
    // maker's draws.
    m.cur() = drawnNumbers(2, 3, 0, 0, 1);
    m.cur().Ans1 = 5;   // the caller's whole answer, replaced
    plb::Fraction3Sums(m);
    // Every scripted draw must be used up, so each row holds exactly the draws the maker takes:
    // four for a decimal answer and five for a half-number.
    QVERIFY(random.exhausted());
    const SumRecord& q = m.cur();
    QCOMPARE(q.Ans2, ans2);
    QCOMPARE(q.Ans1, ans1);
    QCOMPARE(q.B1, b1);
    QCOMPARE(q.B2, b2);
    // Whether a term was added decides between code 10 and code 11.
    QVERIFY(m.w == 10 || m.w == 11);
}

void FractionalAnswerSumsTest::everyDrawIsSound_data()
{
    QTest::addColumn<bool>("inequality");
    QTest::newRow("equations") << false;
    QTest::newRow("inequalities, each sign in turn") << true;
}

// Every question the maker can make (each constant fraction of the callers, coefficient and
// answer), read from its one-line text and from its drawing in the Nimbus fonts.
void FractionalAnswerSumsTest::everyDrawIsSound()
{
    QFETCH(bool, inequality);
    static const QString signs[] = {QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("≤"), QStringLiteral("≥")};
    // There are eight decimal answers, 1/5 through 4/5, then the half-numbers 3/2 to 40/2, for 46
    // answers in all.
    std::vector<std::pair<int, int>> answers;   // as b1/b2, positive
    for (int b1 : {1, 1, 3, 2, 1, 3, 7, 4})
        answers.emplace_back(b1, 0);
    const int b2s[] = {5, 4, 10, 5, 2, 5, 10, 5};
    for (int i = 0; i < 8; ++i)
        answers[i].second = b2s[i];
    // These are 38 half-numbers. The even ones, such as 4/2, are whole answers kept over 2.
    for (int halves = 3; halves <= 40; ++halves)
        answers.emplace_back(halves, 2);

    plb::QtTextMeasurer nimbus;
    // All widths are measured through m, built on the Qt text measurer.
    plbtest::CachedMeasurer m(nimbus);
    int made = 0, withTerm = 0, fiveTenths = 0;
    double widest = 0;
    QString widestText;
    for (const auto& [a1, a2] : callerFractions()) {
        for (int ans2 = -10; ans2 <= 10; ++ans2) {
            if (ans2 == 0)
                continue;
            for (const auto& [b1, b2] : answers) {
                for (int sign : {1, -1}) {
                    // The relation cycles through <, >, ≤ and ≥ by the running question count.
                    const QString relation = inequality ? signs[made % 4] : QString();
                    SumRecord q = drawnNumbers(a1, a2, ans2, sign * b1, b2, relation);
                    // The markers are replaced by empty values and 0 so the checker sees only what
                    // the maker writes.
                    q.Csa = q.Cf1 = q.Cf2 = q.dp2str = QString();
                    q.Dist2 = 0;
                    const int w = plb::fraction3Question(q, inequality, m);
                    ++made;

                    double width = 0;
                    QString fault = plbtest::fractionQuestionFault(q, m, {inequality, true}, &width);
                    const auto parsed = plbtest::parseQuestion(q.Eq1);
                    // The form code must be 11 exactly when the parsed right side carries an x
                    // coefficient.
                    if (fault.isEmpty() && (w == 11) == parsed->right.coefficient.isZero())
                        fault = QStringLiteral("form code %1").arg(w);
                    if (fault.isEmpty() && !inequality && q.sd2 != Untouched)
                        fault = QStringLiteral("an equation wrote sd2");
                    // No question may be drawn wider than 278 px.
                    if (fault.isEmpty() && width > 278)
                        fault = QStringLiteral("%1 px wide").arg(width);
                    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(" in «") + q.Eq1 + QStringLiteral("»")));
                    withTerm += w == 11;
                    // This counts the right fractions shown unreduced as 5/10.
                    fiveTenths += q.Cf2 == QLatin1String("10") && q.Cf1.trimmed() == QLatin1String("5");
                    if (width > widest) {
                        widest = width;
                        widestText = q.Eq1;
                    }
                }
            }
        }
    }
    // 23 fractions × 20 nonzero coefficients × 46 answers × 2 signs = 42320.
    QCOMPARE(made, 42320);
    QVERIFY(withTerm > 1000);
    QVERIFY(fiveTenths > 0);
    qInfo("Fraction3Sums: %d questions, %d with an x-term, %d showing 5/10; widest %.1f px of 278: %s",
          made, withTerm, fiveTenths, widest, qPrintable(widestText));
}

// QTEST_MAIN builds an application object. The Qt text measurer needs one to measure fonts.
QTEST_MAIN(FractionalAnswerSumsTest)
#include "test_fractional_answer_sums.moc"
