// The tutorial pages as windows: every page opens by its name with its frame, the opening rule
// and the buttons, Back and Next between real pages, the help button of the practice window, and
// the text rules that page content relies on.

#include <QPushButton>
#include <QtTest>

#include "core/module1.h"
#include "platform/widgets.h"
#include "windows/practice/window1.h"
#include "testcontext.h"
#include "pages/pagerows.h"
#include "pages/tutorialpage.h"
#include "shellwindows.h"

using namespace plb;

namespace {

// A page counts as open when openPage finds it by name.
bool isOpen(const QString& name) { return openPage(name) != nullptr; }

// Sends a single key press straight to the widget, with no release. sendEvent delivers it at once
// and does not go through focus handling.
void press(QWidget* w, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Two texts side by side whose widgets overlap (each reaches beyond its box), a third lying over
// a line of text, and a denominator with blanks around it.
constexpr pagerows::example::Row FixtureRows[] = {
    {1, "Left", pagerows::example::text, 10, 10, 40, 16, 12, pagerows::example::black, pagerows::example::plain, pagerows::example::single, "", "left"},
    {2, "Right", pagerows::example::text, 50, 10, 40, 16, 12, pagerows::example::red, pagerows::example::plain, pagerows::example::single, "", "right"},
    {3, "Step", pagerows::example::text, 10, 40, 169, 18, 12, pagerows::example::black, pagerows::example::plain, pagerows::example::multi, "", "3x + 8          =  14"},
    {4, "Term", pagerows::example::text, 52, 40, 20, 11, 12, pagerows::example::red, pagerows::example::plain, pagerows::example::multi, "Step", "– 8"},
    {5, "Nine", pagerows::example::text, 10, 70, 10, 15, 10, pagerows::example::blue, pagerows::example::bold, pagerows::example::multi, "", " 9 "},
    {6, "Bar", pagerows::example::line, 10, 90, 13, 0, 0, pagerows::example::red, pagerows::example::plain, pagerows::example::none, "", ""},
};

// A page with behaviour of its own: it logs the pointer over its two texts.
class HoverPage : public TutorialPage {
    Q_OBJECT
public:
    using TutorialPage::TutorialPage;
    // Each handler appends one entry in call order, so a test can compare the whole sequence of
    // enters, exits and presses.
    QStringList log;
    void Left_MouseEnter() { log << "enter Left"; }
    void Left_MouseExit() { log << "exit Left"; }
    void Right_MouseEnter() { log << "enter Right"; }
    void Right_MouseExit() { log << "exit Right"; }
    // Records the coordinates as passed. The pointer test expects them relative to the text's own
    // box: a press at (30,18) on Left, whose box starts at (10,10), logs "down Left 20,8".
    bool Right_MouseDown(int x, int y) { log << QStringLiteral("down Right %1,%2").arg(x).arg(y); return false; }
    bool Left_MouseDown(int x, int y) { log << QStringLiteral("down Left %1,%2").arg(x).arg(y); return false; }

protected:
    // The base class binds first, so the page keeps its ordinary bindings. Then each of the six
    // handlers is registered through PLB_BIND.
    void bindEvents(Bindings& b) override
    {
        TutorialPage::bindEvents(b);
        PLB_BIND(b, Left_MouseEnter);
        PLB_BIND(b, Left_MouseExit);
        PLB_BIND(b, Right_MouseEnter);
        PLB_BIND(b, Right_MouseExit);
        PLB_BIND(b, Right_MouseDown);
        PLB_BIND(b, Left_MouseDown);
    }
};

// Builds a page named HelpWindow1 whose content comes from FixtureRows instead of the real page,
// shown by a HoverPage. It is registered under "Fixture", and the cast relies on
// shownBy<HoverPage> making that type.
HoverPage& openFixture()
{
    PageDefinition d;
    d.name = QStringLiteral("HelpWindow1");
    // The rows are converted when the page builds its controls, not when the definition is made.
    d.controls([] { return pagerows::example::controls(FixtureRows); }).shownBy<HoverPage>();
    auto& w = static_cast<HoverPage&>(WindowRegistry::instance(QStringLiteral("Fixture"), [d] { return d.make(d); }));
    w.show();
    return w;
}

} // namespace

class PagesTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void everyPageOpensWithItsFrame();
    void browsingButtons();
    void keysWhileBrowsingAndDuringPractice_data();
    void keysWhileBrowsingAndDuringPractice();
    void nextAndBackRebuildThePages();
    void helpButtonOpensThePageAndRecordsHelp_data();
    void helpButtonOpensThePageAndRecordsHelp();
    void openHandlerFillsAText();
    void firstPagesInBothStates_data();
    void firstPagesInBothStates();
    void decimalAnswerFollowsTheLocale_data();
    void decimalAnswerFollowsTheLocale();

