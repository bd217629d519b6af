// The tidy that turns a maker's raw text into the shown text, the repeat check, which kinds are
// tidied, and the attempt loop that makes a question again until it is new.

#include <QtTest>

#include "core/module1.h"
#include "doubles.h"
#include "rules/practice/questionflow.h"

using plb::PracticeWindowPolicy;
using plb::TwoPlayerPolicy;

// Qt Test runs each private slot as a test; a slot with a matching _data slot runs once for each
// row added there, and reads that row through QFETCH or QTEST.
class QuestionTextTest : public QObject {
    Q_OBJECT
private slots:
    void tidy_data();
    void tidy();
    void tidiedTextHasNoHyphenMinus();
    void relationSigns();
    void stackedKinds_data();
    void stackedKinds();
    void repeatCheck();
    void repeatClearsTheFractionsOfTheRejectedQuestion();
    void repeatIsMadeAgainWithTheSameNumberAndSign();
    void noLevelMakesNothing();
    void makingStepByLevel_data();
    void makingStepByLevel();
};

namespace {

// Seeded draws whose first uniform draw, the kind draw of Easy and Average, is given.
class FirstDrawGiven : public plb::Random {
public:
    explicit FirstDrawGiven(double first) : first_(first) {}
    // Only the first uniform() call returns the given value; in makingStepByLevel that value is
    // the row's kind draw.
    double uniform() override
    {
        // After the first call, every uniform draw comes from rest_, as does every inRange draw
        // below. The rest of a question therefore does not depend on the given value.
        if (given_)
            return rest_.uniform();
        given_ = true;
        return first_;
    }
    int inRange(int low, int high) override { return rest_.inRange(low, high); }

private:
    double first_;
    bool given_ = false;
    // With a fixed seed, the draws after the kind draw are the same on every run and in every row.
    plbtest::SeededRandom rest_{3};
};

} // namespace

void QuestionTextTest::tidy_data()
{
    // raw is a maker's text, and shown is what tidiedQuestion must return for it.
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("shown");

    // Makers' raw texts as they write them.
    QTest::newRow("constant first, -1x") << "5 -1x =2" << "5 – x = 2";
    // Read together, the rows give the rules. A hyphen becomes an en dash, and a blank is put
    // after a plus or minus between terms and after a relation. A minus right after a relation
    // gets no blank after it ("≥ -6" gives "≥ –6"). A 1 before x is dropped at the start, after an
    // opening bracket or after a sign.
    QTest::newRow("leading 1x, >= and a negative right side") << "1x -4 ≥ -6" << "x – 4 ≥ –6";
    QTest::newRow("bracket (1x, +7, right side glued to =")
        << "3(1x -5) -4x +7 =-10" << "3(x – 5) – 4x + 7 = –10";
    QTest::newRow("-1x after a blank") << "-1x -5 =-4" << "–x – 5 = –4";
    QTest::newRow("< with a negative right side") << "3x -5 < -4" << "3x – 5 < –4";
    QTest::newRow("> with a negative right side") << "-1.5x +6 > -1.5" << "–1.5x + 6 > –1.5";
    QTest::newRow("<= with a negative right side") << "2x +1 ≤ -3" << "2x + 1 ≤ –3";
    QTest::newRow("+1x") << "2(3x -1) +1x -8 =25" << "2(3x – 1) + x – 8 = 25";
    QTest::newRow("constant-first bracket (6 -1x)")
        << "2(3x -4) -5(6 -1x) ≥ -71" << "2(3x – 4) – 5(6 – x) ≥ –71";
    // What the tidy must leave alone.
    QTest::newRow("11x keeps its first 1") << "11x +2 =13" << "11x + 2 = 13";
    QTest::newRow("1.5x keeps its first 1") << "1.5x -2 =4" << "1.5x – 2 = 4";
    // Here the 1x follows "=" directly rather than a sign, so only the blank is added: "=1x" gives
    // "= 1x".
    QTest::newRow("1x glued to = keeps its 1") << "3(2x +5) =1x -5" << "3(2x + 5) = 1x – 5";
    // The blank after a relation is added even when one is already there, so "= -3x" comes out
    // with two blanks before the dash.
    QTest::newRow("blank after = already: a second one") << "2x +5 = -3x" << "2x + 5 =  –3x";
    // Blanks already in the raw text are kept as they are; only the hyphen and the 1 change.
    QTest::newRow("two blanks stay") << "5  -1x =3x" << "5  – x = 3x";
    QTest::newRow("a minus inside a number after a relation") << "4.5x +2.5 =10 +2x"
                                                            << "4.5x + 2.5 = 10 + 2x";
}

