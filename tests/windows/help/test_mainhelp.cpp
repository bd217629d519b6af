/*
 * Drives the program's help window through its option panel as a pupil would, and checks what the
 * panel shows after each step. Small helpers map short operation codes to level buttons and type
 * boxes, replay a space-separated script of them, and turn the description text into a short key
 * so that table rows stay readable. Each test opens the window through the app's help command, and
 * open() moves it to the Practice tab first. Other tests check that the window starts afresh, that
 * a second help command keeps an open window as it is, how it closes, and that nothing done in it
 * reaches the practice window or the session values in module 1.
 */
#include <QApplication>
#include <QEnterEvent>
#include <QtTest>

#include "app/app.h"
#include "windows/help/helptexts.h"
#include "windows/help/mainhelp.h"
#include "windows/practice/window1.h"
#include "pointer.h"
#include "panelstate.h"
#include "testcontext.h"

using helprules::HelpPanel;
using optionrules::TypeInForce;

using plbtest::hover;
using plbtest::leave;
using plbtest::click;

namespace {

// Level numbers 1 to 3 select RadioButton0 to RadioButton2. Any other number falls through to
// RadioButton2.
plb::RadioButton level(MainHelp& w, int n)
{
    return n == 1 ? w.RadioButton0 : n == 2 ? w.RadioButton1 : w.RadioButton2;
}

// The first slot repeats CheckBox1 so that a box number from the scripts (1 to 5) indexes its own
// box directly: 4 gives CheckBox4.
plb::CheckBox box(MainHelp& w, int n)
{
    const plb::CheckBox boxes[] = {w.CheckBox1, w.CheckBox1, w.CheckBox2, w.CheckBox3,
                                   w.CheckBox4, w.CheckBox5};
    return boxes[n];
}

// "L2" the pupil points at a level button, clicks it and moves away; "e2"/"c2"/"x2" the pointer
// onto, a click on, and the pointer off a level button; "E4"/"C4"/"X4" the same for a type box.
void run(MainHelp& w, const QString& ops)
{
    // Empty pieces from doubled spaces are skipped. The letter picks the action and the rest is
    // read as the number, so "C4" clicks CheckBox4.
    for (const QString& op : ops.split(' ', Qt::SkipEmptyParts)) {
        const int n = op.mid(1).toInt();
        switch (op.front().toLatin1()) {
        case 'L': hover(level(w, n)); click(level(w, n)); leave(level(w, n)); break;
        case 'e': hover(level(w, n)); break;
        case 'c': click(level(w, n)); break;
        case 'x': leave(level(w, n)); break;
        case 'E': hover(box(w, n)); break;
        case 'C': click(box(w, n)); break;
        case 'X': leave(box(w, n)); break;
        // A mistyped script aborts the run rather than silently doing nothing.
        default: qFatal("unknown operation");
        }
    }
}

// The description by a short key: "-" nothing selected, "L1" to "L3" a level's description,
// "T" and a type's summary ("T-int", "T-nodec"...), "A5" the Average button's own words for
// decimals or fractions.
QString descriptionKey(MainHelp& w)
{
    // The checks run in order: nothing selected, then the three level texts, then the six type
    // summaries, and last the Average wording for decimals or fractions.
    const QString d = w.StaticText4.text();
    if (d == helprules::NothingSelected)
        return "-";
    for (int l = 1; l <= 3; ++l)
        if (d == helprules::levelDescription(l))
            return "L" + QString::number(l);
    const std::pair<TypeInForce, const char*> types[] = {
        {TypeInForce::IntegerOnly, "T-int"}, {TypeInForce::NoDecimal, "T-nodec"},
        {TypeInForce::NoFractions, "T-nofrac"}, {TypeInForce::AllWithFractions, "T-frac"},
        {TypeInForce::DecimalsOrFractions, "T-decfrac"}, {TypeInForce::AllAvailable, "T-all"}};
    for (const auto& [type, key] : types)
        if (d == helprules::typeDescription(type))
            return key;
    if (d.startsWith("The equations will be those with coefficients of x that are with decimals"))
        return "A5";
    // An unknown text comes back after a "?", so a failed comparison prints the text itself.
    return "?" + d;
}

} // namespace

// Each slot runs with a fresh TestContext, and init resets it before every test.
class MainHelpTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void buildState();
    void optionPanel_data();
    void optionPanel();
    void levelButtonsAreOneGroupAcrossParents();
    void closingAndReopeningStartsAfresh();
    void helpCommandKeepsAnOpenWindowAsItIs();
    void cancelKeyAndCloseBoxClose();
    void illustrationsDoNothing();
    void usingItDuringPracticeChangesNoSession();
    void helpTabOpeningIsOneParagraph();