    void pointerFindsTheTextWhoseBoxHoldsIt_data();
    void pointerFindsTheTextWhoseBoxHoldsIt();
    void textOverAnotherIsNotClipped();
    void trailingBlanksNeverWrap();
    void rowsBecomeControls();

private:
    plbtest::TestContext t;
};

// Each test starts from a reset context with a decimal point locale. The locale test changes the
// default and restores it itself.
void PagesTest::init()
{
    t.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void PagesTest::everyPageOpensWithItsFrame()
{
    // A page table with a row left out or doubled says so when it is converted.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("page row")));
    // The loop covers every page in allPageNames. Each page is shown, checked and closed before
    // the next one, so only one page is open at a time.
    for (const QString& name : allPageNames()) {
        TutorialPage* p = showPage(name, plbtest::tutorialOptionsNow());
        QVERIFY2(p, qPrintable(name));
        QCOMPARE(p->objectName(), name);
        QCOMPARE(openPage(name), p);
        QVERIFY(p->isVisible());
        QCOMPARE(p->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(p->windowFlags() & Qt::WindowCloseButtonHint));
        // The content area must match the frame size given in the page's definition.
        QCOMPARE(p->content()->size(), p->definition().frame.size);
        // Pages named iHelpWin are the inequality pages, and their title differs. Pages that are
        // neither kind keep whatever title they have, and it is not checked.
        const bool inequality = name.startsWith(QLatin1String("iHelpWin"));
        if (name.startsWith(QLatin1String("HelpWindow")) || inequality)
            QCOMPARE(p->windowTitle(), inequality ? QStringLiteral("Inequalities") : QStringLiteral("Pellumbrastine"));
        QVERIFY(p->CButton.visible());
        // Close acts as the cancel button on every page except the Revision pages.
        QCOMPARE(p->CButton.isCancel(), !name.startsWith(QLatin1String("Revision")));
        // No control of the content lies under a button of the frame (the revision pages put
        // their hover prompt on the row of buttons, left of them).
        QList<QRect> buttons;
        // Only the buttons a page actually has are collected. The last page, for example, has no
        // NextButton.
        for (const char* b : {"BackButton", "CButton", "NextButton"})
            if (const BuiltControls::Entry* e = p->controls().find(QString::fromLatin1(b)))
                buttons << e->widget->geometry();
        // Push buttons and rectangles are left out. Every other control's design box must stay
        // clear of each frame button.
        for (const BuiltControls::Entry& e : p->controls().entries())
            if (e.spec.kind != ControlKind::PushButton && e.spec.kind != ControlKind::Rectangle)
                for (const QRect& b : buttons)
                    QVERIFY2(!e.spec.box.intersects(b), qPrintable(name + "." + e.spec.name));
        // Closing with CButton must remove the page, or the next page in the loop would open
        // beside it.
        p->CButton.press();
        QVERIFY(!isOpen(name));
    }
}

void PagesTest::browsingButtons()
{
    Window1& w = instance<Window1>();
    w.RadioButton0.setValue(true);
    w.PopupMenu1.setListIndex(1);   // Easy without fractions: the chain ends on page 1
    TutorialPage* p = showPage(QStringLiteral("HelpWindow1"), plbtest::tutorialOptionsNow());
    QVERIFY(p->BackButton.visible());
    // With the chain ending on page 1, Back stays but Next is hidden, and Close is not the default
    // while browsing.
    QVERIFY(!p->NextButton.visible());
    QVERIFY(!p->CButton.isDefault());
    p->CButton.press();

    // N set to 1 means a question has been made. Page 1 then shows neither Back nor Next, and
    // Close becomes the default.
    t.m1().N = 1;
    p = showPage(QStringLiteral("HelpWindow1"), plbtest::tutorialOptionsNow());
    QVERIFY(!p->BackButton.visible() && !p->NextButton.visible());
    QVERIFY(p->CButton.isDefault());

    // The last page has no Next at all.
    t.m1().N = 0;
    p = showPage(QStringLiteral("HelpWindow16"), plbtest::tutorialOptionsNow());
    QVERIFY(p->BackButton.visible());
    // Next is absent on the last page, not just hidden.
    QVERIFY(!p->NextButton.exists());
    // No button takes the keyboard focus.
    QCOMPARE(p->BackButton.button()->focusPolicy(), Qt::NoFocus);
    QVERIFY(!p->focusWidget() || !qobject_cast<QPushButton*>(p->focusWidget()));
}

// N 0 is browsing and N 4 is practice. Return closes only in practice, where Close is the default
// button.
void PagesTest::keysWhileBrowsingAndDuringPractice_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("browsing, Escape") << 0 << int(Qt::Key_Escape) << true;
    QTest::newRow("browsing, Return") << 0 << int(Qt::Key_Return) << false;
    QTest::newRow("practice, Escape") << 4 << int(Qt::Key_Escape) << true;
    QTest::newRow("practice, Return") << 4 << int(Qt::Key_Return) << true;
    QTest::newRow("practice, Enter") << 4 << int(Qt::Key_Enter) << true;
}

