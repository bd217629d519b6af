// The question flow on the real practice window: whole seeded sessions for every option set,
// the option panel lock, the show phase and the start of the clock, and the presses that must
// make nothing.

#include <QEnterEvent>
#include <QRegularExpression>
#include <QtTest>

#include "equationchecker.h"
#include "fractioncheck.h"
#include "platform/numbertext.h"
#include "rules/practice/optionrules.h"
#include "rules/practice/questionflow.h"
#include "windows/practice/window1.h"
#include "testcontext.h"

using plbtest::Rational;
using plbtest::SolutionSet;

namespace {

// The form codes of the questions without stacked fractions.
const QSet<int> OneLineForms{1, 2, 3, 4, 45, 5, 55, 6};
const QColor Prompt(185, 0, 185);

// Moves the pointer onto the control before the click and off it afterwards, so the window's enter
// and leave handling runs as it does for a real pupil, not only the click.
void pointAndClick(const plb::Control& c)
{
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(c.widget(), &enter);
    QTest::mouseClick(c.widget(), Qt::LeftButton);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(c.widget(), &leave);
}

// Level 1 gives RadioButton0 and level 2 gives RadioButton1; any other value, 3 included, gives
// RadioButton2.
plb::RadioButton levelButton(Window1& w, int level)
{
    return level == 1 ? w.RadioButton0 : level == 2 ? w.RadioButton1 : w.RadioButton2;
}

// Indexes 0 and 1 both give CheckBox1, so the digits 1 to 5 in a boxes string pick the check box
// of that number.
plb::CheckBox box(Window1& w, int n)
{
    const plb::CheckBox boxes[] = {w.CheckBox1, w.CheckBox1, w.CheckBox2, w.CheckBox3, w.CheckBox4, w.CheckBox5};
    return boxes[n];
}

// Easy, Average and Challenging labels in that order, matching the three characters of greyLevels
// in the lock test.
QList<plb::StaticText> levelLabels(Window1& w)
{
    return {w.StaticText20, w.StaticText11, w.StaticText12};
}

// The five type-number labels in order, matching the five characters of greyNumbers in the lock
// test.
QList<plb::StaticText> numberLabels(Window1& w)
{
    return {w.StaticText13, w.StaticText14, w.StaticText15, w.StaticText16, w.StaticText18};
}

// What a pupil sees of the window's controls, as one text: visible, enabled, text and colour.
QString seen(Window1& w)
{
    // Each control adds its name with its visible and enabled states, and each label adds its text
    // and colour name after a slash, so two calls differ whenever any of these changes.
    QStringList parts;
    auto add = [&](const plb::Control& c) {
        parts << QStringLiteral("%1:%2%3").arg(c.name()).arg(c.visible()).arg(c.enabled());
    };
    for (const plb::Control& c : std::initializer_list<plb::Control>{
             w.CheckBox1, w.CheckBox2, w.CheckBox3, w.CheckBox4, w.CheckBox5, w.PopupMenu1, w.PopupMenu2,
             w.RadioButton0, w.RadioButton1, w.RadioButton2, w.DateField, w.NameField, w.ClassField,
             w.StartButton, w.PushButton1, w.StaticText19, w.StaticText22, w.StaticText5, w.StaticText6,
             w.StaticText7, w.OKButton, w.Answer1, w.Canvas2})
        add(c);
    for (const plb::StaticText& t : levelLabels(w) + numberLabels(w)
             + QList<plb::StaticText>{w.StaticText4, w.StaticText10, w.RorWStaticText, w.TimerText})
        parts << t.text() + QLatin1Char('/') + t.textColour().name();
    parts << w.HelpButton.caption();
    return parts.join(QLatin1Char(' '));
}

// A doubled blank stands only where the Average maker writes one: before a relation, or after
// "=" ahead of a lone x term.
bool strayDoubledBlank(const QString& shown)
{
    // Two blanks before a relation sign, or two blanks just after "=", count as allowed. For
    // example, "3x  = 6" becomes "3x = 6" and passes, while "x  + 2 = 5" keeps its doubled blank
    // and is reported.
    static const QRegularExpression allowed(QStringLiteral("  (?=[=<>≤≥])|(?<==)  "));
    QString rest = shown;
    rest.replace(allowed, QStringLiteral(" "));
    return rest.contains(QStringLiteral("  "));
}

} // namespace

