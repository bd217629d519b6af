// The control builder and window layer on a small window of our own.

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "platform/window.h"
#include "testcontext.h"

using namespace plb;

namespace {

// Every kind of control, a control array, parents, a tab panel, and handlers that log.
class Fixture : public Window {
    Q_OBJECT
public:
    // Each handler appends its own name here, so tests read both which handlers ran and in what
    // order; the 50 ms Clock timer also appends Clock_Action at any moment, which is why tests
    // strip those entries before comparing.
    QStringList log;
    // Returned by Field_KeyDown; while true, the field drops each key, so typing "12" leaves its
    // text empty in keyDownFilterCanRefuse.
    bool refuseKeys = false;
    // Returned by Event_CancelClose; while true, requestClose returns false and the window stays
    // open, as refusedCloseKeepsTheWindow checks.
    bool refuseClose = false;

    Fixture();

    // "&&" shows as a single "&" and "\r" starts a new line, so displayText gives "Fish &
    // Chips\nSecond line" and the label lays out two lines.
    PLB_CONTROL(StaticText, Title, staticText(10, 10, 200, 20, "Fish && Chips\rSecond line").fontOf(Helvetica, 14, true).colour(QColor(24, 34, 205)).multi());
    PLB_CONTROL(PushButton, OkButton, pushButton(300, 260, 80, 20, "OK").defaultButton());
    PLB_CONTROL(PushButton, CancelButton, pushButton(210, 260, 80, 20, "Cancel").cancelButton());
    PLB_CONTROL(PushButton, Disabled, pushButton(120, 260, 80, 20, "Off").disabled());
    // Declared before OkButton and also marked default, but hidden; Return still presses OkButton,
    // so a hidden default button is passed over.
    PLB_CONTROL(PushButton, Hidden, pushButton(30, 260, 80, 20, "Hidden").hidden().defaultButton());
    PLB_CONTROL(CheckBox, Tick, checkBox(10, 40, 18, 18));
    PLB_CONTROL(RadioButton, RadioA, radioButton(40, 40, 18, 18));
    PLB_CONTROL(RadioButton, RadioB, radioButton(60, 40, 18, 18).ticked());
    // The index is zero-based: selected(1) picks "Two", and listIndex reads back 1 with listCount
    // 2.
    PLB_CONTROL(PopupMenu, Choice, popupMenu(90, 40, 120, 20, {"One", "Two"}).selected(1));
    // The limit of 5 caps typing and pasting only; text set from code may be longer, as
    // textLimitIsForTypingAndPasting shows.
    PLB_CONTROL(TextField, Field, textField(10, 70, 100, 22).limit(5));
    // Four handles but only members 1 to 3, so index 0 has no control; "missing" is not known to
    // the test's picture loader, so member 3 exists with a null picture.
    PLB_CONTROL_ARRAY(ImageWell, Wells, 4,
        imageWell(1, 10, 100, 32, 32, "pic1"),
        imageWell(2, 50, 100, 32, 32, "pic2"),
        imageWell(3, 90, 100, 32, 32, "missing"));
    PLB_CONTROL(Canvas, Board, canvas(150, 100, 100, 50));
    // showing(1) opens the second page first, so OnPage2 is visible as soon as the window is.
    PLB_CONTROL(TabPanel, Tabs, tabPanel(10, 150, 200, 100, {"First", "Second"}).showing(1));
    // Page index 1 of Tabs; the position is still given in window coordinates, and the control
    // lands at (20, 190) on screen.
    PLB_CONTROL(StaticText, OnPage2, staticText(20, 190, 100, 20, "page two").in("Tabs", 1));
    PLB_CONTROL(RectangleControl, Box, rectangle(260, 150, 120, 90).fill(QColor(200, 220, 240)).border(2, Qt::red));
    // Becomes a child widget of Box while its position stays in window coordinates: (270, 160)
    // sits 10 px right and 10 px down inside the box at (260, 150).
    PLB_CONTROL(StaticText, InBox, staticText(270, 160, 100, 20, "inside").in("Box"));
    // Period in milliseconds; it runs through every test, hence the removeAll of Clock_Action
    // before exact comparisons.
    PLB_CONTROL(TimerControl, Clock, timer(50));

public slots:
    // Handlers are bound by the name Control_Event or Event_Name; a slot that matches no control
    // or event stops the build, as the mistake windows below show.
    void Event_Open() { log << "Event_Open"; }
    // The bool argument is not used here; returning true refuses the close.
    bool Event_CancelClose(bool) { log << "Event_CancelClose"; return refuseClose; }
    void Event_Close() { log << "Event_Close"; }
    void OkButton_Action() { log << "OkButton_Action"; }
    void CancelButton_Action() { log << "CancelButton_Action"; }
    void Disabled_Action() { log << "Disabled_Action"; }
    void Disabled_MouseEnter() { log << "Disabled_MouseEnter"; }
    void Disabled_MouseExit() { log << "Disabled_MouseExit"; }
    void Tick_Action() { log << "Tick_Action"; }
    void RadioA_Action() { log << "RadioA_Action"; }
    void Choice_Change() { log << "Choice_Change"; }
    void Field_TextChange() { log << "Field_TextChange"; }
    // The key arrives as text: "7" for the digit key, QChar(8) for Backspace.
    bool Field_KeyDown(const QString& key) { log << "Field_KeyDown:" + key; return refuseKeys; }
    void Field_GotFocus() { log << "Field_GotFocus"; }
    void Field_LostFocus() { log << "Field_LostFocus"; }
    void Field_Open() { log << "Field_Open"; }
    // Draws "x" at (2, 12) in the canvas, so the Board has ink on each paint.
    void Board_Paint(Graphics& g) { log << "Board_Paint"; g.drawString(QStringLiteral("x"), 2, 12); }
    void Board_MouseMove(int x, int y) { log << QStringLiteral("Board_MouseMove:%1,%2").arg(x).arg(y); }
    // Returns true; with it, the release that follows reaches Board_MouseUp, which
    // eventsReachTheirNamedHandlers checks in that order.
    bool Board_MouseDown(int x, int y) { log << QStringLiteral("Board_MouseDown:%1,%2").arg(x).arg(y); return true; }
    void Board_MouseUp(int x, int y) { log << QStringLiteral("Board_MouseUp:%1,%2").arg(x).arg(y); }
    void Clock_Action() { log << "Clock_Action"; }

protected:
    // The content area, not the frame, takes this 400 by 300 size, and the title is read back
    // through windowTitle.
    WindowDesign design() const override
    {
        WindowDesign d;
        d.title = QStringLiteral("Fixture");
        d.size = QSize(400, 300);
        return d;
    }