void QuestionTextTest::tidy()
{
    QFETCH(QString, raw);
    QFETCH(QString, shown);
    QCOMPARE(plb::tidiedQuestion(raw), shown);
}

void QuestionTextTest::tidiedTextHasNoHyphenMinus()
{
    // The input has a hyphen at the start, between terms, glued after "=" and before 1x, and none
    // of them may survive as a hyphen-minus.
    const QString shown = plb::tidiedQuestion(QStringLiteral("-2x -3 -4 =-5 -1x"));
    QVERIFY(!shown.contains(QLatin1Char('-')));
    // Tidying twice would add blanks: the flow tidies each new text once.
    QVERIFY(plb::tidiedQuestion(QStringLiteral("x +4 =5")) != plb::tidiedQuestion(plb::tidiedQuestion(QStringLiteral("x +4 =5"))));
}

void QuestionTextTest::relationSigns()
{
    // Codes 1 to 4 give the four inequality signs; no other code is checked here.
    QCOMPARE(plb::relationSign(1), QStringLiteral("<"));
    QCOMPARE(plb::relationSign(2), QStringLiteral(">"));
    QCOMPARE(plb::relationSign(3), QStringLiteral("≤"));
    QCOMPARE(plb::relationSign(4), QStringLiteral("≥"));
}

void QuestionTextTest::stackedKinds_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("practice");
    QTest::addColumn<bool>("twoPlayers");

    // b is the kind draw. Easy turns to stacked fractions from 0.6 in both windows. Average turns
    // from 0.6 in the practice window but only from 0.8 with two players. Challenging turns from
    // 70 in both, and level 0 never does, whatever b is.
    QTest::newRow("Easy without fractions") << 1 << 0.0 << false << false;
    QTest::newRow("Easy just below 0.6") << 1 << 0.5999 << false << false;
    QTest::newRow("Easy at 0.6") << 1 << 0.6 << true << true;
    QTest::newRow("Average without fractions") << 2 << 0.0 << false << false;
    QTest::newRow("Average at 0.6") << 2 << 0.6 << true << false;
    QTest::newRow("Average just below 0.8") << 2 << 0.7999 << true << false;
    QTest::newRow("Average at 0.8") << 2 << 0.8 << true << true;
    QTest::newRow("Challenging just below 70") << 3 << 69.999 << false << false;
    QTest::newRow("Challenging at 70") << 3 << 70.0 << true << true;
    QTest::newRow("no level") << 0 << 0.9 << false << false;
}

void QuestionTextTest::stackedKinds()
{
    QFETCH(int, level);
    QFETCH(double, b);
    QFETCH(bool, practice);
    QFETCH(bool, twoPlayers);
    // The same level and draw are put to both policies, so each row also shows where the two
    // windows differ.
    QCOMPARE(plb::hasStackedFractions(level, b, PracticeWindowPolicy), practice);
    QCOMPARE(plb::hasStackedFractions(level, b, TwoPlayerPolicy), twoPlayers);
}

void QuestionTextTest::repeatCheck()
{
    // rec(n) holds question n, and questions are numbered from 1.
    Module1 m;
    m.rec(1).Eq1 = QStringLiteral("x + 1 = 2");
    m.rec(2).Eq1 = QStringLiteral("x + 1 < 2");
    m.rec(3).Eq1 = QStringLiteral("x + 1 = 2");

    // repeatsEarlierQuestion checks rec(N).Eq1 against the texts of the questions before N.
    m.N = 1;
    QVERIFY2(!plb::repeatsEarlierQuestion(m), "the first question has nothing to repeat");
    m.N = 2;
    QVERIFY2(!plb::repeatsEarlierQuestion(m), "another relation is another question");
    m.N = 3;
    QVERIFY2(plb::repeatsEarlierQuestion(m), "equal to question 1");
    // A trailing blank is enough to make question 3 new: texts are matched exactly, with no
    // trimming.
    m.rec(3).Eq1 = QStringLiteral("x + 1 = 2 ");
    QVERIFY2(!plb::repeatsEarlierQuestion(m), "whole texts are compared");
    // Question 4 equals question 2 and not question 1, so more than the first question is
    // searched.
    m.rec(4).Eq1 = m.rec(2).Eq1;
    m.N = 4;
    QVERIFY(plb::repeatsEarlierQuestion(m));
}

