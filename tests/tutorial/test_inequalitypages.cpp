// The inequality tutorial as a pupil meets it: every page opened while browsing and through
// "Help Me", moved along with Back and Next under the practice window's options, walked to its
// end, and read on screen: every text whole inside the page and none printed over another.

#include <QtTest>

#include "core/module1.h"
#include "platform/designfont.h"
#include "platform/widgets.h"
#include "windows/practice/window1.h"
#include "testcontext.h"
#include "pages/inequalities/pagerows_inequalities.h"
#include "pages/tutorialpage.h"
#include "shellwindows.h"

using namespace plb;

namespace {

// A page counts as open only while openPage can still find it by name. A closed page yields null,
// so every "closes its page" check below goes through this.
bool isOpen(const QString& name) { return openPage(name) != nullptr; }

// The practice window's options, by a short name as the tables below use them.
void chooseOptions(const QString& options)
{
    // The level prefixes are tested in order, and "no level" matches none of them. For that name
    // no radio button is set here, and whatever the context's reset left stands.
    Window1& w = instance<Window1>();
    w.PopupMenu2.setListIndex(1);   // inequalities
    if (options.startsWith(QLatin1String("Easy")))
        w.RadioButton0.setValue(true);
    else if (options.startsWith(QLatin1String("Average")))
        w.RadioButton1.setValue(true);
    else if (options.startsWith(QLatin1String("Challenging")))
        w.RadioButton2.setValue(true);
    // Only names ending in "without fractions" pick index 1. Every other name, including
    // "Challenging" and "no level", picks index 0.
    w.PopupMenu1.setListIndex(options.endsWith(QLatin1String("without fractions")) ? 1 : 0);
    // "types 2 and 3" needs its own test because it does not contain "type 2" or "type 3" as
    // substrings: the "s" sits between "type" and the digit. Without the second clause that row
    // would tick neither box.
    w.CheckBox2.setValue(options.contains(QLatin1String("type 2")) || options.contains(QLatin1String("types 2 and 3")));
    w.CheckBox3.setValue(options.contains(QLatin1String("type 3")) || options.contains(QLatin1String("types 2 and 3")));
    w.CheckBox4.setValue(options.contains(QLatin1String("type 4")));
    w.CheckBox5.setValue(options.contains(QLatin1String("type 5")));
}

// Where the ink of each word of a page's texts lies, in window coordinates.
struct Ink {
    // The objectName-like name of the built entry the word came from. Words sharing it are never
    // compared with each other.
    QString control;
    QString word;
    // The tight ink rectangle of the word, moved from the font's baseline origin into window
    // coordinates.
    QRectF box;
};

// Walks the page's built controls and keeps only text labels. It splits each laid-out line into
// runs of non-blank characters and records one Ink per run.
QList<Ink> inkOf(const TutorialPage& p)
{
    QList<Ink> inks;
    // The expression is static, so it is compiled once and then reused across every label and
    // every call.
    static const QRegularExpression word(QStringLiteral("\\S+"));
    for (const BuiltControls::Entry& e : p.controls().entries()) {
        const auto* label = qobject_cast<const TextLabel*>(e.widget);
        if (!label)
            continue;
        // Measurements use the design font of the label's own style, so each label's words are
        // measured in that label's size and weight.
        const QFontMetricsF fm(designFont(label->style()));
        for (const TextLabel::LaidLine& line : label->layoutLines()) {
            auto it = word.globalMatch(line.text);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                // The word's left edge is the control's left, plus the line's own offset, plus the
                // advance of everything before the match. For example, in "+ 8" the "8" begins at
                // index 2, so it sits two characters' advance to the right, blanks included; runs
                // of blanks therefore push marks along as they do on screen.
                const double x = e.spec.box.left() + line.x + fm.horizontalAdvance(line.text.left(m.capturedStart()));
                // tightBoundingRect is measured from the baseline, with y negative above it.
                // Translating by the box top plus the line's baseline puts the ink in window y.
                inks << Ink{e.spec.name, m.captured(),
                            fm.tightBoundingRect(m.captured()).translated(x, e.spec.box.top() + line.baseline)};
            }
        }
    }
    return inks;
}