    // A row of a table, as pages give their controls: made after the declared controls.
    std::vector<ControlSpec> controlTable() const override
    {
        // A white line from (10, 255) to (390, 255) named "Rule"; being made after the declared
        // controls it stacks above Box, and it is found by name through
        // controls().get<LineControl>.
        return {line("Rule", 10, 255, 390, 255, Qt::white)};
    }
};

Fixture::Fixture() = default;

// Windows with a mistake in their declarations; building any of them must stop the program.
class HandlerForNothing : public Window {
    Q_OBJECT
public:
    HandlerForNothing();
    PLB_CONTROL(PushButton, Go, pushButton(10, 10, 60, 20, "Go"));

public slots:
    void Go_Action() {}
    // Its name is not Go, so this slot stays unbound and the build reports "handlers bound to
    // nothing".
    void Stop_Action() {}   // no control is called Stop

protected:
    // Each mistake window uses the title, width and height form of WindowDesign.
    WindowDesign design() const override { return WindowDesign(QStringLiteral("Mistake"), 100, 50); }
};
HandlerForNothing::HandlerForNothing() = default;

class EventForNothing : public Window {
    Q_OBJECT
public:
    EventForNothing();
    PLB_CONTROL(StaticText, Go, staticText(10, 10, 60, 20, "Go"));

public slots:
    void Go_Change() {}     // a static text has no Change event

protected:
    WindowDesign design() const override { return WindowDesign(QStringLiteral("Mistake"), 100, 50); }
};
EventForNothing::EventForNothing() = default;

class HandlerOfNoEventsKind : public Window {
    Q_OBJECT
public:
    HandlerOfNoEventsKind();
    PLB_CONTROL(PushButton, Go, pushButton(10, 10, 60, 20, "Go"));

public slots:
    void Go_Action(int) {}  // no event passes a number alone

protected:
    WindowDesign design() const override { return WindowDesign(QStringLiteral("Mistake"), 100, 50); }
};
HandlerOfNoEventsKind::HandlerOfNoEventsKind() = default;

class HandlerOfAnotherEventsKind : public Window {
    Q_OBJECT
public:
    HandlerOfAnotherEventsKind();
    PLB_CONTROL(PushButton, Go, pushButton(10, 10, 60, 20, "Go"));

public slots:
    bool Go_Action(int, int) { return false; }  // a MouseDown handler's signature

protected:
    WindowDesign design() const override { return WindowDesign(QStringLiteral("Mistake"), 100, 50); }
};
HandlerOfAnotherEventsKind::HandlerOfAnotherEventsKind() = default;

class HandleOfAnotherKind : public Window {
    Q_OBJECT
public:
    HandleOfAnotherKind();
    // The handle is a PushButton but the spec builds a static text, so the build stops with "the
    // handle of Go is not of its control's kind".
    PLB_CONTROL(PushButton, Go, staticText(10, 10, 60, 20, "Go"));

protected:
    WindowDesign design() const override { return WindowDesign(QStringLiteral("Mistake"), 100, 50); }
};
HandleOfAnotherKind::HandleOfAnotherKind() = default;

class MemberOutsideItsArray : public Window {
    Q_OBJECT
public:
    MemberOutsideItsArray();
    // Two handles cover indices 0 and 1, so member 2 falls outside them; in Fixture four handles
    // are enough for members 1 to 3.
    PLB_CONTROL_ARRAY(ImageWell, Wells, 2, imageWell(1, 10, 10, 32, 32, "pic1"), imageWell(2, 50, 10, 32, 32, "pic2"));

protected:
    WindowDesign design() const override { return WindowDesign(QStringLiteral("Mistake"), 100, 50); }
};
MemberOutsideItsArray::MemberOutsideItsArray() = default;

class HandleOfNoControl : public Window {
    Q_OBJECT
public:
    // A plain handle with no declaration of its own; it is filled only in controlsBuilt, by a
    // look-up.
    StaticText Gone;

protected:
    WindowDesign design() const override { return WindowDesign(QStringLiteral("Mistake"), 100, 50); }
    // The table row names its control "There", so the look-up of "Gone" in controlsBuilt finds
    // nothing and the build stops with "no control Gone".
    std::vector<ControlSpec> controlTable() const override { return {staticText("There", 10, 10, 60, 20)}; }
    void controlsBuilt(const BuiltControls& c) override { Gone = c.get<StaticText>("Gone"); }
};

class LookUpOfAnotherKind : public Window {
    Q_OBJECT
public:
    PushButton There;

protected:
    WindowDesign design() const override { return WindowDesign(QStringLiteral("Mistake"), 100, 50); }
    std::vector<ControlSpec> controlTable() const override { return {staticText("There", 10, 10, 60, 20)}; }
    // The control named There is a static text, so asking for a PushButton stops the build with a
    // kind mismatch.
    void controlsBuilt(const BuiltControls& c) override { There = c.get<PushButton>("There"); }
};

// Two texts alike but that one is declared hidden: it is laid out only when shown.
class HiddenText : public Window {
    Q_OBJECT
public:
    HiddenText();
    // A two-line centred text far wider than its 40 px box, so centring pushes lines out past both
    // sides of the design box.
    PLB_CONTROL(StaticText, Shown, staticText(60, 10, 40, 20, "A centred text wider than its box\rand a second line").fontOf(Helvetica, 14, true).centred());
    // The same text 40 px lower, hidden at first; hiddenTextIsLaidOutWhenShown compares it against
    // Shown once both are visible.
    PLB_CONTROL(StaticText, Later, staticText(60, 50, 40, 20, "A centred text wider than its box\rand a second line").fontOf(Helvetica, 14, true).centred().hidden());

protected:
    WindowDesign design() const override { return WindowDesign(QStringLiteral("Hidden text"), 200, 100); }
};
HiddenText::HiddenText() = default;

// Builds the window named on the command line (in a child process of the test).
int buildMistake(const QByteArray& which)
{
    // The context is set up before building; each named window must stop the process, so reaching
    // return 0 makes the parent test fail, as does an unknown name, which builds nothing.
    plbtest::TestContext tc;
    if (which == "HandlerForNothing") instance<HandlerForNothing>();
    else if (which == "EventForNothing") instance<EventForNothing>();
    else if (which == "HandlerOfNoEventsKind") instance<HandlerOfNoEventsKind>();
    else if (which == "HandlerOfAnotherEventsKind") instance<HandlerOfAnotherEventsKind>();
    else if (which == "HandleOfAnotherKind") instance<HandleOfAnotherKind>();
    else if (which == "MemberOutsideItsArray") instance<MemberOutsideItsArray>();
    else if (which == "HandleOfNoControl") instance<HandleOfNoControl>();
    else if (which == "LookUpOfAnotherKind") instance<LookUpOfAnotherKind>();
    return 0;
}

// A 32 by 32 pixmap of one colour, the size of each image well, so a sample at (5, 5) reads that
// colour.
QPixmap solid(const QColor& c)
{
    QPixmap p(32, 32);
    p.fill(c);
    return p;
}

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void buildsEveryKindWithItsDesign();
    void createsInTableOrder();
    void placesChildrenInWindowCoordinates();
    void eventsReachTheirNamedHandlers();
    void hoverReachesADisabledButton();
    void keyDownFilterCanRefuse();
    void valuesSetFromCodeRunNoAction();
    void pressDoesNothingWhileDisabled();
    void returnAndEscapePressDefaultAndCancel();
    void visibleAndEnabledAreOwnFlags();
    void closedWindowIsRebuiltInDesignState();
    void refusedCloseKeepsTheWindow();
    void timerFires();
    void textSitsOnItsDesignBaseline();
    void hiddenTextIsLaidOutWhenShown();
    void textLimitIsForTypingAndPasting();
    void linesAreDrawnWhole_data();
    void linesAreDrawnWhole();
    void aMistakeInTheDeclarationsStopsTheBuild_data();
    void aMistakeInTheDeclarationsStopsTheBuild();

private:
    // Made once in initTestCase and reset before each test function.
    std::unique_ptr<plbtest::TestContext> tc;
    // Picture names asked of the loader, in the order asked; cleared before each test.
    QStringList picturesAsked;
};

