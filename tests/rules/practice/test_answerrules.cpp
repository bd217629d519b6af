// The rules of answering as plain functions: marking, messages, the level text, the percentage,
// and the awards and bombs over a worked run.

#include <QtTest>

#include "core/module1.h"
#include "core/practiceoptions.h"
#include "rules/practice/answerrules.h"

using namespace answerrules;
using Refusal = answerrules::Refusal;

namespace {

// Checks the answer rules of a practice run as plain functions, with no window. mark turns typed
// text into a verdict and a standard form, feedback and messageNumber pick the message, levelText
// names the level, and percentTenths gives the score. scoreRight, scoreWrong and updateScoreboard
// move a Module1 through awards and bombs. The helper answer drives those three in the order the
// OK handler uses, and Wells mirrors the six award wells by applying each returned WellChange, so
// a whole row can be compared as one string. Le and Ge hold the ≤ and ≥ signs that inequality
// answers carry.
const QString Le = QStringLiteral("\u2264");
const QString Ge = QStringLiteral("\u2265");

// Six award wells as the pupil sees them: "1".."6" for the starting pictures, then S star,
// M medal, C cup, B bomb.
struct Wells {
    // Starts as the six starting pictures; each apply overwrites one character, so the string
    // keeps six characters.
    QString shown = QStringLiteral("123456");
    void apply(const WellChange& c)
    {
        // Wells are numbered 1 to 6 and any other number changes nothing, so every result of
        // scoreRight or scoreWrong can be passed in.
        if (c.well < 1 || c.well > 6)
            return;
        const char pics[] = {'S', 'M', 'C', 'B'};
        // The picture's value indexes pics, so it must lie in 0..3; a medal in well 3 turns
        // "SS3456" into "SSM456".
        shown[c.well - 1] = QLatin1Char(pics[int(c.picture)]);
    }
};

// Answers in a row through the rules, as the OK handler runs them.
void answer(Module1& m, Wells& wells, int count, bool right)
{
    for (int i = 0; i < count; ++i) {
        // N is raised before scoring because the rules score question N, whose record
        // rightAnswerAfterHelp reads back as rec(N); the first call scores question 1.
        ++m.N;
        // The well change is applied before updateScoreboard recomputes the totals from the new
        // state.
        wells.apply(right ? scoreRight(m) : scoreWrong(m));
        updateScoreboard(m);
    }
}

} // namespace

class AnswerRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Each test starts in UK English, so the decimal point is '.'; marking changes the default
    // locale per row and this resets it.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    void marking_data();
    void marking();
    void feedbackMessages_data();
    void feedbackMessages();
    void messageNumberIsUniformOverSix();
    void levelText_data();
    void levelText();
    void percentage_data();
    void percentage();
    void workedAwardRunAtChallenging();
    void awardsAndBombs_data();
    void awardsAndBombs();
    void rightAnswerAfterHelp();
};