// A few rows of each table format.
namespace ro = inequalityrows::roles;
namespace lo = inequalityrows::looks;
// One row for each role, in a fixed order. rowFormatsBecomeControls reads the resulting specs by
// index (r[0] to r[7]), so reordering these rows breaks those checks.
constexpr ro::Row RoleRows[] = {
    {1, "Problem", ro::problem, "Solve  3x – 8 < –2", 18, 33, 139, 17, ro::standard, ""},
    {2, "Work", ro::working, "3x – 8        <  –2", 34, 53, 169, 18, ro::standard, ""},
    {3, "Mark", ro::mark, "+ 8", 71, 53, 21, 11, ro::standard, "Work"},
    {4, "Bar", ro::bar, "", 74, 81, 13, 0, ro::standard, ""},
    {5, "Note", ro::note, "[Add 8 to each side.]", 150, 49, 115, 20, ro::standard, ""},
    {6, "Brackets", ro::note, "[first;  \r   second.]", 232, 47, 270, 28, ro::twoLines, ""},
    {7, "Reversed", ro::reversal, "[Note when the inequality sign was reversed.]", 194, 234, 234, 21, ro::standard, ""},
    {8, "Separator", ro::separator, "", 10, 121, 500, 0, ro::standard, ""},
};
// One row for each look, in the order l[0] to l[7] is checked below. Style flags combine with "|",
// so "Top" is bold, underlined and centred at once.
constexpr lo::Row LookRows[] = {
    {1, "Label", 99, 4, 72, 16, 12, lo::blue, lo::Sys, "", "Method 1"},
    {2, "Top", 77, 51, 10, 15, 10, lo::blue, lo::B | lo::U | lo::C, "", "4"},
    {3, "Whole", 126, 55, 19, 17, 12, lo::blue, lo::B | lo::R, "Top", "–4"},
    {4, "Times", 36, 79, 25, 15, 10, lo::orange, lo::R, "", "15x"},
    {5, "Why", 220, 82, 292, 20, 10, lo::blue, lo::One, "", "[Why.]\r"},
    {6, "Note", 10, 308, 260, 42, 12, lo::navy, 0, "", "Note:"},
    {7, "Warn", 235, 169, 234, 21, 11, lo::brightRed, lo::One, "", "[Note.]\r"},
    {8, "Rule", 5, 137, 510, 0, 0, lo::red, lo::Ln, "", ""},
};

// Every inequality page, with the form code for which "Help Me" opens it and the number of its
// texts and lines.
struct PageOfTheTutorial {
    // Object name of the page, as openPage and showPage look it up.
    const char* name;
    // The value put into the module's w before "Help Me" is pressed. Lettered pages use codes that
    // differ from their number, such as 65 for iHelpWin6a.
    int formCode;
    // The count of built entries that are not push buttons, that is, the page's texts and lines.
    int contentControls;
};
// Twenty pages in all. Each becomes one row of textsShowWholeAndApart and two rows of
// opensBrowsingAndThroughHelpMe, one browsing and one through "Help Me".
const PageOfTheTutorial Pages[] = {
    {"iHelpWin1", 1, 60},   {"iHelpWin2", 2, 40},   {"iHelpWin3", 3, 40},   {"iHelpWin4", 4, 50},
    {"iHelpWin5", 5, 38},   {"iHelpWin5a", 55, 48}, {"iHelpWin6", 6, 64},   {"iHelpWin6a", 65, 89},
    {"iHelpWin7", 7, 90},   {"iHelpWin7a", 75, 81}, {"iHelpWin8", 8, 54},   {"iHelpWin9", 9, 54},
    {"iHelpWin9a", 95, 68}, {"iHelpWin9b", 97, 62}, {"iHelpWin10", 10, 96}, {"iHelpWin11", 11, 80},
    {"iHelpWin13", 13, 43}, {"iHelpWin14", 14, 44}, {"iHelpWin15", 15, 47}, {"iHelpWin16", 16, 47},
};

} // namespace

// Each slot ending in "_data" feeds the slot of the same name, which QtTest runs once per row.
// init runs before every one of those runs.
class InequalityPagesTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void opensBrowsingAndThroughHelpMe_data();
    void opensBrowsingAndThroughHelpMe();
    void backAndNextFollowTheOptions_data();
    void backAndNextFollowTheOptions();
    void browsingFirstThenHelpMeShowsCloseAlone();
    void nextWalksToTheEndOfTheChosenChain_data();
    void nextWalksToTheEndOfTheChosenChain();
    void keyInHintsFollowTheSeparator_data();
    void keyInHintsFollowTheSeparator();
    void textsShowWholeAndApart_data();
    void textsShowWholeAndApart();
    void correctedNotesAreShown_data();
    void correctedNotesAreShown();
    void rowFormatsBecomeControls();