void ControlsTest::initTestCase()
{
    tc = std::make_unique<plbtest::TestContext>();
    // Replaces the shared picture loader for the whole run: pic1 gives red, pic2 gives green, and
    // any other name a null pixmap.
    Window::pictureLoader() = [this](const QString& name) {
        picturesAsked << name;
        if (name == QLatin1String("pic1")) return solid(Qt::red);
        if (name == QLatin1String("pic2")) return solid(Qt::green);
        return QPixmap();
    };
}

void ControlsTest::init()
{
    // Each test starts from a reset context with an empty record of pictures asked.
    tc->reset();
    picturesAsked.clear();
}

void ControlsTest::buildsEveryKindWithItsDesign()
{
    // instance returns the one window of this class, building it if none exists; the next line
    // waits until it is on screen.
    Fixture& f = instance<Fixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.content()->size(), QSize(400, 300));
    QCOMPARE(f.windowTitle(), QStringLiteral("Fixture"));

    QCOMPARE(f.Title.text(), QStringLiteral("Fish && Chips\rSecond line"));
    // displayText turns "&&" into "&" and "\r" into "\n"; text() itself keeps the declared form.
    QCOMPARE(displayText(f.Title.text()), QStringLiteral("Fish & Chips\nSecond line"));
    QCOMPARE(f.Title.label()->layoutLines().size(), 2);
    QCOMPARE(f.Title.textColour(), QColor(24, 34, 205));
    QCOMPARE(f.Title.textSize(), 14);
    QVERIFY(f.Title.bold());

    QCOMPARE(f.OkButton.caption(), QStringLiteral("OK"));
    QVERIFY(f.OkButton.isDefault());
    QVERIFY(f.CancelButton.isCancel());
    QVERIFY(!f.Disabled.enabled());
    QVERIFY(!f.Hidden.visible());
    QVERIFY(!f.Tick.value());
    QVERIFY(f.RadioB.value());
    QCOMPARE(f.Choice.listIndex(), 1);
    QCOMPARE(f.Choice.listCount(), 2);
    QCOMPARE(f.Field.limitText(), 5);
    // No back colour was declared, so the field keeps white.
    QCOMPARE(f.Field.backColour(), QColor(Qt::white));
    QCOMPARE(f.Tabs.value(), 1);
    QCOMPARE(f.Box.fillColour(), QColor(200, 220, 240));
    QCOMPARE(f.Clock.period(), 50);

    // The control array: members 1 to 3, each with its own picture; no member 0.
    QCOMPARE(f.Wells[1].picture().toImage().pixelColor(5, 5), QColor(Qt::red));
    // Member 2 has the green picture, so each member keeps its own loaded picture.
    QCOMPARE(f.Wells[2].picture().toImage().pixelColor(5, 5), QColor(Qt::green));
    // A member whose picture failed to load still exists, with a null picture.
    QVERIFY(f.Wells[3].exists() && f.Wells[3].picture().isNull());
    // find returns nullptr for a name and index with no control, here index 0, which no member
    // uses.
    QVERIFY(f.controls().find("Wells", 0) == nullptr);
    // The loader is asked once per member, in declaration order, including the name it cannot
    // serve.
    QCOMPARE(picturesAsked, (QStringList{"pic1", "pic2", "missing"}));

    // The Open events ran: the control's first, then the window's.
    QCOMPARE(f.log.mid(0, 2), (QStringList{"Field_Open", "Event_Open"}));
    // unused() empty means every handler slot of Fixture was bound to a control or window event.
    QVERIFY(f.bindings().unused().isEmpty());

    // A typed text field accepts no more than its limit.
    f.Field.setFocus();
    // Eight keys typed into a field limited to 5 keep only the first five, "abcde".
    QTest::keyClicks(f.Field.widget(), "abcdefgh");
    QCOMPARE(f.Field.text(), QStringLiteral("abcde"));
}