private:
    MainHelp& open();
    plbtest::TestContext t;
    // The App is built together with the test object, before any slot runs, and lives until that
    // object is destroyed.
    std::unique_ptr<App> app = std::make_unique<App>();
};

void MainHelpTest::init()
{
    t.reset();
}

MainHelp& MainHelpTest::open()
{
    // Dereferences the window straight away, so it relies on the help command having created one.
    App::current()._ProgHelp_Action();
    MainHelp& w = *plb::existing<MainHelp>();
    w.TabPanel1.setValue(1);   // the Practice tab
    return w;
}

void MainHelpTest::buildState()
{
    // Skips open() so that the tab the window first shows can be checked.
    App::current()._ProgHelp_Action();
    MainHelp* w = plb::existing<MainHelp>();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QString("Pellumbrastine Help"));
    QCOMPARE(w->TabPanel1.value(), 0);
    // A fresh window has no box ticked or enabled, an empty type name, no level chosen and the
    // fractions menu hidden.
    QCOMPARE(plbtest::tickedBoxes(w->optionPanel()), QString());
    QCOMPARE(plbtest::enabledBoxes(w->optionPanel()), QString());
    QCOMPARE(plbtest::levelColours(w->optionPanel()), QString("ddd"));
    QCOMPARE(plbtest::numberColours(w->optionPanel()), QString("ddddd"));
    QVERIFY(!w->PopupMenu1.visible());
    QCOMPARE(w->PopupMenu1.listIndex(), 0);
    QCOMPARE(w->StaticText17.text(), QString());
    QCOMPARE(descriptionKey(*w), QString("-"));
    QCOMPARE(w->PopupMenu2.text(), QString("Equations"));
    for (int l = 1; l <= 3; ++l)
        QVERIFY(!level(*w, l).value());
}