// Each row types an answer and gives the verdict and the standard form mark stores in typed. A
// bare leading separator gains a 0 (".5" becomes "0.5"), while trailing zeros, a trailing
// separator and leading zeros are wrong even when the value is right. An inequality answer must
// carry the exact relation of sd2.
void AnswerRulesTest::marking_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("answer");
    QTest::addColumn<QString>("sd2");      // empty: an equation
    QTest::addColumn<bool>("plus");        // the two-player window's leading-plus rule
    QTest::addColumn<QString>("outcome");  // right, wrong, empty, sign
    QTest::addColumn<QString>("standard");

    // de_DE makes the comma the separator, so ",5" is read as 0.5 and stored as "0,5".
    const QString uk = QStringLiteral("en_GB"), de = QStringLiteral("de_DE");
    QTest::newRow(".5 for 0.5") << uk << ".5" << 0.5 << "" << false << "right" << "0.5";
    QTest::newRow("-.5 for -0.5") << uk << "-.5" << -0.5 << "" << false << "right" << "-0.5";
    QTest::newRow("0.50 for 0.5") << uk << "0.50" << 0.5 << "" << false << "wrong" << "0.50";
    QTest::newRow("5. for 5") << uk << "5." << 5.0 << "" << false << "wrong" << "5.";
    QTest::newRow("05 for 5") << uk << "05" << 5.0 << "" << false << "wrong" << "05";
    QTest::newRow("3.0 for 3") << uk << "3.0" << 3.0 << "" << false << "wrong" << "3.0";
    QTest::newRow("lone minus") << uk << "-" << 0.0 << "" << false << "wrong" << "-";
    // A wrong answer still gets the leading 0 in its standard form: "..5" is stored as "0..5".
    QTest::newRow("two separators") << uk << "..5" << 0.5 << "" << false << "wrong" << "0..5";
    QTest::newRow("empty") << uk << "" << 3.0 << "" << false << "empty" << "";
    QTest::newRow(",5 where the comma separates") << de << ",5" << 0.5 << "" << false << "right" << "0,5";
    QTest::newRow("-,5 where the comma separates") << de << "-,5" << -0.5 << "" << false << "right" << "-0,5";
    QTest::newRow(">=-.25 for x >= -0.25") << uk << Ge + "-.25" << -0.25 << Ge << false << "right" << Ge + "-0.25";
    QTest::newRow("<.5 for x < 0.5") << uk << "<.5" << 0.5 << "<" << false << "right" << "<0.5";
    // Only a missing relation is refused as sign; a different relation is marked wrong, and a
    // relation with no number after it is wrong too.
    QTest::newRow("no sign") << uk << "-0.25" << -0.25 << Ge << false << "sign" << "-0.25";
    QTest::newRow("other sign") << uk << Le + "-0.25" << -0.25 << Ge << false << "wrong" << Le + "-0.25";
    QTest::newRow("sign alone") << uk << "<" << 2.0 << "<" << false << "wrong" << "<";
    QTest::newRow("leading plus, practice window") << uk << "+3" << 3.0 << "" << false << "wrong" << "+3";
    // With plus set, one leading plus is dropped, so "+3" is stored as "3" and marked right. A
    // second plus is wrong, and a plus with nothing after it is stored as empty but marked wrong
    // rather than refused as empty.
    QTest::newRow("leading plus, two players") << uk << "+3" << 3.0 << "" << true << "right" << "3";
    QTest::newRow("two pluses, two players") << uk << "++3" << 3.0 << "" << true << "wrong" << "++3";
    QTest::newRow("plus alone, two players") << uk << "+" << 0.0 << "" << true << "wrong" << "";
    QTest::newRow("plus then separator, two players") << uk << "+.5" << 0.5 << "" << true << "right" << "0.5";
}

void AnswerRulesTest::marking()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(double, answer);
    QFETCH(QString, sd2);
    QFETCH(bool, plus);
    QFETCH(QString, outcome);
    // The separator comes from the row's locale, so the same call marks both "." and "," answers.
    QLocale::setDefault(QLocale(locale));
    const QString decPt = QLocale().decimalPoint();
    // A non-empty sd2 is what makes the question an inequality.
    const Marking m = mark(typed, answer, sd2, !sd2.isEmpty(), decPt, plus);
    // Refusals are tested first, so an empty or signless answer is reported as such whatever
    // m.right holds.
    const QString got = m.refusal == Refusal::Empty ? QStringLiteral("empty")
        : m.refusal == Refusal::MissingSign ? QStringLiteral("sign")
        : m.right ? QStringLiteral("right") : QStringLiteral("wrong");
    QCOMPARE(got, outcome);
    // Compares the stored standard form m.typed with the row's standard column.
    QTEST(m.typed, "standard");
}

// R picks one of six messages for each verdict. Each wrong message ends with the shown answer,
// some with a full stop after it, and the double spaces in the fifth and sixth are part of the
// text. R of 0 on a wrong answer gives the sixth.
void AnswerRulesTest::feedbackMessages_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("R");
    QTest::addColumn<QString>("message");

    const QString a = QStringLiteral("x \u2265 -0.25");
    QTest::newRow("right 1") << true << 1 << "Congratulations! That's it!";
    QTest::newRow("right 2") << true << 2 << "Good! You've got it right!";
    QTest::newRow("right 3") << true << 3 << "Yes! That's the correct answer.";
    QTest::newRow("right 4") << true << 4 << "You're right!";
    QTest::newRow("right 5") << true << 5 << "You're absolutely right!";
    QTest::newRow("right 6") << true << 6 << "Your answer is correct!";
    QTest::newRow("wrong 1") << false << 1 << "Uh-oh. That's wrong. Answer: " + a;
    QTest::newRow("wrong 2") << false << 2 << "Sorry, wrong answer. Answer: " + a;
    QTest::newRow("wrong 3") << false << 3 << "Wrong. The correct answer is: " + a + ".";
    QTest::newRow("wrong 4") << false << 4 << "Oh no! The answer is: " + a + ".";
    QTest::newRow("wrong 5") << false << 5 << "You're wrong.  Answer: " + a;
    QTest::newRow("wrong 6") << false << 6 << "Check carefully!  It should be: " + a + ".";
    QTest::newRow("out of range takes the sixth") << false << 0 << "Check carefully!  It should be: " + a + ".";
}