void ControlsTest::createsInTableOrder()
{
    Fixture& f = instance<Fixture>();
    // Stacking: a later sibling lies above an earlier one.
    const QObjectList kids = f.content()->children();
    // Position in the content's child list, which is stacking order; each control's widget carries
    // the control's name as its objectName.
    auto at = [&](const char* name) { return kids.indexOf(f.content()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)); };
    QVERIFY(at("Title") < at("OkButton"));
    QVERIFY(at("OkButton") < at("Tick"));
    QVERIFY(at("Tick") < at("Field"));
    QVERIFY(at("Field") < at("Box"));
    // The rows of a table come after the declared controls, found by name.
    QVERIFY(at("Box") < at("Rule"));
    // A table row is looked up by name and kind like a declared control, and keeps its declared
    // colour.
    QCOMPARE(f.controls().get<LineControl>("Rule").colour(), QColor(Qt::white));

    // Focus follows the same order.
    f.Tick.setFocus();
    // Tick is followed by RadioA in the focus chain, matching their declaration order.
    QCOMPARE(f.Tick.widget()->nextInFocusChain()->objectName(), QStringLiteral("RadioA"));
}

void ControlsTest::placesChildrenInWindowCoordinates()
{
    Fixture& f = instance<Fixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // A child of a rectangle, given in window coordinates, lands where the design says.
    QCOMPARE(f.InBox.widget()->parentWidget(), f.Box.widget());
    // designBox is in the label's own coordinates; adding Box's position gives the declared window
    // point (270, 160).
    QCOMPARE(f.InBox.label()->designBox().topLeft() + f.Box.widget()->pos(), QPoint(270, 160));
    // A control on the second tab page shows only with that page, which the design shows first.
    QVERIFY(f.OnPage2.widget()->isVisible());
    // Switching to page 0 hides the page 2 widget while the control's own visible flag stays true.
    f.Tabs.setValue(0);
    QVERIFY(f.OnPage2.visible());
    QVERIFY(!f.OnPage2.widget()->isVisible());
    f.Tabs.setValue(1);
    QVERIFY(f.OnPage2.widget()->isVisible());
    // The label extends Overhang pixels past its design box, so its design origin is the point
    // (Overhang, Overhang); mapped into the content it is the declared (20, 190).
    const QPoint onScreen = f.OnPage2.label()->mapTo(f.content(), QPoint(TextLabel::Overhang, TextLabel::Overhang));
    QCOMPARE(onScreen, QPoint(20, 190));
}

