/*
 * Tests the practice window's options before any question: which names and levels enable the Start
 * and two-player buttons, how pointing and clicking change the levels, type boxes and their
 * messages, when the start hint shows over disabled buttons, and how the date field follows the
 * locale. It also tests how the kind of question relabels both this window and Window2, and the
 * hand-over to Window2 and back again. Each test starts from a context reset by init, builds the
 * window through plb::instance, and copies pupil pointer use with the hover, click and leave
 * helpers in that order.
 */
#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QtTest>

#include "rules/practice/optionrules.h"
#include "windows/practice/window1.h"
#include "pointer.h"
#include "panelstate.h"
#include "testcontext.h"
#include "windows/twoplayer/window2.h"

using optionrules::StartPrompt;

using plbtest::hover;
using plbtest::leave;
using plbtest::click;

namespace {

// What a pupil does with the pointer: onto the control, a click, and away.
void pointAndClick(const plb::Control& c)
{
    hover(c);
    click(c);
    leave(c);
}

plb::RadioButton levelButton(Window1& w, int level)
{
    // Level 1 gives RadioButton0 and level 2 gives RadioButton1; any other value gives
    // RadioButton2.
    return level == 1 ? w.RadioButton0 : level == 2 ? w.RadioButton1 : w.RadioButton2;
}

plb::CheckBox box(Window1& w, int n)
{
    // Indexes 0 and 1 both give CheckBox1, so the numbers 1 to 5 pick the check box of that
    // number.
    const plb::CheckBox boxes[] = {w.CheckBox1, w.CheckBox1, w.CheckBox2, w.CheckBox3,
                                   w.CheckBox4, w.CheckBox5};
    return boxes[n];
}

bool hintShown(Window1& w)
{
    // The hint counts as shown only when both its rectangle and its text are visible.
    return w.Rectangle1.visible() && w.StaticText1.visible();
}

} // namespace

// Tests the option panel of the practice window and the hand-over between the one-player and
// two-player windows.
class Window1OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void startButtonsNeedANameAndALevel_data();
    void startButtonsNeedANameAndALevel();
    void levelChoiceSetsLevelAndFocus();
    void typingStartsInTheNameField();
    void pointerOnLevelsAndBoxes_data();
    void pointerOnLevelsAndBoxes();
    void startHintOverDisabledButtons_data();
    void startHintOverDisabledButtons();
    void dateFieldShowsTodaysShortDate_data();
    void dateFieldShowsTodaysShortDate();
    void kindOfQuestionRelabelsBothWindows();
    void optionsAreReadLive();
    void twoPlayersHandsOverTheFirstPlayer();
    void backToOnePlayerKeepsEveryOption();
    void nextHandOverFillsANewWindow();

private:
    Window1& build();
    void giveNameAndLevel(Window1& w, const QString& name, int level);

    // Shared test context, reset before each test, that gives the clock, Module1 state and options
    // the window reads.
    plbtest::TestContext t;
};

