#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "equationchecker.h"
#include "fractioncheck.h"
#include "platform/numbertext.h"
#include "windows/practice/window1.h"
#include "testcontext.h"
#include "windows/twoplayer/window2.h"

using plbtest::Rational;
using plbtest::SolutionSet;

namespace {

// Form codes of the maker that two players never get.
bool fromFraction6(int w) { return w == 15 || w == 16; }

} // namespace

class Window2GetSumsTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void questionsOfEveryOptionSet_data();
    void questionsOfEveryOptionSet();
    void handsTheQuestionToThePlayerWhoseTurnItIs();
    void rejectsATextAskedBeforeInTheRun();

private:
    Window2& game(int level, bool inequalities, int fractions, int box);

    plbtest::TestContext t;
    plbtest::FontWidthMeasurer widths;   // so that the drawn fractions can be read back
};

void Window2GetSumsTest::init()
{
    t.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    t.m1().measurer = &widths;
}

// The practice window's options as the pupil left them, and a two-player window.
Window2& Window2GetSumsTest::game(int level, bool inequalities, int fractions, int box)
{
    Window1& w1 = plb::instance<Window1>();
    w1.PopupMenu2.setListIndex(inequalities ? 1 : 0);
    w1.PopupMenu1.setListIndex(fractions);
    plb::CheckBox boxes[] = {w1.CheckBox1, w1.CheckBox2, w1.CheckBox3, w1.CheckBox4, w1.CheckBox5};
    if (box == 23) {
        w1.CheckBox2.setValue(true);
        w1.CheckBox3.setValue(true);
    } else if (box >= 2) {
        boxes[box - 1].setValue(true);
    }
    t.m1().Level = level;
    t.m1().MaxNo = 200;
    return plb::instance<Window2>();
}

// Every level and option set, for equations and inequalities: 199 questions made in turn for
// the two players, each read back by the exact checker.
void Window2GetSumsTest::questionsOfEveryOptionSet_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("fractions");   // PopupMenu1: 0 with simple fractions, 1 without
    QTest::addColumn<int>("box");         // the Challenging type ticked: 0 none, 23 boxes 2 and 3
    QTest::addColumn<bool>("inequalities");
    for (const bool ineq : {false, true}) {
        const char* mode = ineq ? "inequalities" : "equations";
        QTest::addRow("Easy with fractions, %s", mode) << 1 << 0 << 0 << ineq;
        QTest::addRow("Easy without fractions, %s", mode) << 1 << 1 << 0 << ineq;
        QTest::addRow("Average with fractions, %s", mode) << 2 << 0 << 0 << ineq;
        QTest::addRow("Average without fractions, %s", mode) << 2 << 1 << 0 << ineq;
        // Challenging, by the type ticked: none, 2 and 3, 2, 3, 4, 5.
        for (const int box : {0, 23, 2, 3, 4, 5})
            QTest::addRow("Challenging type %d, %s", box, mode) << 3 << 0 << box << ineq;
    }
}