void AnswerRulesTest::feedbackMessages()
{
    QFETCH(bool, right);
    QFETCH(int, R);
    // shownAnswer(-0.25, Ge, true) gives "x ≥ -0.25", the answer every wrong row ends with.
    QTEST(feedback(right, R, shownAnswer(-0.25, Ge, true)), "message");
    // An equation's answer is the bare number.
    QCOMPARE(feedback(false, 3, shownAnswer(7, QString(), false)),
             QStringLiteral("Wrong. The correct answer is: 7."));
}

// The rows fit int(6·r) + 1: 0.1666·6 = 0.9996 gives 1, 0.1667·6 = 1.0002 gives 2, and 0.9999999·6
// = 5.9999994 still gives 6.
void AnswerRulesTest::messageNumberIsUniformOverSix()
{
    QCOMPARE(messageNumber(0.0), 1);
    QCOMPARE(messageNumber(0.1666), 1);
    QCOMPARE(messageNumber(0.1667), 2);
    QCOMPARE(messageNumber(0.9999999), 6);
}

// Levels 1 and 2 read only fractions (0 with, 1 without). Level 3 builds its text from the ticked
// type boxes: 2 and 3 together have their own text, and box 1 alone gives all types. Level 0
// returns the text passed in.
void AnswerRulesTest::levelText_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("fractions");
    QTest::addColumn<QString>("boxes");   // the ticked type boxes
    QTest::addColumn<QString>("text");

    QTest::newRow("easy with") << 1 << 0 << "" << "Easy (With Fractions)";
    QTest::newRow("easy without") << 1 << 1 << "" << "Easy (No Fractions)";
    QTest::newRow("average with") << 2 << 0 << "" << "Average (With Fractions)";
    QTest::newRow("average without") << 2 << 1 << "" << "Average (No Fractions)";
    QTest::newRow("types 2 and 3") << 3 << 0 << "23" << "Challenging (Integer Coef. Only)";
    QTest::newRow("type 2") << 3 << 0 << "2" << "Challenging (No Decimal Coef.)";
    QTest::newRow("type 3") << 3 << 0 << "3" << "Challenging (No Fractions)";
    QTest::newRow("type 4") << 3 << 0 << "4" << "Challenging (With Fractions)";
    QTest::newRow("type 5") << 3 << 0 << "5" << "Challenging (Dec. or Fract. Coef.)";
    QTest::newRow("type 1 only") << 3 << 1 << "1" << "Challenging (All Available Types)";
    QTest::newRow("no level keeps the text") << 0 << 0 << "" << "before";
}

void AnswerRulesTest::levelText()
{
    QFETCH(int, level);
    QFETCH(int, fractions);
    QFETCH(QString, boxes);
    PlainPracticeOptions o;
    o.fractions = fractions;
    // Each character of boxes is a box number used as the index into ticked.
    for (QChar c : boxes)
        o.ticked[c.digitValue()] = true;
    QTEST(answerrules::levelText(level, o, QStringLiteral("before")), "text");
}

void AnswerRulesTest::percentage_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("possible");
    QTest::addColumn<int>("tenths");

    QTest::newRow("one of two") << 10 << 20 << 500;
    QTest::newRow("one of three") << 10 << 30 << 333;
    QTest::newRow("two of three") << 20 << 30 << 667;
    QTest::newRow("worked run") << 380 << 480 << 792;
    QTest::newRow("exact half up, where doubles fall short") << 201 << 400 << 503;
    QTest::newRow("help mark of eight") << 9 << 80 << 113;
    QTest::newRow("nothing possible") << 0 << 0 << 0;
}

void AnswerRulesTest::percentage()
{
    QFETCH(int, points);
    QFETCH(int, possible);
    QTEST(percentTenths(points, possible), "tenths");
}