private:
    // The shared test context. It is reset in init, so module values such as N and w set by one
    // row never carry into the next.
    plbtest::TestContext t;
};

void InequalityPagesTest::init()
{
    t.reset();
    // Every run starts from a point separator. keyInHintsFollowTheSeparator switches the default
    // to a comma locale, and this reset restores the point even if that test stops early on a
    // failed comparison.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void InequalityPagesTest::opensBrowsingAndThroughHelpMe_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("formCode");
    QTest::addColumn<int>("contentControls");
    // Pages iHelpWin1 and iHelpWin2 expect a background one step lower in the red and green
    // channels than every other page.
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("browsing");
    for (const PageOfTheTutorial& p : Pages)
        for (bool browsing : {true, false})
            QTest::addRow("%s, %s", p.name, browsing ? "browsing" : "Help Me")
                << QString::fromLatin1(p.name) << p.formCode << p.contentControls
                << (QByteArray(p.name) == "iHelpWin1" || QByteArray(p.name) == "iHelpWin2" ? QColor(0xF2, 0xF2, 0x85)
                                                                                          : QColor(0xF3, 0xF3, 0x85))
                << browsing;
}

// Browsing with no level: Back, Close and Next (the last page has no Next), none of them the
// default. "Help Me" for the page's form code: Close alone, the default, so Return closes it.
void InequalityPagesTest::opensBrowsingAndThroughHelpMe()
{
    QFETCH(QString, page);
    QFETCH(int, formCode);
    QFETCH(int, contentControls);
    QFETCH(QColor, background);
    QFETCH(bool, browsing);
    // The inequalities entry is chosen on both paths, before either the page is shown or "Help Me"
    // is pressed.
    Window1& w = instance<Window1>();
    w.PopupMenu2.setListIndex(1);
    TutorialPage* p = nullptr;
    if (browsing) {
        p = showPage(page, plbtest::tutorialOptionsNow());
    } else {
        // Under "Help Me" the module is put mid-practice with the page's form code.
        // HelpButton_Action then opens whichever page answers that code, and the test looks it up
        // by the expected name.
        t.m1().N = 3;
        t.m1().w = formCode;
        w.HelpButton_Action();
        p = openPage(page);
    }
    QVERIFY(p);
    const auto& entries = p->controls().entries();
    // Back, Close and Next are push buttons and are left out, so the count matches contentControls
    // whatever buttons the page offers.
    QCOMPARE(std::count_if(entries.begin(), entries.end(),
                           [](const BuiltControls::Entry& e) { return e.spec.kind != ControlKind::PushButton; }),
             qsizetype(contentControls));
    // The pixel at (515, 2) is sampled from a grab of the content area only, so the window frame
    // does not colour it.
    QCOMPARE(p->content()->grab().toImage().pixelColor(515, 2), background);
    QCOMPARE(p->windowTitle(), QStringLiteral("Inequalities"));
    QCOMPARE(p->BackButton.visible(), browsing);
    // On iHelpWin16 Next does not exist at all. On every other page it exists but is hidden under
    // "Help Me", which is why visibility and existence are checked separately.
    QCOMPARE(p->NextButton.visible(), browsing && page != QLatin1String("iHelpWin16"));
    QCOMPARE(p->NextButton.exists(), page != QLatin1String("iHelpWin16"));
    QVERIFY(p->CButton.visible() && p->CButton.isCancel());
    QCOMPARE(p->CButton.isDefault(), !browsing);

    // Return is sent straight to the page. Only a default button reacts, so under "Help Me" the
    // page closes and while browsing it stays open.
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(p, &ret);
    QCOMPARE(isOpen(page), browsing);
    // Neither opening the page nor pressing Return may leave any second page open.
    for (const QString& other : allPageNames())
        if (other != page)
            QVERIFY2(!isOpen(other), qPrintable(other));
}