void ControlsTest::eventsReachTheirNamedHandlers()
{
    Fixture& f = instance<Fixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Cleared after exposure so Open events and early paints do not count.
    f.log.clear();

    QTest::mouseClick(f.OkButton.widget(), Qt::LeftButton);
    QTest::mouseClick(f.Tick.widget(), Qt::LeftButton);
    QTest::mouseClick(f.RadioA.widget(), Qt::LeftButton);
    // A list index set from code logs Choice_Change.
    f.Choice.setListIndex(0);
    f.Field.setFocus();
    QTest::keyClick(f.Field.widget(), Qt::Key_7);
    // Moving focus away from the field gives Field_LostFocus.
    f.OkButton.setFocus();
    // Coordinates reach the handlers in the canvas's own coordinates, as the logged "10,20", "3,4"
    // and "5,6" show.
    QTest::mouseMove(f.Board.widget(), QPoint(10, 20));
    QTest::mousePress(f.Board.widget(), Qt::LeftButton, {}, QPoint(3, 4));
    QTest::mouseRelease(f.Board.widget(), Qt::LeftButton, {}, QPoint(5, 6));
    // repaint paints at once, so Board_Paint is logged before the checks.
    f.Board.widget()->repaint();

    const QStringList expected{
        "OkButton_Action", "Tick_Action", "RadioA_Action", "Choice_Change",
        "Field_GotFocus", "Field_KeyDown:7", "Field_TextChange", "Field_LostFocus",
        "Board_MouseMove:10,20", "Board_MouseDown:3,4", "Board_MouseUp:5,6", "Board_Paint"};
    QStringList seen = f.log;
    // The timer can fire between any two events, so its entries are dropped before the checks.
    seen.removeAll(QStringLiteral("Clock_Action"));
    // Paint may also have run on its own; what matters is that each event reached its handler.
    for (const QString& e : expected)
        QVERIFY2(seen.contains(e), qPrintable(e + " missing from " + seen.join(", ")));
    // Only these two orders are checked; the other entries need only be present, since paints can
    // run unasked.
    QVERIFY(seen.indexOf("OkButton_Action") < seen.indexOf("Tick_Action"));
    QVERIFY(seen.indexOf("Board_MouseDown:3,4") < seen.indexOf("Board_MouseUp:5,6"));
}

void ControlsTest::hoverReachesADisabledButton()
{
    Fixture& f = instance<Fixture>();
    f.log.clear();
    // Enter and leave are sent straight to the disabled button's widget, which still logs
    // MouseEnter and then MouseExit.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(f.Disabled.widget(), &enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.Disabled.widget(), &leave);
    f.log.removeAll(QStringLiteral("Clock_Action"));
    QCOMPARE(f.log, (QStringList{"Disabled_MouseEnter", "Disabled_MouseExit"}));
}

