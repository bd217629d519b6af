// How a page's rows become its controls, and how the page window shows them: texts whose
// widgets overlap, a text laid over another, trailing blanks, open handlers, and the pointer
// finding the text whose box holds it. Small fixture pages, built from a few rows of each format.

#include <QtTest>

#include "platform/widgets.h"
#include "testcontext.h"
#include "pages/pagerows.h"
#include "pages/tutorialpage.h"

using namespace plb;

namespace {

// Two texts side by side whose widgets overlap (each reaches beyond its box), a third lying over
// a line of text, and a denominator with blanks around it.
constexpr pagerows::design::Row FixtureRows[] = {
    {1, "Left", pagerows::design::text, 10, 10, 40, 16, 12, pagerows::design::black, pagerows::design::One, "", "left"},
    {2, "Right", pagerows::design::text, 50, 10, 40, 16, 12, pagerows::design::red, pagerows::design::One, "", "right"},
    {3, "Step", pagerows::design::text, 10, 40, 169, 18, 12, pagerows::design::black, pagerows::design::plain, "", "3x + 8          =  14"},
    {4, "Term", pagerows::design::text, 52, 40, 20, 11, 12, pagerows::design::red, pagerows::design::plain, "Step", "– 8"},
    {5, "Nine", pagerows::design::text, 10, 70, 10, 15, 10, pagerows::design::blue, pagerows::design::B, "", " 9 "},
    {6, "Bar", pagerows::design::line, 10, 90, 13, 0, 0, pagerows::design::red, pagerows::design::plain, "", ""},
};

// A page with behaviour of its own: it logs the pointer over its two texts.
class HoverPage : public TutorialPage {
    Q_OBJECT
public:
    using TutorialPage::TutorialPage;
    // Each slot appends one line here. pointerFindsTheTextWhoseBoxHoldsIt compares the whole list,
    // so the wording and order of entries are part of the test.
    QStringList log;

public slots:
    // Only Left and Right carry handlers; the other fixture texts log nothing.
    void Left_MouseEnter() { log << "enter Left"; }
    void Left_MouseExit() { log << "exit Left"; }
    void Right_MouseEnter() { log << "enter Right"; }
    void Right_MouseExit() { log << "exit Right"; }
    // x and y arrive relative to the text's own box, as the expected log in
    // pointerFindsTheTextWhoseBoxHoldsIt computes.
    bool Right_MouseDown(int x, int y) { log << QStringLiteral("down Right %1,%2").arg(x).arg(y); return false; }
    bool Left_MouseDown(int x, int y) { log << QStringLiteral("down Left %1,%2").arg(x).arg(y); return false; }

};

// Builds the fixture page and shows it, returning the window the registry holds under the key
// Fixture.
HoverPage& openFixture()
{
    PageDefinition d;
    d.name = QStringLiteral("HelpWindow1");
    // shownBy<HoverPage> is what lets the static_cast below treat the window as a HoverPage.
    d.controls([] { return pagerows::design::controls(FixtureRows); }).shownBy<HoverPage>();
    auto& w = static_cast<HoverPage&>(WindowRegistry::instance(QStringLiteral("Fixture"), [d] { return d.make(d); }));
    w.show();
    return w;
}

// A few rows of each table format.
namespace ro = pagerows::worked;
namespace lo = pagerows::design;
// Worked rows carry no font or colour columns. The role alone (problem, working, opMark and so on)
// decides them, as workedAndDesignRowsBecomeControls checks.
constexpr ro::Row WorkedRows[] = {
    {1, "Problem", ro::problem, 18, 33, 139, 17, "", "Solve  3x – 8 < –2\r"},
    {2, "Work", ro::working, 34, 53, 169, 18, "", "3x – 8        <  –2"},
    {3, "Mark", ro::opMark, 71, 53, 21, 11, "Work", "+ 8"},
    {4, "Bar", ro::bar, 74, 81, 13, 0, "", ""},
    {5, "Note", ro::note, 150, 49, 115, 20, "", "[Add 8 to each side.]\r"},
    {6, "Brackets", ro::noteWrap, 232, 47, 270, 28, "", "[first;  \r   second.]\r"},
    {7, "Reversed", ro::reversal, 194, 234, 234, 21, "", "[Note when the inequality sign was reversed.]\r"},
    {8, "Separator", ro::separator, 10, 121, 500, 0, "", ""},
};
// Design rows spell out size, colour and a look made of flags combined with |, such as B | U | C
// for a bold, underlined, centred text.
constexpr lo::Row DesignRows[] = {
    {1, "Label", lo::text, 99, 4, 72, 16, 12, lo::blue, lo::Sys, "", "Method 1"},
    {2, "Top", lo::text, 77, 51, 10, 15, 10, lo::blue, lo::B | lo::U | lo::C, "", "4"},
    {3, "Whole", lo::text, 126, 55, 19, 17, 12, lo::blue, lo::B | lo::R, "Top", "–4"},
    {4, "Times", lo::text, 36, 79, 25, 15, 10, lo::orange, lo::R, "", "15x"},
    {5, "Why", lo::text, 220, 82, 292, 20, 10, lo::blue, lo::One, "", "[Why.]\r"},
    {6, "Note", lo::text, 10, 308, 260, 42, 12, lo::navy, lo::plain, "", "Note:"},
    {7, "Warn", lo::text, 235, 169, 234, 21, 11, lo::brightRed, lo::One, "", "[Note.]\r"},
    {8, "Rule", lo::line, 5, 137, 510, 0, 0, lo::red, lo::plain, "", ""},
};

} // namespace