void Window1OptionsTest::init()
{
    // A fresh context for each test, with UK English as the default locale, which the date field's
    // short date follows.
    t.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

Window1& Window1OptionsTest::build()
{
    // The window is shown as first built, with no name and no level.
    Window1& w = plb::instance<Window1>();
    w.show();
    return w;
}

void Window1OptionsTest::giveNameAndLevel(Window1& w, const QString& name, int level)
{
    QTest::keyClicks(w.NameField.widget(), name);
    // A level of 0 clicks no level button, for the rows that have a name but no level.
    if (level)
        pointAndClick(levelButton(w, level));
}

// Steps: "name X" types X, "level N" clicks a level button, "paste X" sets the field's text,
// "home-delete" deletes the first character, "clear" deletes everything.
void Window1OptionsTest::startButtonsNeedANameAndALevel_data()
{
    // The field column is the name field's text after the steps, and the enabled column is
    // expected for both Start and PushButton1.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("enabled");

    QTest::addRow("name without a level") << QStringList{"name Anna"} << "Anna" << false;
    QTest::addRow("level, then name") << QStringList{"level 1", "name Anna"} << "Anna" << true;
    QTest::addRow("name, then level") << QStringList{"name zoe7", "level 3"} << "zoe7" << true;
    // A leading digit is refused, so typing "7" leaves the field empty, while in the next row the
    // letters after the refused 7 are taken, giving "Anna".
    QTest::addRow("digit first") << QStringList{"level 2", "name 7"} << "" << false;
    QTest::addRow("digit first, more typed")
        << QStringList{"level 2", "name 7Anna"} << "Anna" << true;
    // Pasted text starting with a blank, or holding an accented letter, leaves the field empty.
    QTest::addRow("pasted with a leading blank")
        << QStringList{"level 2", "paste  Anna"} << "" << false;
    QTest::addRow("pasted with an accent") << QStringList{"level 2", "paste Émile"} << "" << false;
    // Deleting the A of "A7b" would leave text starting with a digit, and the expected field is
    // then empty.
    QTest::addRow("first letter deleted before a digit")
        << QStringList{"level 1", "name A7b", "home-delete"} << "" << false;
    QTest::addRow("emptied with a level chosen")
        << QStringList{"level 1", "name Anna", "clear"} << "" << false;
    QTest::addRow("level changed keeps them enabled")
        << QStringList{"name Anna", "level 3", "level 1"} << "Anna" << true;
}

void Window1OptionsTest::startButtonsNeedANameAndALevel()
{
    QFETCH(QStringList, steps);
    Window1& w = build();
    QLineEdit* field = w.NameField.edit();
    for (const QString& step : steps) {
        // The text after the first blank of the step, e.g. "Anna" for "name Anna".
        const QString arg = step.section(' ', 1);
        if (step.startsWith("name "))
            QTest::keyClicks(field, arg);
        else if (step.startsWith("level "))
            pointAndClick(levelButton(w, arg.toInt()));
        else if (step.startsWith("paste "))
            w.NameField.setText(step.mid(6));
        else if (step == "home-delete") {
            QTest::keyClick(field, Qt::Key_Home);
            QTest::keyClick(field, Qt::Key_Delete);
        } else if (step == "clear") {
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
        }
    }
    QTEST(w.NameField.text(), "field");
    QTEST(w.StartButton.enabled(), "enabled");
    QTEST(w.PushButton1.enabled(), "enabled");
}

void Window1OptionsTest::levelChoiceSetsLevelAndFocus()
{
    Window1& w = build();
    // The fractions choice is set before any level, to check later that it survives being hidden.
    w.PopupMenu1.setListIndex(1);
    pointAndClick(w.RadioButton0);
    QCOMPARE(t.m1().Level, 1);
    QVERIFY(w.PopupMenu1.visible());
    // Focus goes to the name field because no name has been typed yet.
    QCOMPARE(w.focusWidget(), w.NameField.widget());
    QVERIFY(!w.StartButton.enabled());

    pointAndClick(w.RadioButton2);
    QCOMPARE(t.m1().Level, 3);
    // Challenging hides the fractions menu, and choosing it clears the Easy button.
    QVERIFY(!w.PopupMenu1.visible());
    QVERIFY(!w.RadioButton0.value());

    pointAndClick(w.RadioButton1);
    QCOMPARE(t.m1().Level, 2);
    QVERIFY(w.PopupMenu1.visible());
    QCOMPARE(w.PopupMenu1.listIndex(), 1);   // as the pupil left it
}

// A pupil who starts typing as soon as the window comes up types their name.
void Window1OptionsTest::typingStartsInTheNameField()
{
    Window1& w = build();
    w.activateWindow();
    // Waits until the window is active, because the application's focus widget is only set for the
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.NameField.widget());
}