void ControlsTest::keyDownFilterCanRefuse()
{
    Fixture& f = instance<Fixture>();
    f.Field.setFocus();
    f.refuseKeys = true;
    QTest::keyClicks(f.Field.widget(), "12");
    // Both keys were refused by the KeyDown handler, so nothing went in.
    QCOMPARE(f.Field.text(), QString());
    f.refuseKeys = false;
    QTest::keyClicks(f.Field.widget(), "12");
    QTest::keyClick(f.Field.widget(), Qt::Key_Backspace);
    // "12" typed, then Backspace removes the "2", leaving "1".
    QCOMPARE(f.Field.text(), QStringLiteral("1"));
    // Backspace reaches KeyDown as the character with code 8.
    QVERIFY(f.log.contains(QStringLiteral("Field_KeyDown:") + QChar(8)));
}

void ControlsTest::valuesSetFromCodeRunNoAction()
{
    Fixture& f = instance<Fixture>();
    f.log.clear();
    // Values, captions and texts changed from code run no Action or Change handler; Board_Paint is
    // dropped below because a change may repaint.
    f.Tick.setValue(true);
    f.RadioA.setValue(true);
    QVERIFY(!f.RadioB.value());      // choosing one clears the others
    f.RadioA.setValue(false);
    QVERIFY(!f.RadioA.value());      // and a chosen one can be cleared from code
    // Caption and text changes from code log nothing either.
    f.OkButton.setCaption(QStringLiteral("Go"));
    f.Title.setText(QStringLiteral("new"));
    f.log.removeAll(QStringLiteral("Clock_Action"));
    f.log.removeAll(QStringLiteral("Board_Paint"));
    QCOMPARE(f.log, QStringList());
    QVERIFY(f.Tick.value());
}

void ControlsTest::pressDoesNothingWhileDisabled()
{
    Fixture& f = instance<Fixture>();
    f.log.clear();
    // press() on a disabled button runs no Action; once enabled, the same call runs
    // Disabled_Action.
    f.Disabled.press();
    QVERIFY(!f.log.contains("Disabled_Action"));
    f.Disabled.setEnabled(true);
    f.Disabled.press();
    QVERIFY(f.log.contains("Disabled_Action"));
}

void ControlsTest::returnAndEscapePressDefaultAndCancel()
{
    Fixture& f = instance<Fixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The window is made active so Return and Escape typed in the field reach its default and
    // cancel buttons.
    f.activateWindow();
    f.Field.setFocus();
    f.log.clear();
    // Return goes to the field yet presses OkButton, the visible default; Escape presses
    // CancelButton.
    QTest::keyClick(f.Field.widget(), Qt::Key_Return);
    QTest::keyClick(f.Field.widget(), Qt::Key_Escape);
    f.log.removeAll(QStringLiteral("Clock_Action"));
    f.log.removeAll(QStringLiteral("Board_Paint"));
    // The hidden default button comes first in the table but is not pressed.
    QVERIFY(f.log.contains("OkButton_Action"));
    QVERIFY(f.log.contains("CancelButton_Action"));

    f.log.clear();
    // With the default button disabled, Return presses nothing, and the hidden default is not
    // pressed in its place.
    f.OkButton.setEnabled(false);
    QTest::keyClick(f.Field.widget(), Qt::Key_Return);
    QVERIFY(!f.log.contains("OkButton_Action"));
}

void ControlsTest::visibleAndEnabledAreOwnFlags()
{
    Fixture& f = instance<Fixture>();
    // Hiding the window leaves each control's own visible flag as it was.
    f.hide();
    QVERIFY(f.OkButton.visible());   // its own flag, though the window is hidden
    // Hiding or disabling Box leaves its child's own flags untouched, even though the child's
    // widget is inside Box's.
    f.Box.setVisible(false);
    QVERIFY(f.InBox.visible());
    f.Box.setEnabled(false);
    QVERIFY(f.InBox.enabled());
}

void ControlsTest::closedWindowIsRebuiltInDesignState()
{
    Fixture* first = &instance<Fixture>();
    first->Tick.setValue(true);
    first->Title.setText(QStringLiteral("changed"));
    // requestClose returns true once the window has closed, after which existing finds no Fixture
    // and Event_Close is the last entry logged.
    QVERIFY(first->requestClose());
    QCOMPARE(existing<Fixture>(), nullptr);
    QVERIFY(first->log.endsWith("Event_Close"));

    // A fresh build after closing takes the design values again: Tick unticked and Title with its
    // declared text.
    Fixture& second = instance<Fixture>();
    QVERIFY(!second.Tick.value());
    QCOMPARE(second.Title.text(), QStringLiteral("Fish && Chips\rSecond line"));
    QCOMPARE(existing<Fixture>(), &second);
}

void ControlsTest::refusedCloseKeepsTheWindow()
{
    Fixture& f = instance<Fixture>();
    f.refuseClose = true;
    // The CancelClose handler returned true, so requestClose returns false and the same window is
    // still the existing one.
    QVERIFY(!f.requestClose());
    QCOMPARE(existing<Fixture>(), &f);
    QVERIFY(f.log.contains("Event_CancelClose"));
    f.closeWindow();   // closing from code does not ask
    QCOMPARE(existing<Fixture>(), nullptr);
}