void MainHelpTest::optionPanel_data()
{
    // Each row replays ops through run() and then compares every other column. The fractions
    // column is whether PopupMenu1 is visible.
    QTest::addColumn<QString>("ops");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("levels");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("fractions");

    // Before a level is chosen.
    QTest::addRow("Easy hovered changes nothing") << "e1 x1" << "" << "" << "ddd" << "ddddd" << "" << "-" << false;
    // Hovering and leaving a level button before any level is chosen leaves the description at
    // nothing selected, even where the colours change.
    QTest::addRow("Challenging hovered greys the levels") << "e3 x3" << "" << "" << "ggg" << "ddddd" << "" << "-" << false;
    QTest::addRow("Average hovered greys levels and numbers") << "e2 x2" << "" << "" << "ggg" << "GGGGG" << "" << "-" << false;
    QTest::addRow("disabled box hovered changes nothing") << "E3 X3" << "" << "" << "ddd" << "ddddd" << "" << "-" << false;

    // Levels.
    QTest::addRow("Easy") << "L1" << "" << "" << "Rgg" << "GGGGG" << "" << "L1" << true;
    QTest::addRow("Average") << "L2" << "" << "" << "gRg" << "GGGGG" << "" << "L2" << true;
    // A click on Challenging with no hover first ticks box 1, enables all five boxes and names All
    // Available Types at once.
    QTest::addRow("Challenging from the start") << "c3" << "1" << "12345" << "ggR" << "dBBBB" << "All Available Types" << "L3" << false;
    QTest::addRow("Challenging after Easy") << "L1 c3" << "1" << "12345" << "ggR" << "GBBBB" << "All Available Types" << "L3" << false;
    QTest::addRow("Easy, Average previewed") << "L1 e2" << "" << "" << "gRg" << "GGGGG" << "" << "L1" << true;
    QTest::addRow("Easy, Average hovered and left") << "L1 e2 x2" << "" << "" << "Rgg" << "GGGGG" << "" << "L1" << true;
    QTest::addRow("Easy, Challenging hovered and left") << "L1 e3 x3" << "" << "" << "Rgg" << "GGGGG" << "" << "L1" << true;
    // At Challenging, hovering Average and leaving again returns the description to the type
    // summary instead of the level text.
    QTest::addRow("Challenging, Average hovered and left") << "L3 e2 x2" << "1" << "12345" << "ggR" << "RGGGG" << "All Available Types" << "T-all" << false;
    QTest::addRow("Challenging with box 5, Average left") << "L3 E5 C5 X5 e2 x2" << "5" << "12345" << "ggR" << "GGGGR" << "Decimal && Fractional Coefficients" << "A5" << false;
    // Going down from Challenging to Easy keeps box 1 ticked, but only box 1 stays enabled.
    QTest::addRow("Easy after Challenging keeps box 1") << "L3 L1" << "1" << "1" << "Rgg" << "GGGGG" << "" << "L1" << true;
    QTest::addRow("Challenging clicked again with box 4") << "L3 E4 C4 X4 c3" << "4" << "12345" << "ggR" << "BBBRB" << "Fractional Coefficients Only" << "T-frac" << false;

    // Boxes at Challenging.
    QTest::addRow("box 1 clicked alone stays") << "L3 E1 C1" << "1" << "12345" << "ggR" << "RBBBB" << "All Available Types" << "L3" << false;
    QTest::addRow("box 2 then 3") << "L3 E2 C2 X2 E3 C3" << "23" << "12345" << "ggR" << "BRRBB" << "Integer Coefficients Only" << "T-nodec" << false;
    QTest::addRow("box 2 off again") << "L3 E2 C2 X2 E3 C3 X3 E2 C2" << "3" << "12345" << "ggR" << "BBRBB" << "No Fractions" << "T-int" << false;
    QTest::addRow("box 2 off, then left") << "L3 E2 C2 X2 E3 C3 X3 E2 C2 X2" << "3" << "12345" << "ggR" << "BBRBB" << "No Fractional Coefficients" << "T-nofrac" << false;
    // With the pointer still over box 4 after unticking it, the description keeps the fractional
    // summary. Only leaving the box (next row) switches it to T-all.
    QTest::addRow("last box off ticks box 1") << "L3 E4 C4 X4 E4 C4" << "1" << "12345" << "ggR" << "BBBBB" << "All Available Types" << "T-frac" << false;
    QTest::addRow("last box off, then left") << "L3 E4 C4 X4 E4 C4 X4" << "1" << "12345" << "ggR" << "RBBBB" << "All Available Types" << "T-all" << false;
    // Clicks without a hover first: boxes 2 and 3 are ticked, then ticking box 4 leaves box 4
    // alone ticked.
    QTest::addRow("box 4 over 2 and 3") << "L3 C2 C3 E4 C4" << "4" << "12345" << "ggR" << "BBBRB" << "All With Fractions" << "L3" << false;
    QTest::addRow("box 4 left while only 2 ticked") << "L3 C2 E4 X4" << "2" << "12345" << "ggR" << "BRBBB" << "No Decimal Coefficients" << "T-nodec" << false;
    QTest::addRow("ticked box 4 left") << "L3 E4 C4 X4" << "4" << "12345" << "ggR" << "BBBRB" << "Fractional Coefficients Only" << "T-frac" << false;
    QTest::addRow("box 5 left") << "L3 E5 C5 X5" << "5" << "12345" << "ggR" << "BBBBR" << "Decimal && Fractional Coefficients" << "T-decfrac" << false;
    // At Average after Challenging, clicking box 1 ticks nothing and enables nothing, while the
    // description stays on the level text.
    QTest::addRow("box 1 at Average after Challenging") << "L3 L2 E1 C1" << "" << "" << "gRg" << "GBBBB" << "All Available Types" << "L2" << true;
    QTest::addRow("box 1 at Average, then left") << "L3 L2 E1 C1 X1" << "" << "" << "gRg" << "GBBBB" << "All Available Types" << "L2" << true;
}

void MainHelpTest::optionPanel()
{
    QFETCH(QString, ops);
    // open() puts the window on the Practice tab before the script runs.
    MainHelp& w = open();
    run(w, ops);
    // QTEST compares each value with the data column of the same name in the current row.
    QTEST(plbtest::tickedBoxes(w.optionPanel()), "ticked");
    QTEST(plbtest::enabledBoxes(w.optionPanel()), "enabled");
    QTEST(plbtest::levelColours(w.optionPanel()), "levels");
    QTEST(plbtest::numberColours(w.optionPanel()), "numbers");
    QTEST(w.StaticText17.text(), "typeName");
    QTEST(descriptionKey(w), "description");
    QTEST(w.PopupMenu1.visible(), "fractions");
}

void MainHelpTest::levelButtonsAreOneGroupAcrossParents()
{
    MainHelp& w = open();
    // Easy lies on the tab page and the others in the panel's box: still one choice.
    run(w, "L1 L2");
    QVERIFY(!w.RadioButton0.value());
    QVERIFY(w.RadioButton1.value());
    run(w, "L1");
    QVERIFY(w.RadioButton0.value());
    QVERIFY(!w.RadioButton1.value());
    run(w, "L3");
    QVERIFY(!w.RadioButton0.value());
    QVERIFY(w.RadioButton2.value());
}