// With NQ 10, each right answer earns 10 points. The first two stars come after 10 rights each,
// then 18 are needed. 10 wrongs make a bomb, which here takes well 3, the latest award's, and the
// next award clears it. The final 380 of 480 possible is percentage's worked run.
void AnswerRulesTest::workedAwardRunAtChallenging()
{
    Module1 m;
    m.NQ = 10;
    Wells wells;

    answer(m, wells, 1, true);
    // One right out of one question: 10 points and 100 percent.
    QCOMPARE(m.SBoard, 10);
    QCOMPARE(m.score1, 100.0);
    answer(m, wells, 9, true);
    QCOMPARE(wells.shown, QStringLiteral("S23456"));
    // Score2 reads 0 just after the star is earned, so the count toward the next award starts
    // again.
    QCOMPARE(m.Score2, 0);
    answer(m, wells, 10, true);
    QCOMPARE(wells.shown, QStringLiteral("SS3456"));
    answer(m, wells, 17, true);
    QCOMPARE(wells.shown, QStringLiteral("SS3456"));   // 18 are needed now
    answer(m, wells, 1, true);
    QCOMPARE(wells.shown, QStringLiteral("SSM456"));
    // Ten wrongs make a bomb that replaces the medal in well 3 and lowers NAwards from 3 to 2.
    answer(m, wells, 10, false);
    QCOMPARE(wells.shown, QStringLiteral("SSB456"));
    QCOMPARE(m.NAwards, 2);
    QCOMPARE(m.NBombs, 1);
    QCOMPARE(m.SBoard, 380);
    QCOMPARE(m.score1, 79.2);
    answer(m, wells, 17, true);
    QCOMPARE(wells.shown, QStringLiteral("SSB456"));
    // The eighteenth right clears the bomb and puts the medal back in well 3.
    answer(m, wells, 1, true);
    QCOMPARE(wells.shown, QStringLiteral("SSM456"));
    QCOMPARE(m.NBombs, 0);
    QCOMPARE(m.NAwards, 3);
}

// Runs of answers from the start of a run: "15w" fifteen wrong, "15r" fifteen right.
void AnswerRulesTest::awardsAndBombs_data()
{
    QTest::addColumn<int>("NQ");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QString>("wells");
    QTest::addColumn<int>("awards");
    QTest::addColumn<int>("bombs");

    // With NQ 15, 15 wrongs make each of the first two bombs and the third needs 23 more.
    QTest::newRow("easy: bombs at 15 and 30") << 15 << QStringList{"30w"} << "BB3456" << 0 << 2;
    QTest::newRow("easy: third bomb needs 23") << 15 << QStringList{"30w", "22w"} << "BB3456" << 0 << 2;
    QTest::newRow("easy: third bomb at 23") << 15 << QStringList{"30w", "23w"} << "BBB456" << 0 << 3;
    QTest::newRow("easy: an award covers the first bomb")
        << 15 << QStringList{"30w", "15r"} << "SB3456" << 1 << 1;
    // After six awards a further award leaves the row and NAwards as they are; the same holds for
    // a seventh bomb in the next row.
    QTest::newRow("six awards then more: the cup again")
        << 10 << QStringList{"20r", "18r", "18r", "18r", "25r", "25r"} << "SSMMMC" << 6 << 0;
    QTest::newRow("six bombs and one more")
        << 10 << QStringList{"20w", "18w", "18w", "18w", "25w", "25w"} << "BBBBBB" << 0 << 6;
    QTest::newRow("a bomb takes the cup")
        << 10 << QStringList{"20r", "18r", "18r", "18r", "25r", "10w"} << "SSMMMB" << 5 << 1;
    // Wrong answers don't reset the count of rights: 5 and 5 rights around 3 wrongs still reach
    // the star at 10.
    QTest::newRow("wrong answers between rights count on")
        << 10 << QStringList{"5r", "3w", "5r"} << "S23456" << 1 << 0;
}

void AnswerRulesTest::awardsAndBombs()
{
    QFETCH(int, NQ);
    QFETCH(QStringList, runs);
    Module1 m;
    m.NQ = NQ;
    Wells wells;
    for (const QString& run : runs)
        answer(m, wells, run.chopped(1).toInt(), run.endsWith(QLatin1Char('r')));
    QTEST(wells.shown, "wells");
    QTEST(m.NAwards, "awards");
    QTEST(m.NBombs, "bombs");
    // Awards and bombs share the six wells, so together they can't pass six.
    QVERIFY(m.NAwards + m.NBombs <= 6);
}

// HelpUse set before scoring makes a right answer earn 9 points instead of 10 and marks its record
// "H"; 9 of 10 possible is 90 percent.
void AnswerRulesTest::rightAnswerAfterHelp()
{
    Module1 m;
    m.NQ = 15;
    m.N = 1;
    m.HelpUse = 1;
    scoreRight(m);
    updateScoreboard(m);
    QCOMPARE(m.rec(1).Indicator, QStringLiteral("H"));
    QCOMPARE(m.SBoard, 9);
    QCOMPARE(m.score1, 90.0);

    // Help costs nothing on a wrong answer.
    m.N = 2;
    scoreWrong(m);
    updateScoreboard(m);
    QCOMPARE(m.rec(2).Indicator, QString());
    QCOMPARE(m.Helpmarks, 1);
    // Helpmarks stays at 1 from the first question, and 9 points of 20 possible give 45 percent.
    QCOMPARE(m.score1, 45.0);
}

// Builds the application and runs every private slot, with init before each.
QTEST_MAIN(AnswerRulesTest)
#include "test_answerrules.moc"