void InequalityPagesTest::backAndNextFollowTheOptions_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    // A named target means the button must be visible and, when pressed, must leave only that page
    // open.
    QTest::addColumn<QString>("shows");   // "-": the button is hidden

    QTest::newRow("page 1 Back leaves for the revision page") << "no level" << "iHelpWin1" << "Back" << "Revision102";
    QTest::newRow("page 1, no level") << "no level" << "iHelpWin1" << "Next" << "iHelpWin2";
    // Easy without fractions hides Next on page 1. This matches the walk for those options, which
    // ends on iHelpWin1.
    QTest::newRow("page 1, Easy without fractions") << "Easy without fractions" << "iHelpWin1" << "Next" << "-";
    QTest::newRow("page 1, Easy with fractions") << "Easy with fractions" << "iHelpWin1" << "Next" << "iHelpWin13";
    QTest::newRow("page 1, Average without fractions") << "Average without fractions" << "iHelpWin1" << "Next" << "iHelpWin2";
    QTest::newRow("page 4, Average without fractions") << "Average without fractions" << "iHelpWin4" << "Next" << "-";
    QTest::newRow("page 4, Average with fractions") << "Average with fractions" << "iHelpWin4" << "Next" << "iHelpWin13";
    QTest::newRow("page 4 has no 4a after it") << "Challenging" << "iHelpWin4" << "Next" << "iHelpWin5";
    QTest::newRow("page 5 has no 4a before it") << "no level" << "iHelpWin5" << "Back" << "iHelpWin4";
    QTest::newRow("page 5a, no level") << "no level" << "iHelpWin5a" << "Next" << "iHelpWin6";
    // With types 2 and 3 both ticked, Next on page 5a is hidden, so that walk ends on iHelpWin5a.
    QTest::newRow("page 5a, types 2 and 3") << "Challenging, types 2 and 3" << "iHelpWin5a" << "Next" << "-";
    QTest::newRow("page 5a, type 2") << "Challenging, type 2" << "iHelpWin5a" << "Next" << "iHelpWin6a";
    QTest::newRow("page 5a, type 3") << "Challenging, type 3" << "iHelpWin5a" << "Next" << "iHelpWin6";
    QTest::newRow("page 6, no level, Back") << "no level" << "iHelpWin6" << "Back" << "iHelpWin5a";
    QTest::newRow("page 6, no level, Next") << "no level" << "iHelpWin6" << "Next" << "iHelpWin6a";
    QTest::newRow("page 6, type 3, Back") << "Challenging, type 3" << "iHelpWin6" << "Back" << "iHelpWin5a";
    // Type 3 alone ends the chain at page 6, and type 5 alone (next rows) starts it there, so each
    // hides one of page 6's buttons.
    QTest::newRow("page 6, type 3, Next") << "Challenging, type 3" << "iHelpWin6" << "Next" << "-";
    QTest::newRow("page 6, type 5, Back") << "Challenging, type 5" << "iHelpWin6" << "Back" << "-";
    QTest::newRow("page 6, type 5, Next") << "Challenging, type 5" << "iHelpWin6" << "Next" << "iHelpWin6a";
    QTest::newRow("page 6a, no level") << "no level" << "iHelpWin6a" << "Back" << "iHelpWin6";
    QTest::newRow("page 6a, type 2") << "Challenging, type 2" << "iHelpWin6a" << "Back" << "iHelpWin5a";
    // Type 4 alone starts the chain at page 6a, so Back is hidden there.
    QTest::newRow("page 6a, type 4, Back") << "Challenging, type 4" << "iHelpWin6a" << "Back" << "-";
    QTest::newRow("page 6a, type 4, Next") << "Challenging, type 4" << "iHelpWin6a" << "Next" << "iHelpWin7";
    QTest::newRow("page 7, Back") << "Challenging, type 2" << "iHelpWin7" << "Back" << "iHelpWin6a";
    QTest::newRow("page 7, Next") << "Challenging, types 2 and 3" << "iHelpWin7" << "Next" << "iHelpWin7a";
    QTest::newRow("page 7a, Back") << "no level" << "iHelpWin7a" << "Back" << "iHelpWin7";
    QTest::newRow("page 7a, Next") << "Challenging, type 4" << "iHelpWin7a" << "Next" << "iHelpWin8";
    QTest::newRow("page 8, Back") << "Challenging" << "iHelpWin8" << "Back" << "iHelpWin7a";
    QTest::newRow("page 9b, Next") << "no level" << "iHelpWin9b" << "Next" << "iHelpWin10";
    QTest::newRow("page 10, Back") << "no level" << "iHelpWin10" << "Back" << "iHelpWin9b";
    QTest::newRow("page 11 has no 12 after it") << "no level" << "iHelpWin11" << "Next" << "iHelpWin13";
    // Back from page 13 depends on the level: Easy returns to page 1, Average to page 4, and
    // Challenging or no level to page 11.
    QTest::newRow("page 13, Easy, Back") << "Easy with fractions" << "iHelpWin13" << "Back" << "iHelpWin1";
    QTest::newRow("page 13, Average, Back") << "Average without fractions" << "iHelpWin13" << "Back" << "iHelpWin4";
    QTest::newRow("page 13, Challenging, Back") << "Challenging" << "iHelpWin13" << "Back" << "iHelpWin11";
    QTest::newRow("page 13, no level, Back") << "no level" << "iHelpWin13" << "Back" << "iHelpWin11";
    QTest::newRow("page 13, Next") << "Easy without fractions" << "iHelpWin13" << "Next" << "iHelpWin14";
    QTest::newRow("page 14, Back") << "Easy with fractions" << "iHelpWin14" << "Back" << "iHelpWin13";
    QTest::newRow("page 14, Next") << "Average with fractions" << "iHelpWin14" << "Next" << "iHelpWin15";
    QTest::newRow("page 15, Back") << "no level" << "iHelpWin15" << "Back" << "iHelpWin14";
    QTest::newRow("page 15, Next") << "no level" << "iHelpWin15" << "Next" << "iHelpWin16";
    QTest::newRow("page 16, Back") << "Challenging, type 5" << "iHelpWin16" << "Back" << "iHelpWin15";
    QTest::newRow("page 16 has no Next") << "no level" << "iHelpWin16" << "Next" << "-";
    // Revision102 is not in the Pages table but leads into it; its Next opens page 1.
    QTest::newRow("Revision102 leads to page 1") << "no level" << "Revision102" << "Next" << "iHelpWin1";
}