// Drives whole question sessions through the real Start button and checks each stored question,
// the lock on the option panel and the limit of 200 questions.
class Window1FlowTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void wholeSessions_data();
    void wholeSessions();
    void relationSignsComeEquallyOften();
    void firstPressShowsTheQuestion();
    void lockGreysWhatWasNotChosen_data();
    void lockGreysWhatWasNotChosen();
    void lockHoldsForTheNextQuestion();
    void numbersCarryOnAfterTwoPlayers();
    void questionTwoHundredIsTheLast();
    void noLevelMakesNothing();

private:
    Window1& choose(int level, int fractions, const QString& boxes, bool inequalities);

    // Shared test context, reset before each test, that gives the seeded random source, clock,
    // beeper, text measurer and Module1 state the window uses.
    plbtest::TestContext t;
};

void Window1FlowTest::init()
{
    // Each test begins from a fresh context, with UK English as the default locale so
    // locale-dependent text is the same on every machine.
    t.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

// The window with a name typed and the options chosen as a pupil chooses them.
Window1& Window1FlowTest::choose(int level, int fractions, const QString& boxes, bool inequalities)
{
    // A name is typed first because the Start button stays disabled without a name and a level.
    Window1& w = plb::instance<Window1>();
    w.show();
    QTest::keyClicks(w.NameField.widget(), QStringLiteral("Anna"));
    // List index 1 asks for inequalities and index 0 for equations.
    w.PopupMenu2.setListIndex(inequalities ? 1 : 0);
    pointAndClick(levelButton(w, level));
    // The fractions menu is set only below Challenging; at Challenging the type boxes choose
    // instead.
    if (level < 3)
        w.PopupMenu1.setListIndex(fractions);
    for (const QChar c : boxes)
        pointAndClick(box(w, c.digitValue()));
    return w;
}

void Window1FlowTest::wholeSessions_data()
{
    QTest::addColumn<int>("level");
    // The meaning of the fractions column is shown in the test's own comment; at Challenging it is
    // 0 and unused.
    QTest::addColumn<int>("fractions");    // Easy and Average: 0 with simple fractions, 1 without
    QTest::addColumn<QString>("boxes");    // Challenging: the type boxes clicked, in order
    QTest::addColumn<bool>("inequalities");
    QTest::addColumn<QList<int>>("forms"); // the form codes that may come up

    const QList<int> oneLine{1, 2, 3, 4};
    const QList<int> brackets{45, 5, 55};
    const QList<int> overANumber{13, 14, 15, 16};
    const QList<int> fractionKinds = QList<int>{65, 7, 75, 8, 9, 95, 97, 10, 11, 12} + overANumber;
    for (bool inequalities : {false, true}) {
        // With inequalities the forms 45 and 12 are dropped from the allowed list, so getting
        // either of them fails the row.
        auto row = [&](const char* name, int level, int fractions, const char* boxes, QList<int> forms) {
            if (inequalities) {
                forms.removeAll(45);
                forms.removeAll(12);
            }
            QTest::addRow("%s, %s", name, inequalities ? "inequalities" : "equations")
                << level << fractions << QString::fromLatin1(boxes) << inequalities << forms;
        };
        row("Easy with simple fractions", 1, 0, "", {1, 13, 14});
        row("Easy without fractions", 1, 1, "", {1});
        row("Average with simple fractions", 2, 0, "", oneLine + overANumber);
        row("Average without fractions", 2, 1, "", oneLine);
        row("Challenging, all types", 3, 0, "", brackets + QList<int>{6} + fractionKinds);
        row("Challenging, integer coefficients only", 3, 0, "23", brackets);
        row("Challenging, no decimal coefficients", 3, 0, "2", brackets + fractionKinds);
        row("Challenging, no fractions", 3, 0, "3", brackets + QList<int>{6});
        row("Challenging, all with fractions", 3, 0, "4", fractionKinds);
        row("Challenging, decimals or fractions", 3, 0, "5", QList<int>{6} + fractionKinds);
    }
}

// 199 presses of the start button, as Continue makes them after the first: every question is
// new in the session, its shown text is tidy, and the exact checker finds its stored answer.
void Window1FlowTest::wholeSessions()
{
    QFETCH(int, level);
    QFETCH(int, fractions);
    QFETCH(QString, boxes);
    QFETCH(bool, inequalities);
    QFETCH(QList<int>, forms);

    // Seeding from the row name makes each row repeat the same session on every run, while
    // different rows draw different questions.
    t.random->seed(qHash(QString::fromLatin1(QTest::currentDataTag())));
    Window1& w = choose(level, fractions, boxes, inequalities);
    Module1& m = t.m1();
    QCOMPARE(m.Level, level);
    QVERIFY(w.StartButton.enabled());

    static const QRegularExpression negativeZero(QStringLiteral("–0(?![.,\\d])"));
    QSet<QString> texts;
    QSet<int> formsSeen;
    // Each loop checks one press, and the checks run in order so that only the first fault found
    // is reported for each question.
    for (int n = 1; n <= 199; ++n) {
        w.StartButton.press();
        QCOMPARE(m.N, n);
        const SumRecord& q = m.rec(n);
        // Whether the question should use stacked fractions follows from the level and the kind
        // draw m.b; the form must agree, with a one-line form only when the question is not
        // stacked.
        const bool stacked = plb::hasStackedFractions(level, m.b, plb::PracticeWindowPolicy);
        QString fault;
        if (q.QN != n || w.EquationNumber.text() != QString::number(n))
            fault = QStringLiteral("numbered %1, shown %2").arg(q.QN).arg(w.EquationNumber.text());
        else if (!forms.contains(m.w) || stacked == OneLineForms.contains(m.w))
            fault = QStringLiteral("form %1 for the kind draw %2").arg(m.w).arg(m.b);
        else if (m.NQ != (level == 3 ? 10 : 15))
            fault = QStringLiteral("award step %1").arg(m.NQ);
        else if (texts.contains(q.Eq1))
            fault = QStringLiteral("asked before");
        else if ((inequalities ? q.sd2 : QString()).size() + plb::numberText(q.Ans1).size() > 8)
            fault = QStringLiteral("an answer longer than the field");
        else if (inequalities != !q.sd1.isEmpty() || inequalities != !q.sd2.isEmpty())
            fault = QStringLiteral("relations %1 and %2").arg(q.sd1, q.sd2);
        else if (stacked) {
            plbtest::FractionCheck check;
            check.inequality = inequalities;
            // Only forms 10 and 11 may hold a fraction of five tenths.
            check.allowFiveTenths = m.w == 10 || m.w == 11;
            fault = plbtest::fractionQuestionFault(q, *t.measurer, check);
        } else if (q.Eq != q.Eq1) {
            fault = QStringLiteral("shows ") + q.Eq;
        } else if (q.Eq1.contains(QLatin1Char('-')) || negativeZero.match(q.Eq1).hasMatch()
                   || (level == 3 ? q.Eq1.contains(QStringLiteral("  ")) : strayDoubledBlank(q.Eq1))) {
            fault = QStringLiteral("untidy");
        } else {
            QString error;
            // Solves the question text exactly and compares the result with the stored answer: a
            // single value for equations, or a ray with the same value and relation sd2 for
            // inequalities.
            const auto s = plbtest::solveQuestion(q.Eq1, &error);
            const Rational x = Rational::fromDouble(q.Ans1);
            if (!s)
                fault = error;
            else if (inequalities ? (s->kind != SolutionSet::Ray || s->value != x || s->relation != q.sd2)
                                  : (s->kind != SolutionSet::Single || s->value != x))
                fault = QStringLiteral("solves to %1, stored %2 %3").arg(s->toString(), q.sd2, plb::numberText(q.Ans1));
        }
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("question %1 «%2»: %3").arg(n).arg(q.Eq1, fault)));
        texts.insert(q.Eq1);
        // Stacked questions are all counted as family 0, so the family check below does not ask
        // for every single fraction kind.
        formsSeen.insert(stacked ? 0 : m.w);
    }
    // Every Challenging family comes up in a session (0 standing for the fraction kinds, which
    // their makers' own tests look at one by one); some Average shapes are rare.
    if (level == 3) {
        // Maps the allowed forms to families. For example, "all with fractions" gives {0}, and
        // "integer coefficients only" with inequalities gives {5, 55}, since 45 was removed.
        QSet<int> families;
        for (int f : forms)
            families.insert(OneLineForms.contains(f) ? f : 0);
        QCOMPARE(formsSeen, families);
    }
}