// Operations: "L2" point at, click and leave a level button; "e2"/"x2" only point at and leave
// it; "B4" point at, click and leave a type box; "E4"/"X4" only point at and leave it;
// "D" the options locked as by the first question.
void Window1OptionsTest::pointerOnLevelsAndBoxes_data()
{
    // The ops also use "C4", which clicks a type box without pointing at it or leaving it, as a
    // pupil's second click while still over the box. The ticked and enabled columns list the
    // digits of the ticked and enabled boxes. The numbers and levels columns hold one colour
    // letter for each number label and each level label.
    QTest::addColumn<QString>("ops");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("typeLabel");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("levels");

    const QString all = "All Available Types";
    QTest::addRow("as built") << "" << "" << "" << "" << StartPrompt << "ddddd" << "ddd";
    QTest::addRow("boxes before a level take no pointer")
        << "E3 X3 B3" << "" << "" << "" << StartPrompt << "ddddd" << "ddd";
    QTest::addRow("Challenging") << "L3" << "1" << "12345" << all << StartPrompt << "dBBBB" << "ggR";
    QTest::addRow("Challenging with box 4, Average, Challenging")
        << "L3 B4 L2 L3" << "1" << "12345" << all << StartPrompt << "GBBBB" << "ggR";
    QTest::addRow("types 2 and 3, then 2 taken away")
        << "L3 B2 B3 B2" << "3" << "12345" << "No Fractions" << StartPrompt << "BBRBB" << "ggR";
    QTest::addRow("box 4 clears 2 and 3")
        << "L3 B2 B3 B4" << "4" << "12345" << "All With Fractions" << StartPrompt << "BBBRB" << "ggR";
    QTest::addRow("box 1 clicked while ticked")
        << "L3 E1 C1" << "1" << "12345" << all << "To change this option, click another Check Box."
        << "RBBBB" << "ggR";
    QTest::addRow("pointing at box 2 of two")
        << "L3 B2 B3 E2" << "23" << "12345" << "No Decimal Coefficients"
        << "To deselect this option, click the mouse." << "BRBBB" << "ggR";
    QTest::addRow("Easy and away restores integer types")
        << "L3 B2 B3 e1 x1" << "23" << "12345" << "Integer Coefficients Only" << StartPrompt
        << "GRRGG" << "ggR";
    QTest::addRow("Easy after Challenging keeps box 1")
        << "L3 L1" << "1" << "1" << "" << StartPrompt << "GGGGG" << "Rgg";
    QTest::addRow("box 1 clicked at Easy")
        << "L3 L1 B1" << "" << "" << all << " To change this option, click another Check Box."
        << "GBBBB" << "Rgg";
    QTest::addRow("Average and away before any level")
        << "e2 x2" << "" << "" << "" << StartPrompt << "GGGGG" << "ggg";
    QTest::addRow("locked panel ignores the pointer")
        << "L3 B5 D E2 C2 X2 e1 x1" << "5" << "" << "All Decimals Or Fractions" << StartPrompt
        << "BBBBR" << "ggR";
}

void Window1OptionsTest::pointerOnLevelsAndBoxes()
{
    QFETCH(QString, ops);
    Window1& w = build();
    for (const QString& op : ops.split(' ', Qt::SkipEmptyParts)) {
        // The number after the letter, e.g. 4 for "B4"; for "D" it is 0 and unused.
        const int n = op.mid(1).toInt();
        switch (op.front().toLatin1()) {
        case 'L': pointAndClick(levelButton(w, n)); break;
        case 'e': hover(levelButton(w, n)); break;
        case 'x': leave(levelButton(w, n)); break;
        case 'B': pointAndClick(box(w, n)); break;
        case 'E': hover(box(w, n)); break;
        case 'C': click(box(w, n)); break;
        case 'X': leave(box(w, n)); break;
        // Disables each box and level button directly, copying the lock that the first question
        // makes without making a question.
        case 'D':
            for (int i = 1; i <= 5; ++i)
                box(w, i).setEnabled(false);
            for (int l = 1; l <= 3; ++l)
                levelButton(w, l).setEnabled(false);
            break;
        }
    }
    QTEST(plbtest::tickedBoxes(w.optionPanel()), "ticked");
    QTEST(plbtest::enabledBoxes(w.optionPanel()), "enabled");
    QTEST(w.StaticText17.text(), "typeLabel");
    QTEST(w.RorWStaticText.text(), "message");
    QTEST(plbtest::numberColours(w.optionPanel()), "numbers");
    QTEST(plbtest::levelColours(w.optionPanel()), "levels");
}

void Window1OptionsTest::startHintOverDisabledButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("shown");
    QTest::addRow("name, no level") << "Anna" << 0 << true;
    QTest::addRow("no name, no level") << "" << 0 << false;
    QTest::addRow("no name, a level") << "" << 2 << false;
    QTest::addRow("name and level: enabled") << "Anna" << 2 << false;
}

void Window1OptionsTest::startHintOverDisabledButtons()
{
    QFETCH(QString, name);
    QFETCH(int, level);
    QFETCH(bool, shown);
    Window1& w = build();
    giveNameAndLevel(w, name, level);
    // The hint is tested over each of the two start buttons in turn.
    for (const plb::PushButton& b : {w.StartButton, w.PushButton1}) {
        hover(b);
        // Shown only when a name is typed but no level is chosen; with both given the buttons are
        // enabled and no hint comes.
        QCOMPARE(hintShown(w), shown);
        leave(b);
        // Moving away always hides both parts of the hint.
        QVERIFY(!w.Rectangle1.visible());
        QVERIFY(!w.StaticText1.visible());
    }
}