// While browsing, a button shows or hides by the options the page reads as it opens; pressed, it
// closes its page and opens the one it leads to, and nothing else.
void InequalityPagesTest::backAndNextFollowTheOptions()
{
    QFETCH(QString, options);
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QString, shows);
    chooseOptions(options);
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    QVERIFY(p);
    // The row's button name picks Back, and anything else picks Next.
    PushButton b = button == QLatin1String("Back") ? p->BackButton : p->NextButton;
    // While browsing Close is never the default, whatever the options.
    QVERIFY(!p->CButton.isDefault());
    // For a hidden button the row checks only that it is hidden; nothing is pressed.
    if (shows == QLatin1String("-")) {
        QVERIFY(!b.visible());
        return;
    }
    QVERIFY(b.visible());
    b.press();
    // The pressed page must be closed before its target is looked up. The loop then allows the
    // target as the only open page.
    QVERIFY(!isOpen(page));
    QVERIFY2(isOpen(shows), qPrintable(shows));
    for (const QString& other : allPageNames())
        if (other != shows)
            QVERIFY2(!isOpen(other), qPrintable(other));
}

// A page first met while browsing, then opened by "Help Me" once practice has begun, is built
// anew: nothing of the browsing shows.
void InequalityPagesTest::browsingFirstThenHelpMeShowsCloseAlone()
{
    Window1& w = instance<Window1>();
    w.PopupMenu2.setListIndex(1);
    TutorialPage* p = showPage(QStringLiteral("iHelpWin6a"), plbtest::tutorialOptionsNow());
    QVERIFY(p->BackButton.visible() && p->NextButton.visible());
    p->CButton.press();
    QVERIFY(!isOpen(QStringLiteral("iHelpWin6a")));

    // N = 1 with w = 65, the form code of iHelpWin6a in the Pages table, so "Help Me" must reopen
    // the same page that was just browsed.
    t.m1().N = 1;
    t.m1().w = 65;
    w.HelpButton_Action();
    p = openPage(QStringLiteral("iHelpWin6a"));
    QVERIFY(p);
    // Back and Next shown during browsing must not survive; the page is rebuilt for "Help Me".
    QVERIFY(!p->BackButton.visible() && !p->NextButton.visible());
    QVERIFY(p->CButton.isDefault());
    // Escape closes the page because Close is the cancel button, as well as the default here.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(p, &esc);
    QVERIFY(!isOpen(QStringLiteral("iHelpWin6a")));
}