void Window1FlowTest::relationSignsComeEquallyOften()
{
    Window1& w = choose(3, 0, QStringLiteral("3"), true);
    // The inequality canvas stays hidden until the first question is shown.
    QVERIFY(!w.Canvas2.visible());
    QMap<QString, int> count;
    for (int n = 1; n <= 200; ++n) {
        w.StartButton.press();
        count[t.m1().rec(n).sd1] += 1;
    }
    QVERIFY(w.Canvas2.visible());
    QCOMPARE(count.keys(), (QStringList{"<", ">", "≤", "≥"}));
    // Each of the four signs should come near 50 of the 200 questions; 30 to 70 allows for the
    // random draw.
    for (int c : count)
        QVERIFY2(c >= 30 && c <= 70, qPrintable(QString::number(c)));
}

void Window1FlowTest::firstPressShowsTheQuestion()
{
    Window1& w = choose(1, 1, QString(), false);
    Module1& m = t.m1();
    // Set to a non-zero value so the check below shows that the first press clears it.
    m.s1 = 17;   // what the last answer of an earlier game took
    // The tick count is 59 past 60 × 500, and m.s is expected to be 500, so the start time is
    // taken in whole steps of 60 ticks with the remainder dropped.
    t.clock->tickCount = 60 * 500 + 59;
    // A real mouse click on the widget, so the path from the button's click to the first question
    // is tested and not only press().
    QTest::mouseClick(w.StartButton.widget(), Qt::LeftButton);

    QCOMPARE(m.N, 1);
    QCOMPARE(m.MaxNo, 200);
    const SumRecord& q = m.rec(1);
    QCOMPARE(q.QN, 1);
    QVERIFY(q.sd1.isEmpty());
    QCOMPARE(m.NQ, 15);
    // Easy without fractions always draws kind 0 and form 1.
    QCOMPARE(m.b, 0.0);
    QCOMPARE(m.w, 1);
    QCOMPARE(q.Eq, q.Eq1);
    QVERIFY(!q.Eq.isEmpty() && !q.Eq.contains(QLatin1Char('-')));

    QCOMPARE(w.EquationNumber.text(), QStringLiteral("1"));
    QCOMPARE(w.RorWStaticText.text(), QStringLiteral("Type in your answer."));
    QCOMPARE(w.RorWStaticText.textColour(), Prompt);
    // The clock shows zero time at the start of the game.
    QCOMPARE(w.TimerText.text(), QStringLiteral("0 : 00"));
    QVERIFY(w.Answer1.enabled());
    // Keyboard focus goes to the answer field so the pupil can type at once.
    QCOMPARE(w.focusWidget(), w.Answer1.widget());
    QVERIFY(w.OKButton.visible());
    QVERIFY(!w.Canvas2.visible());
    QCOMPARE(m.s, 500);
    QCOMPARE(m.s1, 0);
    QCOMPARE(m.RFresh, 1);
}