void QuestionTextTest::repeatClearsTheFractionsOfTheRejectedQuestion()
{
    Module1 m;
    m.rec(1).Eq1 = QStringLiteral("(x+1)/2=(x+3)/4");
    SumRecord& q = m.rec(2);
    q.Eq1 = m.rec(1).Eq1;
    // All six fraction parts and Fourth are set, as a fraction question leaves them, to see which
    // of them a found repeat resets.
    q.Af1 = q.Af2 = q.Bf1 = q.Bf2 = q.Cf1 = q.Cf2 = QStringLiteral("3");
    q.Fourth = 1;
    q.Dist1 = 40;
    m.N = 2;
    // Finding a repeat empties the current question's fraction texts and sets Fourth to 0, so the
    // question made again does not inherit them.
    QVERIFY(plb::repeatsEarlierQuestion(m));
    QVERIFY(q.Af1.isEmpty() && q.Af2.isEmpty() && q.Bf1.isEmpty() && q.Bf2.isEmpty()
            && q.Cf1.isEmpty() && q.Cf2.isEmpty());
    QCOMPARE(q.Fourth, 0);
    QCOMPARE(q.Dist1, 40);   // layout fields stay beside their emptied fractions

    // A new question leaves its fractions alone.
    q.Eq1 = QStringLiteral("x/2 + 1 = 3");
    // A fraction text on a question that is not a repeat must be left as it is.
    q.Af1 = QStringLiteral("x");
    QVERIFY(!plb::repeatsEarlierQuestion(m));
    QCOMPARE(q.Af1, QStringLiteral("x"));
}

void QuestionTextTest::repeatIsMadeAgainWithTheSameNumberAndSign()
{
    // Easy without fractions makes one Level1Sums question from six draws: the answer, its sign,
    // a, b and their signs.
    const std::deque<double> first{0.3, 0.7, 0.2, 0.45, 0.1, 0.9};
    // A second set of six draws, used only by the second attempt.
    const std::deque<double> other{0.6, 0.2, 0.5, 0.8, 0.7, 0.3};
    plbtest::ScriptedRandom random;
    PlainPracticeOptions options;
    options.kind = 1;
    // fractions set to 1 means without fractions, so Easy takes Level1Sums and no kind draw is
    // made.
    options.fractions = 1;
    Module1 m;
    m.random = &random;
    m.options = &options;
    m.Level = 1;

    // The six draws are used up exactly, which means one attempt and no repeat.
    random.uniforms = first;
    m.N = 1;
    // The relation is set on the question before it is made, and it must survive the making.
    m.rec(1).sd1 = QStringLiteral("<");
    plb::makeNewQuestion(m, PracticeWindowPolicy);
    QVERIFY(random.exhausted());
    const QString firstText = m.rec(1).Eq1;
    // Eq1 holds the tidied text, with no hyphen-minus left.
    QVERIFY(!firstText.contains(QLatin1Char('-')));
    // Without fractions, the shown text Eq is the same as Eq1.
    QCOMPARE(m.rec(1).Eq, firstText);

    // Question 2 with the same relation first comes out equal to question 1, and is made again.
    random.uniforms = first;
    // The same six draws and relation give question 2 the text of question 1. The check finds the
    // repeat, and the next six draws make the question again. exhausted() then shows that both
    // sets were used and that no third attempt was needed.
    random.uniforms.insert(random.uniforms.end(), other.begin(), other.end());
    m.N = 2;
    m.rec(2).sd1 = QStringLiteral("<");
    plb::makeNewQuestion(m, PracticeWindowPolicy);
    QVERIFY(random.exhausted());
    // The repeat is made again in place: N stays 2 and the relation is kept.
    QCOMPARE(m.N, 2);
    QCOMPARE(m.rec(2).sd1, QStringLiteral("<"));
    QVERIFY(m.rec(2).Eq1 != firstText);
    QCOMPARE(m.rec(2).Eq, m.rec(2).Eq1);
    QCOMPARE(m.NQ, 15);
    // Without fractions, b stays 0, as in the rows of makingStepByLevel that have no fractions.
    QCOMPARE(m.b, 0.0);
}