void ControlsTest::timerFires()
{
    Fixture& f = instance<Fixture>();
    // At a 50 ms period, two Clock_Action entries should appear well within the 2000 ms allowed.
    QTRY_VERIFY_WITH_TIMEOUT(f.log.count("Clock_Action") >= 2, 2000);
    // The timer is stopped before the test ends.
    f.Clock.setRunning(false);
}

void ControlsTest::textSitsOnItsDesignBaseline()
{
    // Nimbus Sans stands in for Helvetica, at a pixel size equal to the design size.
    const QFont font = designFont({QStringLiteral("Helvetica"), 20});
    QVERIFY(QFontInfo(font).family().startsWith(QLatin1String("Nimbus Sans")));
    QCOMPARE(font.pixelSize(), 20);

    Fixture& f = instance<Fixture>();
    StaticText t = f.Title;
    t.setText(QStringLiteral("HHHH"));
    t.setTextColour(Qt::black);
    t.setBold(false);
    t.setTextSize(20);
    f.content()->setStyleSheet(QString());
    // The label is grabbed with plain black, unbolded capitals at size 20, so dark pixels are only
    // the letters.
    const QImage img = t.label()->grab().toImage();
    // The lowest inked row of capitals is the row just above the baseline.
    int lowest = -1;
    // Any pixel that is mostly opaque and dark counts as ink; the last such row found is the
    // lowest.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 128 && qGray(img.pixel(x, y)) < 100)
                lowest = y;
    // The image row is moved into design-box rows by subtracting Overhang; one row further down is
    // the baseline, which must equal designAscent(20), e.g. ink ending at design row 14 means a
    // baseline at 15.
    QCOMPARE(lowest - TextLabel::Overhang + 1, designAscent(20));
}

void ControlsTest::hiddenTextIsLaidOutWhenShown()
{
    HiddenText& w = instance<HiddenText>();
    // Later was declared hidden, so its own visible flag starts false.
    QVERIFY(!w.Later.visible());
    // Its lines are there to read while it is hidden...
    QCOMPARE(w.Later.label()->layoutLines().size(), 2);
    // ...and once shown it reaches, and paints, exactly as its twin shown from the start.
    w.Later.setVisible(true);
    TextLabel* shown = w.Shown.label();
    TextLabel* later = w.Later.label();
    // The two texts differ only in design y (50 against 10), so once shown Later's geometry is
    // Shown's moved down 40 px.
    QCOMPARE(later->geometry(), shown->geometry().translated(0, 40));
    QCOMPARE(later->layoutLines().size(), shown->layoutLines().size());
    for (int i = 0; i < shown->layoutLines().size(); ++i) {
        QCOMPARE(later->layoutLines().at(i).x, shown->layoutLines().at(i).x);
        QCOMPARE(later->layoutLines().at(i).width, shown->layoutLines().at(i).width);
    }
    // The two grabs must match pixel for pixel.
    QCOMPARE(later->grab().toImage(), shown->grab().toImage());
    // A text changed while hidden again is laid out anew when shown.
    w.Later.setVisible(false);
    // Text changed while hidden must be laid out again when shown, not keep the old line widths.
    w.Later.setText(QStringLiteral("Short"));
    w.Shown.setText(QStringLiteral("Short"));
    w.Later.setVisible(true);
    QCOMPARE(later->geometry(), shown->geometry().translated(0, 40));
    QCOMPARE(later->grab().toImage(), shown->grab().toImage());
}

void ControlsTest::textLimitIsForTypingAndPasting()
{
    Fixture& f = instance<Fixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.activateWindow();
    f.Field.setFocus();
    QCOMPARE(f.Field.limitText(), 5);

    // Text set by code shows whole, and typing on it is ignored.
    f.Field.setText(QStringLiteral("abcdefgh"));
    QCOMPARE(f.Field.text(), QStringLiteral("abcdefgh"));
    QTest::keyClicks(f.Field.widget(), "x");
    QCOMPARE(f.Field.text(), QStringLiteral("abcdefgh"));
    // Once shorter than the limit, it takes typing up to the limit.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(f.Field.widget(), Qt::Key_Backspace);
    QTest::keyClicks(f.Field.widget(), "xyz");
    QCOMPARE(f.Field.text(), QStringLiteral("abcdx"));

    // A paste goes in as far as there is room, at the caret.
    f.Field.setText(QStringLiteral("ab"));
    // The caret goes after "a"; three places are free under the limit, so pasting "12345" inserts
    // "123" there, giving "a123b".
    f.Field.setSelStart(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("12345"));
    QTest::keyClick(f.Field.widget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.Field.text(), QStringLiteral("a123b"));
    // Typing over a selection replaces it within the limit.
    f.Field.edit()->selectAll();
    QTest::keyClicks(f.Field.widget(), "123456");
    QCOMPARE(f.Field.text(), QStringLiteral("12345"));
}