void Window1FlowTest::lockGreysWhatWasNotChosen_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("fractions");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<bool>("inequalities");
    QTest::addColumn<QString>("greyLevels");    // Easy, Average, Challenging: 1 greyed
    QTest::addColumn<QString>("greyNumbers");   // labels 1 to 5: 1 greyed
    QTest::addColumn<bool>("note");             // "[Please convert answers ...]" shown

    QTest::newRow("Easy without fractions") << 1 << 1 << "" << false << "011" << "01111" << false;
    QTest::newRow("Easy with fractions, inequalities") << 1 << 0 << "" << true << "011" << "01111" << false;
    QTest::newRow("Average") << 2 << 1 << "" << false << "101" << "01111" << false;
    QTest::newRow("Challenging, types 2 and 3") << 3 << 0 << "23" << false << "110" << "10011" << true;
    QTest::newRow("Challenging, type 2") << 3 << 0 << "2" << true << "110" << "10111" << true;
    QTest::newRow("Challenging, type 3") << 3 << 0 << "3" << false << "110" << "11011" << true;
    QTest::newRow("Challenging, all types") << 3 << 0 << "" << true << "110" << "01111" << true;
}

void Window1FlowTest::lockGreysWhatWasNotChosen()
{
    QFETCH(int, level);
    QFETCH(int, fractions);
    QFETCH(QString, boxes);
    QFETCH(bool, inequalities);
    QFETCH(QString, greyLevels);
    QFETCH(QString, greyNumbers);
    QFETCH(bool, note);

    Window1& w = choose(level, fractions, boxes, inequalities);
    QList<QColor> before;
    for (const plb::StaticText& l : levelLabels(w) + numberLabels(w))
        before << l.textColour();
    const QString heading = w.StaticText22.text();
    const QString prompt = w.StaticText6.text();
    w.StartButton.press();

    const QList<plb::StaticText> labels = levelLabels(w) + numberLabels(w);
    const QString grey = greyLevels + greyNumbers;
    for (int i = 0; i < labels.size(); ++i) {
        // A label marked 0 keeps its colour from before the press. A label marked 1 turns
        // LockedLevelGrey if it is one of the first three (level) labels, or NumberOutOfPlay if it
        // is a number label.
        const QColor expected = grey[i] == QLatin1Char('0') ? before[i]
                              : i < 3 ? palette::LockedLevelGrey : palette::NumberOutOfPlay;
        QVERIFY2(labels[i].textColour() == expected, qPrintable(labels[i].name() + " " + labels[i].textColour().name()));
    }
    QCOMPARE(w.StaticText7.visible(), note);

    QCOMPARE(w.HelpButton.caption(), QStringLiteral("Help Me"));
    QCOMPARE(w.StaticText4.text(), QStringLiteral("Name:"));
    QCOMPARE(w.StaticText10.text(), QStringLiteral("Type of Sums"));
    // Each option control is disabled once the first question is made.
    for (const plb::Control& c : std::initializer_list<plb::Control>{
             w.CheckBox1, w.CheckBox2, w.CheckBox3, w.CheckBox4, w.CheckBox5, w.PopupMenu1, w.PopupMenu2,
             w.RadioButton0, w.RadioButton1, w.RadioButton2, w.DateField, w.NameField, w.ClassField})
        QVERIFY2(!c.enabled(), qPrintable(c.name()));
    for (const plb::Control& c : std::initializer_list<plb::Control>{w.StartButton, w.StaticText19, w.PushButton1})
        QVERIFY2(!c.visible(), qPrintable(c.name()));
    QVERIFY2(w.StartButton.enabled(), "hidden, never disabled: Continue presses it");
    for (const plb::Control& c : std::initializer_list<plb::Control>{w.StaticText22, w.StaticText5, w.StaticText6})
        QVERIFY2(c.visible(), qPrintable(c.name()));
    // The press leaves the heading and the answer prompt as the kind of question set them.
    QCOMPARE(w.StaticText22.text(), heading);
    QCOMPARE(w.StaticText6.text(), prompt);
    QCOMPARE(w.Canvas2.visible(), inequalities);
}