void InequalityPagesTest::nextWalksToTheEndOfTheChosenChain_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("last");
    QTest::newRow("no level") << "no level" << "iHelpWin16";
    QTest::newRow("Easy with fractions") << "Easy with fractions" << "iHelpWin16";
    // Each row's last page is where Next first becomes hidden for those options. It matches the
    // "-" rows of backAndNextFollowTheOptions_data.
    QTest::newRow("Easy without fractions") << "Easy without fractions" << "iHelpWin1";
    QTest::newRow("Average with fractions") << "Average with fractions" << "iHelpWin16";
    QTest::newRow("Average without fractions") << "Average without fractions" << "iHelpWin4";
    QTest::newRow("Challenging") << "Challenging" << "iHelpWin16";
    QTest::newRow("Challenging, type 2") << "Challenging, type 2" << "iHelpWin16";
    QTest::newRow("Challenging, type 3") << "Challenging, type 3" << "iHelpWin6";
    QTest::newRow("Challenging, types 2 and 3") << "Challenging, types 2 and 3" << "iHelpWin5a";
    QTest::newRow("Challenging, type 4") << "Challenging, type 4" << "iHelpWin16";
    QTest::newRow("Challenging, type 5") << "Challenging, type 5" << "iHelpWin16";
}

// From the first revision page, Next after Next: each press closes one page and opens the next,
// no page comes twice, and the walk ends where the chosen chain ends, on a page without Next.
void InequalityPagesTest::nextWalksToTheEndOfTheChosenChain()
{
    QFETCH(QString, options);
    QFETCH(QString, last);
    chooseOptions(options);
    // The walk starts before page 1, on the first revision page, so every chain is followed from
    // its real start.
    QString page = QStringLiteral("Revision101");
    QStringList walk{page};
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    // The loop ends only when Next is hidden. The no-repeat check below makes it stop even if a
    // chain were to loop.
    while (p->NextButton.visible()) {
        p->NextButton.press();
        QVERIFY2(!isOpen(page), qPrintable(page));
        // After each press, p is rebuilt by scanning every page name. A second open page fails at
        // once, and the message shows the walk so far.
        p = nullptr;
        for (const QString& name : allPageNames())
            if (TutorialPage* open = openPage(name)) {
                QVERIFY2(!p, qPrintable(walk.join(' ') + " and " + name));
                p = open;
            }
        QVERIFY(p);
        page = p->objectName();
        // A page met twice fails with the walk so far. Because the walk never repeats and the page
        // names are finite, the loop is bounded.
        QVERIFY2(!walk.contains(page), qPrintable(walk.join(' ') + " again " + page));
        walk << page;
    }
    QCOMPARE(page, last);
    // Even the last page of a chain must still offer Back.
    QVERIFY(p->BackButton.visible());
}

void InequalityPagesTest::keyInHintsFollowTheSeparator_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    const QLocale point(QLocale::English, QLocale::UnitedKingdom);
    const QLocale comma(QLocale::German, QLocale::Germany);
    QTest::newRow("page 10, Method 1, point") << point << "iHelpWin10" << "StaticText89" << "[Key in as 0.5.]";
    QTest::newRow("page 10, Method 1, comma") << comma << "iHelpWin10" << "StaticText89" << "[Key in as 0,5.]";
    QTest::newRow("page 10, Method 2, comma") << comma << "iHelpWin10" << "StaticText74" << "[Key in as 0,5.]";
    QTest::newRow("page 11, Example 29, point") << point << "iHelpWin11" << "StaticText89" << "[Key in as 0.25.]";
    QTest::newRow("page 11, Example 29, comma") << comma << "iHelpWin11" << "StaticText89" << "[Key in as 0,25.]";
    QTest::newRow("page 11, Example 30, comma") << comma << "iHelpWin11" << "StaticText74" << "[Key in as 0,5.]";
    // Page 15's worked decimal keeps its full stop under the German locale; only key-in hints
    // follow the separator.
    QTest::newRow("page 15 keeps its full stop") << comma << "iHelpWin15" << "StaticText43" << "a < 22.5   (Answer)";
}