class PageRowsTest : public QObject {
    Q_OBJECT
private slots:
    // Resets the shared context before each test, so each test starts from the context's reset
    // state.
    void init() { t.reset(); }

    void openHandlerFillsAText();
    void pointerFindsTheTextWhoseBoxHoldsIt_data();
    void pointerFindsTheTextWhoseBoxHoldsIt();
    void textOverAnotherIsNotClipped();
    void trailingBlanksNeverWrap();
    void rowsBecomeControls();
    void workedAndDesignRowsBecomeControls();

private:
    plbtest::TestContext t;
};

void PageRowsTest::openHandlerFillsAText()
{
    PageDefinition d;
    d.name = QStringLiteral("HelpWindow4a");
    // The handler is registered under the control name and event, Note_Open, and fills the text
    // while the page is built.
    d.controls([] { return std::vector<ControlSpec>{staticText("Note", 10, 10, 100, 16, "design")}; })
        .on(QStringLiteral("Note_Open"), [](TutorialPage& p) { p.text(QStringLiteral("Note")).setText(QStringLiteral("opened")); });
    auto& w = static_cast<TutorialPage&>(WindowRegistry::instance(QStringLiteral("Fixture"), [d] { return new TutorialPage(d); }));
    // The text is read straight after instance returns and without show, so the handler has
    // already run by the time the window exists.
    QCOMPARE(w.text(QStringLiteral("Note")).text(), QStringLiteral("opened"));
}

void PageRowsTest::pointerFindsTheTextWhoseBoxHoldsIt_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("found");
    // Points are in content coordinates. Left's box spans x 10 to 49 and Right's x 50 to 89, both
    // y 10 to 25.
    QTest::newRow("inside Left") << QPoint(30, 18) << "Left";
    QTest::newRow("last pixel of Left") << QPoint(49, 18) << "Left";
    QTest::newRow("first pixel of Right") << QPoint(50, 18) << "Right";
    // The widgets overlap but the boxes do not, so x 53 belongs to Right and x 46 to Left.
    QTest::newRow("Left's overhang is Right's box") << QPoint(53, 18) << "Right";
    QTest::newRow("Right's overhang left of its box") << QPoint(46, 18) << "Left";
    // y 28 lies below both boxes, whose bottom edge is at 25.
    QTest::newRow("below both boxes") << QPoint(30, 28) << "";
}

// The pointer moving and clicking as a pupil's would, through the window.
void PageRowsTest::pointerFindsTheTextWhoseBoxHoldsIt()
{
    QFETCH(QPoint, at);
    QFETCH(QString, found);
    HoverPage& p = openFixture();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QWindow* window = p.windowHandle();
    // Design points are mapped through content to the window, since the QTest events go to the
    // QWindow.
    const QPoint inWindow = p.content()->mapTo(&p, at);
    // Parking the pointer at (300, 300) and clearing the log first makes the next move a fresh
    // enter, whatever an earlier move left behind.
    QTest::mouseMove(window, p.content()->mapTo(&p, QPoint(300, 300)));
    p.log.clear();
    QTest::mouseMove(window, inWindow);
    // The click stays at the same point, so no exit is expected between enter and down.
    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow);
    if (found.isEmpty()) {
        QCOMPARE(p.log, QStringList());
        return;
    }
    // Subtracts the box origin: (53, 18) on Right gives "down Right 3,8".
    const QPoint local = at - (found == QLatin1String("Left") ? QPoint(10, 10) : QPoint(50, 10));
    QCOMPARE(p.log, (QStringList{"enter " + found, QStringLiteral("down %1 %2,%3").arg(found).arg(local.x()).arg(local.y())}));
}

void PageRowsTest::textOverAnotherIsNotClipped()
{
    HoverPage& p = openFixture();
    QWidget* term = p.text(QStringLiteral("Term")).widget();
    QWidget* step = p.text(QStringLiteral("Step")).widget();
    // Term names Step as its parent row, yet its widget belongs to content directly.
    QCOMPARE(term->parentWidget(), p.content());
    // Drawn above its line, and placed in window coordinates.
    QVERIFY(p.content()->children().indexOf(term) > p.content()->children().indexOf(step));
    // The design box is the row's own numbers, not offset by Step's origin of (10, 40).
    QCOMPARE(qobject_cast<TextLabel*>(term)->designBox(), QRect(52, 40, 20, 11));
}