void QuestionTextTest::noLevelMakesNothing()
{
    plbtest::ScriptedRandom random;   // any draw would fail the test
    PlainPracticeOptions options;
    // Level is never set, and makeNewQuestion must then make nothing: no draw, and no text for
    // question 2.
    Module1 m;
    m.random = &random;
    m.options = &options;
    m.rec(1).Eq1 = QString();
    m.N = 2;
    plb::makeNewQuestion(m, PracticeWindowPolicy);
    QVERIFY(m.rec(2).Eq1.isEmpty());
    QCOMPARE(random.uniformCalls, 0);
}

void QuestionTextTest::makingStepByLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("fractions");   // 0 with simple fractions, 1 without
    QTest::addColumn<bool>("practice");
    QTest::addColumn<double>("r");        // the kind draw
    QTest::addColumn<QString>("maker");

    // Easy, and both levels without fractions, choose the same maker in both windows, so these
    // rows are added once for each window.
    for (bool practice : {true, false}) {
        const char* window = practice ? "practice" : "two players";
        QTest::addRow("Easy, %s, below 0.6", window) << 1 << 0 << practice << 0.5999 << "Level1Sums";
        QTest::addRow("Easy, %s, 0.6", window) << 1 << 0 << practice << 0.6 << "Fraction5Sums";
        // Without fractions, the high kind draw 0.9 still gives the plain maker.
        QTest::addRow("Easy without fractions, %s", window) << 1 << 1 << practice << 0.9 << "Level1Sums";
        QTest::addRow("Average without fractions, %s", window) << 2 << 1 << practice << 0.9 << "Level2Sums";
    }
    // Average in the practice window gives Level2Sums below 0.6, Fraction5Sums from 0.6 and
    // Fraction6Sums from 0.8.
    QTest::newRow("Average, practice, below 0.6") << 2 << 0 << true << 0.5999 << "Level2Sums";
    QTest::newRow("Average, practice, 0.6") << 2 << 0 << true << 0.6 << "Fraction5Sums";
    QTest::newRow("Average, practice, below 0.8") << 2 << 0 << true << 0.7999 << "Fraction5Sums";
    QTest::newRow("Average, practice, 0.8") << 2 << 0 << true << 0.8 << "Fraction6Sums";
    // Average with two players gives Level2Sums below 0.8 and Fraction5Sums from 0.8; none of
    // these rows gives Fraction6Sums.
    QTest::newRow("Average, two players, 0.6") << 2 << 0 << false << 0.6 << "Level2Sums";
    QTest::newRow("Average, two players, below 0.8") << 2 << 0 << false << 0.7999 << "Level2Sums";
    QTest::newRow("Average, two players, 0.8") << 2 << 0 << false << 0.8 << "Fraction5Sums";
    QTest::newRow("Average, two players, 0.99") << 2 << 0 << false << 0.99 << "Fraction5Sums";
}

void QuestionTextTest::makingStepByLevel()
{
    QFETCH(int, level);
    QFETCH(int, fractions);
    QFETCH(bool, practice);
    QFETCH(double, r);
    QFETCH(QString, maker);

    // The row fixes only the kind draw; every other draw comes from the seeded source.
    FirstDrawGiven random(r);
    plbtest::FixedTextMeasurer measurer;
    PlainPracticeOptions options;
    options.fractions = fractions;
    Module1 m;
    m.random = &random;
    m.options = &options;
    m.measurer = &measurer;
    m.Level = level;
    m.N = 1;
    plb::makeQuestion(m, practice ? PracticeWindowPolicy : TwoPlayerPolicy);

    // The maker is known by the form code it leaves.
    const QString made = m.w == 1 && level == 1 ? "Level1Sums"
                       : m.w >= 1 && m.w <= 4 && level == 2 ? "Level2Sums"
                       : m.w == 13 || m.w == 14 ? "Fraction5Sums"
                       : m.w == 15 || m.w == 16 ? "Fraction6Sums" : QString::number(m.w);
    QCOMPARE(made, maker);
    QCOMPARE(m.NQ, 15);
    // b keeps the kind draw only when fractions are on; without them it stays 0.
    QCOMPARE(m.b, fractions ? 0.0 : r);
    // The chosen maker and hasStackedFractions must agree, true exactly for the fraction makers.
    // This ties the thresholds in stackedKinds to the ones used when a question is made.
    QCOMPARE(plb::hasStackedFractions(level, m.b, practice ? PracticeWindowPolicy : TwoPlayerPolicy),
             maker.startsWith("Fraction"));
}

QTEST_GUILESS_MAIN(QuestionTextTest)
#include "test_question_text.moc"