void MainHelpTest::closingAndReopeningStartsAfresh()
{
    MainHelp& w = open();
    run(w, "L3 C4");
    // Leaving the window on another tab before closing shows that the tab is not kept when the
    // window is reopened.
    w.TabPanel1.setValue(3);
    // PushButton1 closes the window, and after that no MainHelp exists at all.
    w.PushButton1.press();
    QVERIFY(!plb::existing<MainHelp>());
    App::current()._ProgHelp_Action();
    MainHelp& again = *plb::existing<MainHelp>();
    QCOMPARE(again.TabPanel1.value(), 0);
    QCOMPARE(plbtest::tickedBoxes(again.optionPanel()), QString());
    QCOMPARE(plbtest::enabledBoxes(again.optionPanel()), QString());
    QVERIFY(!again.RadioButton2.value());
    QCOMPARE(descriptionKey(again), QString("-"));
}

void MainHelpTest::helpCommandKeepsAnOpenWindowAsItIs()
{
    MainHelp& w = open();
    run(w, "L3 C5");
    // A second help command while the window is open returns the same window, still on the
    // Practice tab with box 5 ticked.
    App::current()._ProgHelp_Action();
    QCOMPARE(plb::existing<MainHelp>(), &w);
    QCOMPARE(w.TabPanel1.value(), 1);
    QCOMPARE(plbtest::tickedBoxes(w.optionPanel()), QString("5"));
}

void MainHelpTest::cancelKeyAndCloseBoxClose()
{
    MainHelp& w = open();
    // Escape on the window destroys it, just as close() does below.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!plb::existing<MainHelp>());
    MainHelp& again = open();
    QVERIFY(again.close());
    QVERIFY(!plb::existing<MainHelp>());
}

void MainHelpTest::illustrationsDoNothing()
{
    Window1& w1 = plb::instance<Window1>();
    // Window1 is created first, so it is already in this count.
    const int windows = int(plb::WindowRegistry::all().size());
    MainHelp& w = open();
    QTest::keyClick(&w, Qt::Key_Return);
    w.TabPanel1.setValue(0);
    click(w.StartButton);
    // Opening help adds one window. The Return key and the Start button add none.
    QCOMPARE(int(plb::WindowRegistry::all().size()), windows + 1);
    QCOMPARE(w1.PopupMenu2.listIndex(), 0);
    w.PopupMenu2.setListIndex(1);
    // Changing help's own PopupMenu2 leaves the practice window's menu as it was.
    QCOMPARE(w1.PopupMenu2.listIndex(), 0);
    QCOMPARE(t.m1().N, 0);
    QVERIFY(plb::existing<MainHelp>());
}

void MainHelpTest::usingItDuringPracticeChangesNoSession()
{
    Window1& w1 = plb::instance<Window1>();
    // Builds a session in progress: a typed name, the second level button clicked in Window1, and
    // question, score and s1 values set by hand.
    QTest::keyClicks(w1.NameField.widget(), "Anna");
    QTest::mouseClick(w1.RadioButton1.widget(), Qt::LeftButton, {}, QPoint(5, 5));
    t.m1().N = 7;
    t.m1().Score = 5;
    t.m1().s1 = 12;
    MainHelp& w = open();
    // In help the pupil goes to Challenging, ticks box 2 and ends on Easy. None of it may reach
    // the session.
    run(w, "L3 E2 C2 X2 L1");
    w.PushButton1.press();
    QVERIFY(w1.RadioButton1.value());
    QVERIFY(!w1.RadioButton0.value());
    QCOMPARE(w1.StaticText17.text(), QString());
    QCOMPARE(t.m1().N, 7);
    QCOMPARE(t.m1().Score, 5);
    QCOMPARE(t.m1().s1, 12);
    // Level must read 2, matching the second practice button, not the Easy chosen last in help.
    QCOMPARE(t.m1().Level, 2);
}

// The label wraps its own lines; a hard break inside the sentence left a ragged half line.
void MainHelpTest::helpTabOpeningIsOneParagraph()
{
    // The text up to the first carriage return is the opening paragraph. With no carriage return,
    // the whole text counts.
    const QString first = helptexts::help().section(QLatin1Char('\r'), 0, 0);
    QVERIFY(first.startsWith(QStringLiteral("Help is available")));
    QVERIFY2(first.endsWith(QStringLiteral("(Ctrl+H).")), qPrintable(first));
}

QTEST_MAIN(MainHelpTest)
#include "test_mainhelp.moc"