void ControlsTest::linesAreDrawnWhole_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("inked");
    // Both end points are inked, so a line from x 10 to x 50 covers 41 pixels.
    QTest::newRow("left to right") << QPoint(10, 20) << QPoint(50, 20) << 1 << QRect(10, 20, 41, 1);
    QTest::newRow("right to left") << QPoint(50, 20) << QPoint(10, 20) << 1 << QRect(10, 20, 41, 1);
    QTest::newRow("downward") << QPoint(30, 10) << QPoint(30, 60) << 1 << QRect(30, 10, 1, 51);
    QTest::newRow("upward") << QPoint(30, 60) << QPoint(30, 10) << 1 << QRect(30, 10, 1, 51);
    // A 3 px line grows downward from its y across (rows 40 to 42) and rightward from its x when
    // upright (columns 30 to 32).
    QTest::newRow("3 px wide, across") << QPoint(0, 40) << QPoint(90, 40) << 3 << QRect(0, 40, 91, 3);
    QTest::newRow("3 px wide, upward") << QPoint(30, 60) << QPoint(30, 10) << 3 << QRect(30, 10, 3, 51);
    // A diagonal from (10, 10) to (40, 40) inks a 31 by 31 box whichever way it runs.
    QTest::newRow("slanting down") << QPoint(10, 10) << QPoint(40, 40) << 1 << QRect(10, 10, 31, 31);
    QTest::newRow("slanting up and left") << QPoint(40, 40) << QPoint(10, 10) << 1 << QRect(10, 10, 31, 31);
    QTest::newRow("slanting up and right") << QPoint(10, 40) << QPoint(40, 10) << 1 << QRect(10, 10, 31, 31);
}

void ControlsTest::linesAreDrawnWhole()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, width);
    QFETCH(QRect, inked);
    // A white 100 by 100 sheet, so any dark pixel grabbed belongs to the line.
    QWidget sheet;
    sheet.setFixedSize(100, 100);
    sheet.setAutoFillBackground(true);
    QPalette pal = sheet.palette();
    pal.setColor(QPalette::Window, Qt::white);
    sheet.setPalette(pal);
    // The sheet is the line's parent and deletes it when it goes out of scope.
    auto* l = new LineShape(from, to, &sheet);
    l->setColour(Qt::black);
    l->setLineWidth(width);
    const QImage img = sheet.grab().toImage();
    // Starts empty; each dark pixel is merged in, so box ends as the bounding box of all ink.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    QCOMPARE(box, inked);
    // Both ends are inked.
    QVERIFY(qGray(img.pixel(from)) < 128);
    QVERIFY(qGray(img.pixel(to)) < 128);
}

void ControlsTest::aMistakeInTheDeclarationsStopsTheBuild_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("message");
    // Each message names the window, then the handler or the control.
    QTest::newRow("slot of no event's signature") << "HandlerOfNoEventsKind" << "HandlerOfNoEventsKind: slot Go_Action(int) has the signature of no event";
    QTest::newRow("handler named after no control") << "HandlerForNothing" << "HandlerForNothing: handlers bound to nothing: Stop_Action";
    QTest::newRow("handler for an event the control lacks") << "EventForNothing" << "EventForNothing: handlers bound to nothing: Go_Change";
    QTest::newRow("handler of another event's signature") << "HandlerOfAnotherEventsKind" << "HandlerOfAnotherEventsKind: handler Go_Action has the wrong signature for its event";
    QTest::newRow("handle declared of another kind") << "HandleOfAnotherKind" << "HandleOfAnotherKind: the handle of Go is not of its control's kind";
    QTest::newRow("array member outside its handles") << "MemberOutsideItsArray" << "MemberOutsideItsArray: Wells(2) does not fit its array of handles";
    QTest::newRow("look-up that finds no control") << "HandleOfNoControl" << "HandleOfNoControl: no control Gone";
    QTest::newRow("look-up of another kind") << "LookUpOfAnotherKind" << "LookUpOfAnotherKind: the handle of There is not of its control's kind";
}

void ControlsTest::aMistakeInTheDeclarationsStopsTheBuild()
{
    QFETCH(QString, window);
    QFETCH(QString, message);
    // The same test program is run again with --build-mistake, so a build that stops its process
    // ends only the child.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--build-mistake"), window});
    // Allows the child 20 s to finish.
    QVERIFY(child.waitForFinished(20000));
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    // Either a crash or a non-zero exit code passes; on failure the child's standard error is
    // shown.
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(err));
    QVERIFY2(err.contains(message), qPrintable(err));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Child mode needs exactly the flag and a window name; anything else runs the tests.
    if (argc == 3 && QByteArray(argv[1]) == "--build-mistake")
        return buildMistake(argv[2]);
    ControlsTest test;
    // Sets the source path that QFINDTESTDATA uses before the tests run.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_controls.moc"