void Window1FlowTest::lockHoldsForTheNextQuestion()
{
    Window1& w = choose(3, 0, QStringLiteral("3"), true);
    w.StartButton.press();
    // Everything seen after the first question must be exactly the same after the second, so the
    // second press does not undo or redo the lock.
    const QString first = seen(w);
    w.StartButton.press();
    QCOMPARE(t.m1().N, 2);
    QCOMPARE(seen(w), first);
}

void Window1FlowTest::numbersCarryOnAfterTwoPlayers()
{
    Module1& m = t.m1();
    Window1& w = choose(2, 1, QString(), false);
    // The text that the practice window's first attempt will make, from the same draws.
    plbtest::SeededRandom probeRandom(5);
    PlainPracticeOptions probeOptions;
    probeOptions.fractions = 1;
    Module1 probe;
    probe.random = &probeRandom;
    probe.options = &probeOptions;
    probe.Level = 2;
    probe.N = 1;
    plb::makeQuestion(probe, plb::PracticeWindowPolicy);
    // Tidied the same way the window tidies it, so the stored text of question 7 matches exactly.
    const QString firstAttempt = plb::tidiedQuestion(probe.rec(1).Eq1);

    // Questions 1 to 12 came from a two-player game, question 7 with that text.
    for (int i = 1; i <= 12; ++i)
        m.rec(i).Eq1 = QStringLiteral("x + %1 = 0").arg(i);
    // Question 7 already holds that first-attempt text, so the window must draw again to find a
    // question not asked before.
    m.rec(7).Eq1 = firstAttempt;
    m.N = 12;
    // The window's random source gets the same seed as the probe, so its first attempt repeats the
    // probe's question.
    t.random->seed(5);
    w.StartButton.press();
    QCOMPARE(m.N, 13);
    QCOMPARE(w.EquationNumber.text(), QStringLiteral("13"));
    QCOMPARE(m.rec(13).QN, 13);
    QVERIFY(!m.rec(13).Eq1.isEmpty());
    // The new question may not repeat question 7, even though question 7 came from the two-player
    // game.
    QVERIFY(m.rec(13).Eq1 != firstAttempt);
}