void PagesTest::keysWhileBrowsingAndDuringPractice()
{
    QFETCH(int, N);
    QFETCH(int, key);
    QFETCH(bool, closes);
    t.m1().N = N;
    TutorialPage* p = showPage(QStringLiteral("HelpWindow3"), plbtest::tutorialOptionsNow());
    // The key goes to the page itself, whatever widget has the focus.
    press(p, key);
    QCOMPARE(isOpen(QStringLiteral("HelpWindow3")), !closes);
    // Nothing else opens.
    QVERIFY(!isOpen(QStringLiteral("HelpWindow2")) && !isOpen(QStringLiteral("HelpWindow4")));
}

void PagesTest::nextAndBackRebuildThePages()
{
    TutorialPage* p = showPage(QStringLiteral("HelpWindow1"), plbtest::tutorialOptionsNow());
    QVERIFY(p->NextButton.visible());
    // Next closes page 1 before page 2 opens.
    p->NextButton.press();
    QVERIFY(!isOpen(QStringLiteral("HelpWindow1")));
    TutorialPage* two = openPage(QStringLiteral("HelpWindow2"));
    QVERIFY(two && two->BackButton.visible());

    // The options change between visits (as after closing the tutorial): page 1 decides anew.
    Window1& w = instance<Window1>();
    w.RadioButton0.setValue(true);
    w.PopupMenu1.setListIndex(1);
    // The new options are handed to page 2, so the page 1 that Back builds sees Easy without
    // fractions and hides Next.
    two->setOptions(plbtest::tutorialOptionsNow());
    two->BackButton.press();
    QVERIFY(!isOpen(QStringLiteral("HelpWindow2")));
    p = openPage(QStringLiteral("HelpWindow1"));
    QVERIFY(p && !p->NextButton.visible());

    // Back from page 1 leaves the worked-example pages for the last revision page.
    p->BackButton.press();
    QVERIFY(isOpen(QStringLiteral("Revision3")));
}

// N 0 takes the Teach Me path and N 7 the Help Me path, where w is the help code. Code 45 with
// inequalities still opens HelpWindow4a, and an unknown code such as 100 falls back to
// HelpWindow1.
void PagesTest::helpButtonOpensThePageAndRecordsHelp_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("w");
    QTest::addColumn<bool>("inequalities");
    QTest::addColumn<QString>("page");
    QTest::newRow("Teach Me") << 0 << 0 << false << "Revision";
    QTest::newRow("Teach Me, inequalities") << 0 << 0 << true << "Revision101";
    QTest::newRow("Help Me, code 55") << 7 << 55 << true << "iHelpWin5a";
    QTest::newRow("Help Me, code 97") << 7 << 97 << false << "HelpWindow9b";
    QTest::newRow("Help Me, code 45 with inequalities") << 7 << 45 << true << "HelpWindow4a";
    QTest::newRow("Help Me, unknown code") << 7 << 100 << true << "HelpWindow1";
}

void PagesTest::helpButtonOpensThePageAndRecordsHelp()
{
    QFETCH(int, N);
    QFETCH(int, w);
    QFETCH(bool, inequalities);
    QFETCH(QString, page);
    Window1& win = instance<Window1>();
    // Index 1 in the practice window's PopupMenu2 selects inequalities.
    win.PopupMenu2.setListIndex(inequalities ? 1 : 0);
    t.m1().N = N;
    t.m1().w = w;
    // Helpmarks starts at 3 so that a reset shows up. Teach Me clears it to 0, and Help Me keeps 3
    // and sets HelpUse to 1.
    t.m1().Helpmarks = 3;
    win.HelpButton_Action();
    QVERIFY(isOpen(page));
    // Counts every page that is open, which must come to exactly one.
    int openPages = 0;
    for (const QString& name : allPageNames())
        openPages += isOpen(name);
    QCOMPARE(openPages, 1);
    QCOMPARE(t.m1().HelpUse, N == 0 ? 0 : 1);
    QCOMPARE(t.m1().Helpmarks, N == 0 ? 0 : 3);
    // A help page opened during practice makes Close the default button. Revision pages are left
    // out of this check.
    if (N != 0 && !page.startsWith(QLatin1String("Revision")))
        QVERIFY(openPage(page)->CButton.isDefault());
}