void Window2GetSumsTest::questionsOfEveryOptionSet()
{
    QFETCH(int, level);
    QFETCH(int, fractions);
    QFETCH(int, box);
    QFETCH(bool, inequalities);
    Window2& w = game(level, inequalities, fractions, box);
    Module1& m = t.m1();

    QSet<QString> texts;
    int stackedQuestions = 0;
    for (int n = 1; n <= 199; ++n) {
        const int player = 1 + n % 2;
        m.Que = player;
        int& count = player == 1 ? w.Sn1 : w.Sn2;
        int& layout = player == 1 ? w.P1Do : w.P2Do;
        ++count;
        layout = 0;
        w.GetSums();

        QCOMPARE(m.N, n);
        const SumRecord& q = m.rec(n);
        QCOMPARE(q.QN, n);
        QCOMPARE((player == 1 ? w.P1N : w.P2N)[std::size_t(count)], n);
        QVERIFY2(!texts.contains(q.Eq1), qPrintable(q.Eq1));
        texts.insert(q.Eq1);
        QVERIFY(!fromFraction6(m.w));
        QCOMPARE(m.NQ, level == 3 ? 10 : 15);
        const double threshold = level == 1 ? 0.6 : level == 2 ? 0.8 : 70;
        const bool stacked = m.b >= threshold;
        QCOMPARE(layout, stacked ? 1 : 0);
        if (fractions == 1 && level < 3)
            QCOMPARE(m.b, 0.0);

        // The answer fits the answer box.
        const QString answer = (inequalities ? q.sd2 : QString()) + plb::numberText(q.Ans1);
        QVERIFY2(answer.size() <= 8, qPrintable(answer));
        if (inequalities)
            QCOMPARE(QStringList({"<", ">", "≤", "≥"}).contains(q.sd1), true);
        else
            QVERIFY(q.sd1.isEmpty());
        if (box == 4)
            QCOMPARE(m.b, 70.0);   // every question from the fraction branch
        if (stacked) {
            ++stackedQuestions;
            plbtest::FractionCheck check;
            check.inequality = inequalities;
            check.allowFiveTenths = m.w == 10 || m.w == 11;
            const QString fault = plbtest::fractionQuestionFault(q, widths, check);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("question %1 (form %2): %3").arg(n).arg(m.w).arg(fault)));
            continue;
        }

        // A one-line question: tidied, shown as made, and solved by exactly its answer.
        const QString where = QStringLiteral("question %1: %2").arg(n).arg(q.Eq);
        QCOMPARE(q.Eq, q.Eq1);
        QVERIFY2(!q.Eq.contains(QLatin1Char('-')), qPrintable(where));
        // No coefficient 1 before x anywhere, also right after "=" ("= x", never "= 1x").
        static const QRegularExpression unitCoefficient(QStringLiteral("(^|[^0-9.,])1x"));
        QVERIFY2(!unitCoefficient.match(q.Eq).hasMatch(), qPrintable(where));
        QString error;
        const auto s = plbtest::solveQuestion(q.Eq, &error);
        QVERIFY2(s, qPrintable(where + " " + error));
        const Rational x = Rational::fromDouble(q.Ans1);
        if (inequalities)
            QVERIFY2(s->kind == SolutionSet::Ray && s->value == x && s->relation == q.sd2,
                     qPrintable(where + " gives " + s->toString()));
        else
            QVERIFY2(s->kind == SolutionSet::Single && s->value == x,
                     qPrintable(where + " gives " + s->toString()));
    }
    QCOMPARE(w.Sn1 + w.Sn2, 199);
    const bool fractionKinds = level < 3 ? fractions == 0 : box != 23 && box != 3;
    QCOMPARE(stackedQuestions > 0, fractionKinds);
    if (box == 4)
        QCOMPARE(stackedQuestions, 199);
    // The captions and hints follow the mode, for both rows.
    QCOMPARE(w.Canvas3.visible(), inequalities);
    QCOMPARE(w.Canvas4.visible(), inequalities);
    QCOMPARE(w.StaticText14.text(), inequalities ? QStringLiteral("Player 2 answer: x")
                                                 : QStringLiteral("Player 2 answer: x ="));
}

void Window2GetSumsTest::handsTheQuestionToThePlayerWhoseTurnItIs()
{
    Window2& w = game(1, false, 1, 0);
    Module1& m = t.m1();
    m.N = 41;   // questions made before, in either window
    m.Que = 2;
    w.Sn2 = 1;
    w.GetSums();
    QCOMPARE(m.N, 42);
    QCOMPARE(w.P2N[1], 42);
    QVERIFY(w.OKButton2.visible());
    QVERIFY(!w.OKButton1.visible());
    QCOMPARE(w.P1N[1], 0);
    QCOMPARE(w.Sn1, 0);
}

// A question whose text was asked earlier in the run, by anyone, is made again.
void Window2GetSumsTest::rejectsATextAskedBeforeInTheRun()
{
    Window2& w = game(1, false, 1, 0);
    Module1& m = t.m1();
    // The next question as it would come, seen from the same seed.
    m.Que = 1;
    w.Sn1 = 1;
    w.GetSums();
    const QString first = m.rec(1).Eq1;

    t.reset();
    Window2& again = game(1, false, 1, 0);
    m.rec(1).Eq1 = first;   // asked in the practice window before the game
    m.rec(1).Eq = first;
    m.N = 1;
    m.Que = 1;
    again.Sn1 = 1;
    again.GetSums();
    QCOMPARE(m.N, 2);
    QVERIFY(m.rec(2).Eq1 != first);
    QVERIFY(!m.rec(2).Eq1.isEmpty());
}

QTEST_MAIN(Window2GetSumsTest)
#include "test_window2_getsums.moc"