// The hints that tell how to key in a decimal answer use the system's separator, as the practice
// window takes it when it opens; the worked decimals elsewhere stay as written.
void InequalityPagesTest::keyInHintsFollowTheSeparator()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QString, text);
    // The locale must be set before Window1 is obtained, since the window reads the separator when
    // it opens.
    QLocale::setDefault(locale);
    instance<Window1>();   // takes the separator as it opens
    QCOMPARE(showPage(page, plbtest::tutorialOptionsNow())->text(control).text(), text);
    // Built anew after it closed, the page writes the hint again.
    openPage(page)->CButton.press();
    QCOMPARE(showPage(page, plbtest::tutorialOptionsNow())->text(control).text(), text);
    // This restore is skipped when a comparison above fails, which is why init sets the same
    // locale again.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void InequalityPagesTest::textsShowWholeAndApart_data()
{
    QTest::addColumn<QString>("page");
    for (const PageOfTheTutorial& p : Pages)
        QTest::newRow(p.name) << QString::fromLatin1(p.name);
}

// Every word of every text ends inside the page, above the buttons, and no word prints over a
// word of another text (operation marks in their runs of blanks, fractions in their gaps, notes
// on their own rows). Ink that merely touches, within a pixel, counts as apart.
void InequalityPagesTest::textsShowWholeAndApart()
{
    QFETCH(QString, page);
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    // The page's bounds come from its definition's frame size, not from the widget's current
    // geometry.
    const QSize size = p->definition().frame.size;
    // Every word must end strictly above the top edge of Close, so no text runs down into the
    // button row.
    const int buttonTop = p->CButton.widget()->geometry().top();
    const QList<Ink> inks = inkOf(*p);
    // The minimum word count stops a page that built no text from passing the checks vacuously.
    QVERIFY(inks.size() > 60);
    for (const Ink& ink : inks)
        QVERIFY2(ink.box.left() >= 0 && ink.box.right() <= size.width() && ink.box.bottom() < buttonTop,
                 qPrintable(ink.control + " \"" + ink.word + "\""));
    // Each unordered pair is checked once, because j starts after i. This compares every word
    // against every later word.
    for (qsizetype i = 0; i < inks.size(); ++i)
        for (qsizetype j = i + 1; j < inks.size(); ++j) {
            // Words of the same text may touch or overlap; only ink from two different controls is
            // compared.
            if (inks[i].control == inks[j].control)
                continue;
            const QRectF both = inks[i].box.intersected(inks[j].box);
            // Overlap no more than one pixel wide or high counts as apart. For example, two boxes
            // sharing a strip 0.8 wide and 12 high pass. Disjoint boxes give an empty intersection
            // and pass too.
            QVERIFY2(both.width() <= 1 || both.height() <= 1,
                     qPrintable(QStringLiteral("%1 \"%2\" over %3 \"%4\"")
                                    .arg(inks[i].control, inks[i].word, inks[j].control, inks[j].word)));
        }
}

void InequalityPagesTest::correctedNotesAreShown_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("page 3, Add 4x to") << "iHelpWin3" << "StaticText1"
                                       << "[Add 4x  to each side, to remove (–4x) from the right side.]\r";
    QTest::newRow("page 4, Subtract 18") << "iHelpWin4" << "StaticText30"
                                         << "[Subtract 18 from each side, to remove 18 from the left side.]\r";
    // This row checks a neighbouring note that was already right and must stay unchanged.
    QTest::newRow("page 4, Add 9a stays") << "iHelpWin4" << "StaticText50"
                                          << "[Add 9a to each side, to remove (–9a) from the right side.]\r";
    QTest::newRow("page 5a, Example 14") << "iHelpWin5a" << "StaticText23"
                                         << "[Subtract 12a from each side, to remove 12a from the right side.]\r";
    QTest::newRow("page 5a, Example 15") << "iHelpWin5a" << "StaticText37"
                                         << "[Subtract 9a from each side, to remove 9a from the right side.]\r";
    QTest::newRow("page 7a, common multiple") << "iHelpWin7a" << "StaticText58"
                                              << "[Multiply each side by 24, a common multiple of the denominators.]\r";
    QTest::newRow("page 7a, Subtract 20") << "iHelpWin7a" << "StaticText59"
                                          << "[Subtract 20 from each side, to remove 20 from the left side.]\r";
    // The first example of page 7a keeps "the LCM", because 15 is the lowest; only the 24 note
    // says "a common multiple".
    QTest::newRow("page 7a, 15 is the LCM") << "iHelpWin7a" << "StaticText41"
                                            << "[Multiply each side by 15, the LCM of the denominators.]\r";
}