void PagesTest::openHandlerFillsAText()
{
    PageDefinition d;
    d.name = QStringLiteral("HelpWindow4a");
    // The handler named Note_Open runs when the page is built. The design text "design" must
    // already be replaced by the time instance returns.
    d.controls([] { return std::vector<ControlSpec>{staticText("Note", 10, 10, 100, 16, "design")}; })
        .on(QStringLiteral("Note_Open"), [](TutorialPage& p) { p.text(QStringLiteral("Note")).setText(QStringLiteral("opened")); });
    // The page is built with new TutorialPage(d) directly, not through d.make.
    auto& w = static_cast<TutorialPage&>(WindowRegistry::instance(QStringLiteral("Fixture"), [d] { return new TutorialPage(d); }));
    QCOMPARE(w.text(QStringLiteral("Note")).text(), QStringLiteral("opened"));
}

void PagesTest::firstPagesInBothStates_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("N");
    // Seven pages, each shown in both states, give fourteen rows.
    for (const char* page : {"HelpWindow1", "HelpWindow2", "HelpWindow3", "HelpWindow4", "HelpWindow4a",
                             "HelpWindow5", "HelpWindow5a"})
        for (int N : {0, 1})
            QTest::addRow("%s, %s", page, N ? "a question made" : "browsing") << QString::fromLatin1(page) << N;
}

// Browsing with no level offers Back, Close and Next; once a question is made, Close alone.
void PagesTest::firstPagesInBothStates()
{
    QFETCH(QString, page);
    QFETCH(int, N);
    t.m1().N = N;
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    // More than 30 controls shows the worked examples were built, not just the frame.
    QVERIFY(p->controls().entries().size() > 30);   // the worked examples are there
    QCOMPARE(p->BackButton.visible(), N == 0);
    QCOMPARE(p->NextButton.visible(), N == 0);
    QVERIFY(p->CButton.visible());
    QCOMPARE(p->CButton.isDefault(), N != 0);
    // Nothing on the page but its buttons answers the mouse.
    const QWidget* under = p->content()->childAt(60, 60);
    QVERIFY(!under || qobject_cast<const QPushButton*>(under));
}

void PagesTest::decimalAnswerFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("answer");
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "a  =  10.5   (Answer)";
    QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << "a  =  10,5   (Answer)";
}

void PagesTest::decimalAnswerFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, answer);
    QLocale::setDefault(locale);
    instance<Window1>();   // sets the separator as it opens
    TutorialPage* p = showPage(QStringLiteral("HelpWindow4a"), plbtest::tutorialOptionsNow());
    // StaticText21 on HelpWindow4a carries the decimal answer, so its separator follows the
    // locale.
    QCOMPARE(p->text(QStringLiteral("StaticText21")).text(), answer);
    // Again after leaving the page and coming back.
    p->NextButton.press();
    openPage(QStringLiteral("HelpWindow5"))->BackButton.press();
    QCOMPARE(openPage(QStringLiteral("HelpWindow4a"))->text(QStringLiteral("StaticText21")).text(), answer);
    // StaticText43 has no decimal, so it reads the same in both locales.
    QCOMPARE(openPage(QStringLiteral("HelpWindow4a"))->text(QStringLiteral("StaticText43")).text(), QStringLiteral("a  =  – 8    (Answer)"));
    // Restores the point locale so later tests in this run see the default again.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

// The Left box spans x 10 to 49 and the Right box spans x 50 to 89, both with y 10 to 25. The
// boxes, not how far each widget reaches, decide which text is hit. A point at y 28 lies below
// both.
void PagesTest::pointerFindsTheTextWhoseBoxHoldsIt_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("found");
    QTest::newRow("inside Left") << QPoint(30, 18) << "Left";
    QTest::newRow("last pixel of Left") << QPoint(49, 18) << "Left";
    QTest::newRow("first pixel of Right") << QPoint(50, 18) << "Right";
    QTest::newRow("Left's overhang is Right's box") << QPoint(53, 18) << "Right";
    QTest::newRow("Right's overhang left of its box") << QPoint(46, 18) << "Left";
    QTest::newRow("below both boxes") << QPoint(30, 28) << "";
}