void PageRowsTest::trailingBlanksNeverWrap()
{
    HoverPage& p = openFixture();
    // Nine is bold, and so multiline, in a box only 10 wide, yet its blanks stay on one line.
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
    QCOMPARE(two[0].baseline, designAscent(12));
}

void PageRowsTest::rowsBecomeControls()
{
    const std::vector<ControlSpec> specs = pagerows::design::controls(FixtureRows);
    // There is one spec per row, in row order, so specs[3] is Term and specs[5] is Bar.
    QCOMPARE(specs.size(), std::size(FixtureRows));
    const ControlSpec& term = specs[3];
    QCOMPARE(term.text, QStringLiteral("– 8"));
    QCOMPARE(term.parent, QStringLiteral("Step"));
    // Helvetica comes from the format, since the row has no family column.
    QCOMPARE(term.font.family, QStringLiteral("Helvetica"));
    QCOMPARE(term.textColor, QColor(0xEF, 0x1F, 0x1D));
    // The B look sets bold and multiline together, while One on Left leaves multiline off.
    QVERIFY(specs[4].font.bold && specs[4].multiline && specs[4].font.size == 10);
    QVERIFY(!specs[0].multiline);
    const ControlSpec& bar = specs[5];
    QCOMPARE(bar.kind, ControlKind::Line);
    QCOMPARE(bar.from, QPoint(10, 90));
    // A line runs from its left and top to left plus width on the same y: 10 + 13 gives 23, and a
    // height of 0 keeps it flat.
    QCOMPARE(bar.to, QPoint(23, 90));
    QCOMPARE(bar.borderColor, QColor(0xEF, 0x1F, 0x1D));
}

// Each table format's legend becomes the font, colour, alignment and wrapping of its role or look.
void PageRowsTest::workedAndDesignRowsBecomeControls()
{
    const QColor red(0xEF, 0x1F, 0x1D), blue(0x18, 0x22, 0xCD);
    const std::vector<ControlSpec> r = ro::controls(WorkedRows);
    QCOMPARE(r.size(), std::size(WorkedRows));
    QCOMPARE(r[0].text, QStringLiteral("Solve  3x – 8 < –2\r"));   // problem lines end with a return
    QVERIFY(r[0].font.bold && r[0].font.size == 12 && r[0].textColor == blue && r[0].multiline);
    QCOMPARE(r[1].text, QStringLiteral("3x – 8        <  –2"));
    QVERIFY(!r[1].font.bold && r[1].textColor == QColor(Qt::black));
    QCOMPARE(r[2].parent, QStringLiteral("Work"));
    QCOMPARE(r[2].textColor, red);
    QCOMPARE(r[3].kind, ControlKind::Line);
    QCOMPARE(r[3].borderColor, red);
    // The bar ends at 74 + 13 = 87 on y 81.
    QCOMPARE(r[3].to, QPoint(87, 81));
    // Notes keep their return but stay single-line, unlike noteWrap at r[5].
    QVERIFY(!r[4].multiline && r[4].font.size == 10 && r[4].text.endsWith(QLatin1Char('\r')));
    QVERIFY(r[5].multiline);
    QVERIFY(!r[6].multiline && r[6].font.size == 11 && r[6].textColor == QColor(0xFF, 0, 0));
    QCOMPARE(r[7].borderColor, QColor(Qt::black));
    // Every text from a worked row uses Helvetica; lines are skipped because they carry no font to
    // check.
    for (const ControlSpec& s : r)
        if (s.kind == ControlKind::StaticText)
            QCOMPARE(s.font.family, QStringLiteral("Helvetica"));

    const std::vector<ControlSpec> l = lo::controls(DesignRows);
    // Sys picks the System family; other design texts, checked at l[4], stay Helvetica.
    QCOMPARE(l[0].font.family, QStringLiteral("System"));
    QVERIFY(l[1].font.bold && l[1].font.underline && l[1].align == Align::Centre && l[1].font.size == 10);
    // Only the flags given apply: R right-aligns without underline, and the parent column carries
    // over as it does for Term in the fixture.
    QVERIFY(l[2].align == Align::Right && !l[2].font.underline && l[2].parent == QLatin1String("Top"));
    QCOMPARE(l[3].textColor, QColor(0xF6, 0x3F, 0x1B));
    // One marks a single-line text, while plain leaves Note multiline.
    QVERIFY(!l[4].multiline && l[5].multiline);
    QCOMPARE(l[5].textColor, QColor(0x00, 0x40, 0x80));
    QCOMPARE(l[6].textColor, QColor(0xFF, 0, 0));
    QCOMPARE(l[7].kind, ControlKind::Line);
    QCOMPARE(l[7].borderColor, red);
    QCOMPARE(l[4].font.family, QStringLiteral("Helvetica"));
}

// Uses QTEST_MAIN rather than the appless form, since these tests create and show widgets.
QTEST_MAIN(PageRowsTest)
#include "test_pagerows.moc"