// The notes that taught something wrong or were misspelt read as corrected; their neighbours
// that were right stay as they were.
void InequalityPagesTest::correctedNotesAreShown()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QCOMPARE(showPage(page, plbtest::tutorialOptionsNow())->text(control).text(), text);
}

// Each table format's legend becomes the font, colour, alignment and wrapping of its role or look.
void InequalityPagesTest::rowFormatsBecomeControls()
{
    // The reds and blues the role and look tables are expected to map to.
    const QColor red(0xEF, 0x1F, 0x1D), blue(0x18, 0x22, 0xCD);
    const std::vector<ControlSpec> r = ro::controls(RoleRows);
    // Each row must yield exactly one spec, in row order, which the index checks below rely on.
    QCOMPARE(r.size(), std::size(RoleRows));
    // Only the problem role gains a trailing return; the working row at index 1 keeps its text
    // exactly as given.
    QCOMPARE(r[0].text, QStringLiteral("Solve  3x – 8 < –2\r"));   // problem lines end with a return
    QVERIFY(r[0].font.bold && r[0].font.size == 12 && r[0].textColor == blue && r[0].multiline);
    QCOMPARE(r[1].text, QStringLiteral("3x – 8        <  –2"));
    QVERIFY(!r[1].font.bold && r[1].textColor == QColor(Qt::black));
    QCOMPARE(r[2].parent, QStringLiteral("Work"));
    QCOMPARE(r[2].textColor, red);
    // A bar row becomes a line from its box origin across its width. For the Bar row, 74 + 13 = 87
    // at height 0 gives the end point (87, 81).
    QCOMPARE(r[3].kind, ControlKind::Line);
    QCOMPARE(r[3].borderColor, red);
    QCOMPARE(r[3].to, QPoint(87, 81));
    // A standard note stays on one line, while the twoLines layout at index 5 makes the note
    // multiline.
    QVERIFY(!r[4].multiline && r[4].font.size == 10 && r[4].text.endsWith(QLatin1Char('\r')));
    QVERIFY(r[5].multiline);
    // The reversal role uses pure red at size 11, not the red of marks and bars.
    QVERIFY(!r[6].multiline && r[6].font.size == 11 && r[6].textColor == QColor(0xFF, 0, 0));
    // The separator role draws in black, unlike the look table's Rule, which comes out red at
    // index 7.
    QCOMPARE(r[7].borderColor, QColor(Qt::black));
    // Every static text built from roles uses the same family, whatever its role.
    for (const ControlSpec& s : r)
        if (s.kind == ControlKind::StaticText)
            QCOMPARE(s.font.family, QStringLiteral("Helvetica"));

    const std::vector<ControlSpec> l = lo::controls(LookRows);
    // The Sys flag alone switches the family, to "System".
    QCOMPARE(l[0].font.family, QStringLiteral("System"));
    QVERIFY(l[1].font.bold && l[1].font.underline && l[1].align == Align::Centre && l[1].font.size == 10);
    // The R flag alone gives right alignment without underline. The row's last-but-one field
    // becomes the parent name "Top".
    QVERIFY(l[2].align == Align::Right && !l[2].font.underline && l[2].parent == QLatin1String("Top"));
    QCOMPARE(l[3].textColor, QColor(0xF6, 0x3F, 0x1B));
    // The One flag keeps a look on one line, and a row with no flags (the Note look) becomes
    // multiline.
    QVERIFY(!l[4].multiline && l[5].multiline);
    QCOMPARE(l[5].textColor, QColor(0x00, 0x40, 0x80));
    QCOMPARE(l[6].textColor, QColor(0xFF, 0, 0));
    QCOMPARE(l[7].kind, ControlKind::Line);
    QCOMPARE(l[7].borderColor, red);
    // A look with only the One flag still uses Helvetica, so only Sys changes the family.
    QCOMPARE(l[4].font.family, QStringLiteral("Helvetica"));
}

QTEST_MAIN(InequalityPagesTest)
#include "test_inequalitypages.moc"