// The pointer moving and clicking as a pupil's would, through the window.
void PagesTest::pointerFindsTheTextWhoseBoxHoldsIt()
{
    QFETCH(QPoint, at);
    QFETCH(QString, found);
    HoverPage& p = openFixture();
    // Waits until the window is exposed so that the mouse events reach it.
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QWindow* window = p.windowHandle();
    const QPoint inWindow = p.content()->mapTo(&p, at);
    // Parks the pointer at (300,300), away from all the texts, and clears the log afterwards so
    // only the move under test is recorded.
    QTest::mouseMove(window, p.content()->mapTo(&p, QPoint(300, 300)));
    p.log.clear();
    QTest::mouseMove(window, inWindow);
    // Clicks where the pointer already is, so no further enter or exit is expected.
    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow);
    if (found.isEmpty()) {
        QCOMPARE(p.log, QStringList());
        return;
    }
    // Turns the point into the text's own coordinates. (53,18) in Right gives (3,8), so the log
    // must read "down Right 3,8".
    const QPoint local = at - (found == QLatin1String("Left") ? QPoint(10, 10) : QPoint(50, 10));
    // Exactly two entries: entering the found text and the press on it. An enter or exit on the
    // neighbouring text would fail.
    QCOMPARE(p.log, (QStringList{"enter " + found, QStringLiteral("down %1 %2,%3").arg(found).arg(local.x()).arg(local.y())}));
}

void PagesTest::textOverAnotherIsNotClipped()
{
    HoverPage& p = openFixture();
    QWidget* term = p.text(QStringLiteral("Term")).widget();
    QWidget* step = p.text(QStringLiteral("Step")).widget();
    // Term names Step as its parent in the rows, but its widget still hangs directly on the
    // content area.
    QCOMPARE(term->parentWidget(), p.content());
    // Drawn above its line, and placed in window coordinates.
    QVERIFY(p.content()->children().indexOf(term) > p.content()->children().indexOf(step));
    // The design box keeps the row's window coordinates (52,40), not coordinates measured from
    // Step's origin at (10,40).
    QCOMPARE(qobject_cast<TextLabel*>(term)->designBox(), QRect(52, 40, 20, 11));
}

void PagesTest::trailingBlanksNeverWrap()
{
    HoverPage& p = openFixture();
    // Nine is multiline with a box only 10 wide, yet " 9 " must stay one line, blanks included.
    const auto lines = p.text(QStringLiteral("Nine")).label()->layoutLines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].text, QStringLiteral(" 9 "));
    // A trailing carriage return opens a last line that shows nothing and moves nothing.
    TextLabel probe(QRect(0, 0, 178, 17), nullptr);
    probe.setMultiline(true);
    probe.setText(QStringLiteral("Solve  3x + 8 = 14\r"));
    const auto two = probe.layoutLines();
    QCOMPARE(two.size(), 2);
    QCOMPARE(two[1].text, QString());
    // The empty second line leaves the first line's baseline at the ascent for size 12, so it
    // moves nothing.
    QCOMPARE(two[0].baseline, designAscent(12));
}

void PagesTest::rowsBecomeControls()
{
    // Each row becomes one spec, in the same order, so specs[3] is the Term row.
    const std::vector<ControlSpec> specs = pagerows::example::controls(FixtureRows);
    QCOMPARE(specs.size(), std::size(FixtureRows));
    const ControlSpec& term = specs[3];
    QCOMPARE(term.text, QStringLiteral("– 8"));
    QCOMPARE(term.parent, QStringLiteral("Step"));
    QCOMPARE(term.font.family, QStringLiteral("Helvetica"));
    // The red colour code of a row becomes this RGB value, both for text and for lines.
    QCOMPARE(term.textColor, QColor(0xEF, 0x1F, 0x1D));
    QVERIFY(specs[4].font.bold && specs[4].multiline && specs[4].font.size == 10);
    QVERIFY(!specs[0].multiline);
    const ControlSpec& bar = specs[5];
    QCOMPARE(bar.kind, ControlKind::Line);
    QCOMPARE(bar.from, QPoint(10, 90));
    // A line row runs from (x, y) to (x + width, y): 10 + 13 gives 23, and a height of 0 keeps the
    // line level.
    QCOMPARE(bar.to, QPoint(23, 90));
    QCOMPARE(bar.borderColor, QColor(0xEF, 0x1F, 0x1D));
}

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT classes are declared in this file.
QTEST_MAIN(PagesTest)
#include "test_pages.moc"