void Window1OptionsTest::dateFieldShowsTodaysShortDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QDate(2026, 3, 9) << "09/03/2026";
    // Short dates longer than the field's typing limit of 11 characters show whole.
    QTest::newRow("hu_HU") << QLocale(QLocale::Hungarian, QLocale::Hungary) << QDate(2026, 12, 28) << "2026. 12. 28.";
    QTest::newRow("hr_HR") << QLocale(QLocale::Croatian, QLocale::Croatia) << QDate(2026, 12, 28) << "28. 12. 2026.";
}

void Window1OptionsTest::dateFieldShowsTodaysShortDate()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, today);
    QFETCH(QString, shown);
    QLocale::setDefault(locale);
    // The test clock's date is the one the window reads as today.
    t.clock->date = today;
    Window1& w = build();
    QCOMPARE(w.DateField.text(), shown);
    QCOMPARE(t.m1().da, today);
    // The typing limit stays 11 even though the Hungarian and Croatian texts shown are 13
    // characters long.
    QCOMPARE(w.DateField.limitText(), 11);
}

void Window1OptionsTest::kindOfQuestionRelabelsBothWindows()
{
    Window1& w = build();
    QCOMPARE(w.PopupMenu2.list(0), QStringLiteral("Equations"));
    // No two-player window exists before the kind of question changes.
    QVERIFY(!plb::existing<Window2>());

    w.PopupMenu2.setListIndex(1);
    Window2* w2 = plb::existing<Window2>();
    // Choosing inequalities creates Window2, hidden, so that it can be relabelled too.
    QVERIFY(w2);   // built by the change, and hidden
    QVERIFY(!w2->isVisible());
    QCOMPARE(w.StaticText22.text(), QStringLiteral("Solve the inequality"));
    // For inequalities the prompt ends at "x", since the pupil types the relation as part of the
    // answer.
    QCOMPARE(w.StaticText6.text(), QStringLiteral("Your answer:  x"));
    QCOMPARE(w2->StaticText6.text(), QStringLiteral("Solve the inequality"));
    QCOMPARE(w2->StaticText8.text(), QStringLiteral("Solve the inequality"));

    w.PopupMenu2.setListIndex(0);
    QCOMPARE(w.StaticText22.text(), QStringLiteral("Solve the equation"));
    QCOMPARE(w.StaticText6.text(), QStringLiteral("Your answer:  x ="));
    QCOMPARE(w2->StaticText6.text(), QStringLiteral("Solve the equation"));
    QCOMPARE(w2->StaticText8.text(), QStringLiteral("Solve the equation"));
}

void Window1OptionsTest::optionsAreReadLive()
{
    Window1& w = build();
    giveNameAndLevel(w, "Anna", 3);
    pointAndClick(w.CheckBox5);
    w.PopupMenu2.setListIndex(1);
    w.PopupMenu1.setListIndex(1);
    // A reference taken once and then read after each click, so the values it returns follow the
    // controls as they change.
    const PracticeOptions& o = t.context->options();
    QCOMPARE(o.popupMenu2(), 1);
    QCOMPARE(o.popupMenu1(), 1);
    QVERIFY(o.checkBox(5));
    QVERIFY(!o.checkBox(1));
    pointAndClick(w.CheckBox5);
    // Unticking box 5, the only ticked box, ticks box 1 again.
    QVERIFY(o.checkBox(1));
    QVERIFY(!o.checkBox(5));
}

void Window1OptionsTest::twoPlayersHandsOverTheFirstPlayer()
{
    Window1& w = build();
    giveNameAndLevel(w, "Anna", 3);
    pointAndClick(w.CheckBox5);
    // Set directly so the hand-over below has to carry the edited date and not today's.
    w.DateField.setText("1/4/2026");   // the pupil may edit the date

    // Window2 must be shown before the practice window is hidden.
    struct ShowWatch : QObject {
        Window1* w1 = nullptr;
        int shown = 0;
        bool practiceVisibleThen = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && qobject_cast<Window2*>(o)) {
                ++shown;
                practiceVisibleThen = w1->isVisible();
            }
            // Returns false so every event still reaches its receiver.
            return false;
        }
    } watch;
    watch.w1 = &w;
    // Installed only around the click, so only the Show events of this hand-over are counted.
    qApp->installEventFilter(&watch);
    click(w.PushButton1);
    qApp->removeEventFilter(&watch);

    QCOMPARE(t.m1().Name, QStringLiteral("Anna"));
    QCOMPARE(t.m1().DateS, QStringLiteral("1/4/2026"));
    QCOMPARE(t.m1().L, QStringLiteral("Challenging (Decimals or Fractions)"));
    Window2* w2 = plb::existing<Window2>();
    QVERIFY(w2);
    QCOMPARE(w2->StaticText3.text(), QStringLiteral("Type of Sums: Challenging (Decimals or Fractions)"));
    QCOMPARE(w2->NameText1.text(), QStringLiteral("Anna"));
    // Empty because no class was typed, so the design text is replaced and not kept.
    QCOMPARE(w2->ClassText1.text(), QString());   // the design's "Class:" replaced
    QCOMPARE(w2->StaticText6.text(), QStringLiteral("Solve the Equation"));
    QCOMPARE(watch.shown, 1);
    QVERIFY(watch.practiceVisibleThen);
    QVERIFY(w2->isVisible());
    QVERIFY(!w.isVisible());
    QCOMPARE(plb::existing<Window1>(), &w);   // hidden, not closed
}