void Window1FlowTest::questionTwoHundredIsTheLast()
{
    Module1& m = t.m1();
    Window1& w = choose(1, 1, QString(), false);
    // Stands for a session already 199 questions long.
    m.N = 199;
    w.StartButton.press();
    QCOMPARE(m.N, 200);
    QCOMPARE(w.EquationNumber.text(), QStringLiteral("200"));
    // No beep while the store still has room.
    QCOMPARE(t.beeper->count, 0);

    // A press with the store full makes nothing: the limit message and a beep.
    const QString shown = m.rec(200).Eq1;
    w.StartButton.press();
    QCOMPARE(m.N, 200);
    QCOMPARE(m.rec(200).Eq1, shown);
    QCOMPARE(t.beeper->count, 1);
    QCOMPARE(w.RorWStaticText.text(), QStringLiteral("Maximum number of sums reached. Please print report."));
}

void Window1FlowTest::noLevelMakesNothing()
{
    Module1& m = t.m1();
    Window1& w = plb::instance<Window1>();
    w.show();
    // In use the button is enabled only by choosing a level, so this forces the press that no
    // pupil can make.
    w.StartButton.setEnabled(true);   // only a level choice enables it in use
    w.StartButton.press();
    QCOMPARE(m.N, 0);
    QVERIFY(w.StartButton.visible());
    // "Help Me" comes only with the lock, so any other caption shows that no lock was applied.
    QVERIFY(w.HelpButton.caption() != QStringLiteral("Help Me"));
    QVERIFY(!w.OKButton.visible());
}

QTEST_MAIN(Window1FlowTest)
#include "test_window1_flow.moc"