void Window1OptionsTest::backToOnePlayerKeepsEveryOption()
{
    Window1& w = build();
    giveNameAndLevel(w, "Anna", 3);
    pointAndClick(w.CheckBox2);
    pointAndClick(w.CheckBox3);
    QTest::keyClicks(w.ClassField.widget(), "7B");
    w.PopupMenu2.setListIndex(1);
    click(w.PushButton1);
    // Boxes 2 and 3 together give the level text for integer coefficients only.
    QCOMPARE(t.m1().L, QStringLiteral("Challenging (Integer Coef. Only)"));

    Window2* w2 = plb::existing<Window2>();
    QVERIFY(w2);
    QCOMPARE(w2->ClassText1.text(), QStringLiteral("7B"));
    QTest::keyClicks(w2->NameField2.widget(), "Bob");
    // With the second player's name typed, this button goes back to one player and closes Window2.
    click(w2->PushButton2);

    QVERIFY(!plb::existing<Window2>());
    QCOMPARE(plb::existing<Window1>(), &w);
    QVERIFY(w.isVisible());
    QCOMPARE(w.NameField.text(), QStringLiteral("Anna"));
    QCOMPARE(w.ClassField.text(), QStringLiteral("7B"));
    // The date field still shows the short date from when the window was built, in the UK format
    // set by init.
    QCOMPARE(w.DateField.text(), QStringLiteral("09/03/2026"));
    QVERIFY(w.RadioButton2.value());
    QCOMPARE(plbtest::tickedBoxes(w.optionPanel()), QStringLiteral("23"));
    QCOMPARE(plbtest::enabledBoxes(w.optionPanel()), QStringLiteral("12345"));
    QCOMPARE(w.PopupMenu2.listIndex(), 1);
    QVERIFY(w.StartButton.enabled());
    QVERIFY(w.PushButton1.enabled());

    // Nothing is locked: the options can still be changed.
    pointAndClick(w.CheckBox4);
    QCOMPARE(plbtest::tickedBoxes(w.optionPanel()), QStringLiteral("4"));
}

void Window1OptionsTest::nextHandOverFillsANewWindow()
{
    Window1& w = build();
    giveNameAndLevel(w, "Anna", 1);
    w.PopupMenu2.setListIndex(1);
    click(w.PushButton1);
    Window2* first = plb::existing<Window2>();
    QVERIFY(first);
    QTest::keyClicks(first->NameField2.widget(), "Bob");
    click(first->PushButton2);
    // Carries out deletions that are still waiting, so the first Window2 is gone before the second
    // hand-over builds one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Index 1 is the no-fractions choice, which appears in the level text checked below.
    w.PopupMenu1.setListIndex(1);
    click(w.PushButton1);
    Window2* second = plb::existing<Window2>();
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QVERIFY(!w.isVisible());
    QCOMPARE(second->NameField2.text(), QString());
    QCOMPARE(second->RorWStaticText2.text(),
             QStringLiteral("Player 2: Please key in your name and click 'OK'."));
    QCOMPARE(second->StaticText3.text(), QStringLiteral("Type of Sums: Easy (No Fractions)"));
    QCOMPARE(second->NameText1.text(), QStringLiteral("Anna"));
    // Built while inequalities are chosen: it names them.
    QCOMPARE(second->StaticText6.text(), QStringLiteral("Solve the inequality"));
    QCOMPARE(second->StaticText8.text(), QStringLiteral("Solve the inequality"));
}

QTEST_MAIN(Window1OptionsTest)
#include "test_window1_options.moc"
