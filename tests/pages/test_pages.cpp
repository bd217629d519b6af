// Every tutorial and revision page of the page book, as a pupil meets it: opened while browsing
// and once a question has been made, with its frame and the buttons of its opening rule; the keys
// that close it; Back and Next along the chain; built anew at every opening; and its ink read
// pixel by pixel. Then what only some pages do: buttons that follow the practice window's
// options, the hints that follow the decimal separator, notes as written, and button rows that
// stand apart.

#include <QPushButton>
#include <QtTest>

#include "core/module1.h"
#include "pageink.h"
#include "platform/widgets.h"
#include "windows/practice/window1.h"
#include "pages/revision/workedpage.h"
#include "shellwindows.h"
#include "testcontext.h"
#include "pages/tutorialpage.h"

using namespace plb;

namespace {

bool isOpen(const QString& name) { return openPage(name) != nullptr; }

QStringList openPages()
{
    QStringList out;
    for (const QString& name : allPageNames())
        if (isOpen(name))
            out << name;
    return out;
}

void press(QWidget* w, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

bool isRevision(const QString& page) { return page.startsWith(QLatin1String("Revision")); }
bool isInequality(const QString& page)
{
    return page.startsWith(QLatin1String("iHelpWin")) || page == QLatin1String("Revision101")
        || page == QLatin1String("Revision102");
}

// A chain a pupil walks with Next while browsing with no level and no options: the revision
// pages of the tutorial, then its worked-example pages, each in the order navigation lists them.
QStringList chain(bool inequalities)
{
    QStringList out;
    for (const QString& page : revisionPageNames())
        if (isInequality(page) == inequalities)
            out << page;
    return out + (inequalities ? inequalityPageNames() : equationPageNames());
}

const QStringList& chainOf(const QString& page)
{
    static const QStringList equations = chain(false), inequalities = chain(true);
    return isInequality(page) ? inequalities : equations;
}

QString before(const QString& page) { return chainOf(page).value(chainOf(page).indexOf(page) - 1); }
QString after(const QString& page) { return chainOf(page).value(chainOf(page).indexOf(page) + 1); }

// The form code for which "Help Me" opens a worked-example page: its number, with 5 for a
// first letter and 7 for a second ("9b": 97).
int formCode(const QString& page)
{
    const QString k = page.mid(page.startsWith(QLatin1Char('i')) ? 8 : 10);
    if (k.endsWith(QLatin1Char('a')))
        return k.chopped(1).toInt() * 10 + 5;
    if (k.endsWith(QLatin1Char('b')))
        return k.chopped(1).toInt() * 10 + 7;
    return k.toInt();
}

// What a page holds: its texts, lines and shapes (its buttons aside), the colour of its
// background, the fraction and division bars of what it shows when it opens, and its height.
struct PageShape {
    const char* name;
    int controls;
    QRgb background;
    int bars;
    int height = 430;
};
const PageShape Shapes[] = {
    {"HelpWindow1", 58, 0xf2f285, 8},   {"HelpWindow2", 39, 0xf2f285, 4},   {"HelpWindow3", 39, 0xf2f285, 4},
    {"HelpWindow4", 49, 0xf2f285, 2},   {"HelpWindow4a", 34, 0xf2f285, 2},  {"HelpWindow5", 29, 0xf2f285, 2},
    {"HelpWindow5a", 45, 0xf2f285, 4},  {"HelpWindow6", 59, 0xf2f285, 8},   {"HelpWindow6a", 89, 0xf2f285, 28},
    {"HelpWindow7", 90, 0xf2f285, 28},  {"HelpWindow7a", 79, 0xf2f285, 16}, {"HelpWindow8", 54, 0xf2f285, 11},
    {"HelpWindow9", 54, 0xf2f286, 11},  {"HelpWindow9a", 63, 0xf2f285, 8},  {"HelpWindow9b", 62, 0xf2f285, 12},
    {"HelpWindow10", 94, 0xf2f285, 26}, {"HelpWindow11", 78, 0xf2f285, 18}, {"HelpWindow12", 58, 0xf2f285, 10},
    {"HelpWindow13", 43, 0xf2f285, 8},  {"HelpWindow14", 43, 0xf2f285, 8},  {"HelpWindow15", 52, 0xf3f385, 10},
    {"HelpWindow16", 47, 0xf3f385, 8},
    {"iHelpWin1", 60, 0xf2f285, 8},     {"iHelpWin2", 40, 0xf2f285, 4},     {"iHelpWin3", 40, 0xf3f385, 4},
    {"iHelpWin4", 50, 0xf3f385, 2},     {"iHelpWin5", 38, 0xf3f385, 4},     {"iHelpWin5a", 48, 0xf3f385, 4},
    {"iHelpWin6", 64, 0xf3f385, 8},     {"iHelpWin6a", 89, 0xf3f385, 28},   {"iHelpWin7", 90, 0xf3f385, 28},
    {"iHelpWin7a", 81, 0xf3f385, 16},   {"iHelpWin8", 54, 0xf3f385, 11},    {"iHelpWin9", 54, 0xf3f385, 11},
    {"iHelpWin9a", 68, 0xf3f385, 8},    {"iHelpWin9b", 62, 0xf3f385, 12},   {"iHelpWin10", 96, 0xf3f385, 26},
    {"iHelpWin11", 80, 0xf3f385, 18},   {"iHelpWin13", 43, 0xf3f385, 8, 420},    {"iHelpWin14", 44, 0xf3f385, 8},
    {"iHelpWin15", 47, 0xf3f385, 8},    {"iHelpWin16", 47, 0xf3f385, 8},
    {"Revision", 96, 0xa3f4ff, 0, 510},      {"Revision2", 47, 0xa3f4ff, 0, 510},     {"Revision3", 43, 0xa3f4ff, 0, 510},
    {"Revision101", 27, 0xa3f4ff, 0, 510},   {"Revision102", 57, 0xa3f4ff, 2, 510},
};

const PageShape* shapeOf(const QString& page)
{
    for (const PageShape& s : Shapes)
        if (page == QLatin1String(s.name))
            return &s;
    return nullptr;
}

// Places where a page's own design sets the glyphs of two texts side by side, touching; the
// glyphs of one still never lie on those of the other.
struct TouchingByDesign {
    const char* page;
    const char* first;
    const char* second;
    const char* reason;
};
const TouchingByDesign Touching[] = {
    {"HelpWindow6a", "StaticText9", "StaticText10", "the bar of 2/15 rests on its two-digit denominator"},
    {"iHelpWin6a", "StaticText9", "StaticText10", "the bar of 2/15 rests on its two-digit denominator"},
    {"HelpWindow7a", "StaticText48", "StaticText61", "the orange multiplier 24x stands on the numerator 8"},
    {"iHelpWin7a", "StaticText48", "StaticText61", "the orange multiplier 24x stands on the numerator 8"},
    {"HelpWindow10", "StaticText9", "StaticText11", "the bar of 1/10 starts at the whole part of -2 1/10"},
    {"iHelpWin10", "StaticText9", "StaticText11", "the bar of 1/10 starts at the whole part of -2 1/10"},
    {"HelpWindow10", "StaticText24", "StaticText25", "the bar of 1/2 rests on its denominator"},
    {"iHelpWin10", "StaticText24", "StaticText25", "the bar of 1/2 rests on its denominator"},
    {"HelpWindow11", "StaticText31", "StaticText52", "the orange multiplier 10x stands on the 7 of -7a"},
    {"iHelpWin11", "StaticText31", "StaticText52", "the orange multiplier 10x stands on the 7 of -7a"},
    {"Revision102", "StaticText10", "StaticText26", "the large x/2 of 3(a): its bar rests on the 2"},
    {"Revision102", "StaticText6", "StaticText7", "the large x/2 of 3(a): its bar rests on the 2"},
    {"Revision102", "StaticText11", "StaticText12", "the large x/2 of 3(b): its bar rests on the 2"},
    {"Revision102", "StaticText13", "StaticText14", "the large x/2 of 3(b): its bar rests on the 2"},
    {"Revision102", "StaticText22", "StaticText23", "the large x/2 of 3(b): its bar rests on the 2"},
};

bool touchingByDesign(const QString& page, const plbtest::InkFault& f)
{
    return !f.overlap && std::any_of(std::begin(Touching), std::end(Touching), [&](const TouchingByDesign& t) {
        return page == QLatin1String(t.page)
            && ((f.first == QLatin1String(t.first) && f.second == QLatin1String(t.second))
                || (f.first == QLatin1String(t.second) && f.second == QLatin1String(t.first)));
    });
}

// The page's content as it stands: every control's visibility and every text.
QStringList snapshot(const TutorialPage& p)
{
    QStringList out;
    for (const BuiltControls::Entry& e : p.controls().entries()) {
        if (e.spec.kind == ControlKind::PushButton && !e.spec.name.startsWith(QLatin1String("PushButton")))
            continue;
        QString line = e.spec.name + (e.widget->isHidden() ? QStringLiteral(" hidden") : QStringLiteral(" shown"));
        if (auto* t = qobject_cast<TextLabel*>(e.widget))
            line += QStringLiteral(" \"") + t->text() + QLatin1Char('"');
        out << line;
    }
    return out;
}

// Writes over every text and hides every control of the content, so that a page shown again
// without being built anew gives itself away.
void scribble(TutorialPage& p)
{
    for (const BuiltControls::Entry& e : p.controls().entries()) {
        if (auto* t = qobject_cast<TextLabel*>(e.widget))
            t->setText(QStringLiteral("scribble"));
        if (e.spec.kind != ControlKind::PushButton)
            e.widget->hide();
    }
}

// The practice window's options, by a short name as the tables below use them.
void chooseOptions(const QString& options, bool inequalities)
{
    Window1& w = instance<Window1>();
    w.PopupMenu2.setListIndex(inequalities ? 1 : 0);
    if (options.startsWith(QLatin1String("Easy")))
        w.RadioButton0.setValue(true);
    else if (options.startsWith(QLatin1String("Average")))
        w.RadioButton1.setValue(true);
    else if (options.startsWith(QLatin1String("Challenging")))
        w.RadioButton2.setValue(true);
    w.PopupMenu1.setListIndex(options.endsWith(QLatin1String("without fractions")) ? 1 : 0);
    const bool both = options.contains(QLatin1String("types 2 and 3"));
    w.CheckBox2.setValue(options.contains(QLatin1String("type 2")) || both);
    w.CheckBox3.setValue(options.contains(QLatin1String("type 3")) || both);
    w.CheckBox4.setValue(options.contains(QLatin1String("type 4")));
    w.CheckBox5.setValue(options.contains(QLatin1String("type 5")));
}

// Presses the Continue button that stands on a worked-example page, to show its next step; false
// on any other page, and once every step shows.
bool showNextStep(TutorialPage* p)
{
    auto* w = qobject_cast<WorkedExamplePage*>(p);
    if (!w)
        return false;
    for (const worked::ContinueButton& b : w->examples().buttons) {
        PushButton button = w->control<PushButton>(worked::text(b.name));
        if (button.visible()) {
            button.press();
            return true;
        }
    }
    return false;
}

void showEveryStep(TutorialPage* p)
{
    while (showNextStep(p)) {
    }
}

} // namespace

class PagesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theBookHoldsEveryPage();
    void everyPage_data();
    void opensWithItsFrameAndOpeningRule_data() { everyPage_data(); }
    void opensWithItsFrameAndOpeningRule();
    void keysFollowTheOpeningRule_data();
    void keysFollowTheOpeningRule();
    void builtAnewAtEveryOpening_data() { everyPage_data(); }
    void builtAnewAtEveryOpening();
    void backAndNextLeadAlongTheChain_data();
    void backAndNextLeadAlongTheChain();
    void inkReadsCleanly_data();
    void inkReadsCleanly();

    void buttonsFollowTheOptions_data();
    void buttonsFollowTheOptions();
    void optionsAreReadAtEveryOpening();
    void nextWalksToTheEndOfTheChosenChain_data();
    void nextWalksToTheEndOfTheChosenChain();
    void helpButtonOpensThePageAndRecordsHelp_data();
    void helpButtonOpensThePageAndRecordsHelp();
    void keyInHintsFollowTheSeparator_data();
    void keyInHintsFollowTheSeparator();
    void textsAsWritten_data();
    void textsAsWritten();
    void buttonRowsThatStandApart_data();
    void buttonRowsThatStandApart();

private:
    plbtest::TestContext t;
};

void PagesTest::init()
{
    t.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void PagesTest::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Without an event loop between rows, the events that windows post to themselves would pile
    // up over hundreds of rows, and every window deleted would search the whole pile.
    QCoreApplication::sendPostedEvents();
}

// The book, navigation's list of names and the table of shapes name the same pages.
void PagesTest::theBookHoldsEveryPage()
{
    QStringList book;
    for (const auto& [name, definition] : PageBook::book().pages())
        book << name;
    QStringList names = allPageNames();
    QStringList shapes;
    for (const PageShape& s : Shapes)
        shapes << QString::fromLatin1(s.name);
    for (QStringList* l : {&book, &names, &shapes})
        l->sort();
    QCOMPARE(book, names);
    QCOMPARE(shapes, names);
}

void PagesTest::everyPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("N");
    for (const QString& page : allPageNames())
        for (int N : {0, 3})
            QTest::addRow("%s, %s", qPrintable(page), N ? "a question made" : "browsing") << page << N;
}

// Browsing, a worked-example page offers Back, Close and Next (the first revision pages have no
// Back, the last pages no Next) with no default button; once a question is made it opens through
// "Help Me" with Close alone, as the default. The revision pages offer their buttons either way.
void PagesTest::opensWithItsFrameAndOpeningRule()
{
    QFETCH(QString, page);
    QFETCH(int, N);
    // A page table with a row left out or doubled says so when it is converted.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("page row")));
    const bool revision = isRevision(page);
    const bool practice = N != 0 && !revision;
    t.m1().N = N;
    TutorialPage* p = nullptr;
    if (practice) {
        Window1& w = instance<Window1>();
        w.PopupMenu2.setListIndex(isInequality(page) ? 1 : 0);
        t.m1().w = formCode(page);
        w.HelpButton_Action();
        p = openPage(page);
    } else {
        p = showPage(page, plbtest::tutorialOptionsNow());
    }
    QVERIFY(p);
    QCOMPARE(openPages(), QStringList{page});
    QCOMPARE(p->objectName(), page);
    QVERIFY(p->isVisible());
    QCOMPARE(p->windowModality(), Qt::ApplicationModal);
    QVERIFY(!(p->windowFlags() & Qt::WindowCloseButtonHint));
    const PageShape* shape = shapeOf(page);
    QVERIFY(shape);
    QCOMPARE(p->content()->size(), QSize(revision ? 680 : 520, shape->height));
    if (!revision)
        QCOMPARE(p->windowTitle(), isInequality(page) ? QStringLiteral("Inequalities") : QStringLiteral("Pellumbrastine"));
    const auto& entries = p->controls().entries();
    QCOMPARE(std::count_if(entries.begin(), entries.end(),
                           [](const BuiltControls::Entry& e) { return e.spec.kind != ControlKind::PushButton; }),
             qsizetype(shape->controls));
    QCOMPARE(p->content()->grab().toImage().pixel(p->content()->width() - 5, 2), QColor(shape->background).rgb());

    // The opening rule.
    const bool hasBack = !before(page).isEmpty(), hasNext = !after(page).isEmpty();
    QCOMPARE(p->BackButton.exists(), hasBack);
    QCOMPARE(p->NextButton.exists(), hasNext);
    QCOMPARE(p->BackButton.visible(), hasBack && !practice);
    QCOMPARE(p->NextButton.visible(), hasNext && !practice);
    QVERIFY(p->CButton.visible());
    QCOMPARE(p->CButton.isDefault(), practice);
    QCOMPARE(p->CButton.isCancel(), !revision);
    // No button takes the keyboard focus.
    for (const PushButton* b : {&p->BackButton, &p->CButton, &p->NextButton})
        if (b->exists())
            QCOMPARE(b->button()->focusPolicy(), Qt::NoFocus);
    QVERIFY(!p->focusWidget() || !qobject_cast<QPushButton*>(p->focusWidget()));

    // No control of the content lies under a button of the frame (the revision pages put their
    // hover prompt on the row of buttons, left of them), and on the worked-example pages nothing
    // but the buttons answers the mouse.
    QList<QRect> buttons;
    for (const PushButton* b : {&p->BackButton, &p->CButton, &p->NextButton})
        if (b->exists())
            buttons << b->widget()->geometry();
    for (const BuiltControls::Entry& e : entries)
        if (e.spec.kind != ControlKind::PushButton && e.spec.kind != ControlKind::Rectangle)
            for (const QRect& b : buttons)
                QVERIFY2(!e.spec.box.intersects(b), qPrintable(e.spec.name));
    if (!revision) {
        const QWidget* under = p->content()->childAt(60, 60);
        QVERIFY(!under || qobject_cast<const QPushButton*>(under));
    }

    p->CButton.press();
    QCOMPARE(openPages(), QStringList());
}

void PagesTest::keysFollowTheOpeningRule_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("key");
    for (const QString& page : allPageNames())
        for (int N : {0, 3})
            for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::addRow("%s, %s, %s", qPrintable(page), N ? "a question made" : "browsing",
                              qPrintable(QKeySequence(key).toString()))
                    << page << N << key;
}

// Escape presses Close on every worked-example page; Return and Enter only once a question is
// made, when Close is the default. The revision pages take neither key, and the pages of worked
// examples revealed step by step take neither at any step: no Continue button answers them.
void PagesTest::keysFollowTheOpeningRule()
{
    QFETCH(QString, page);
    QFETCH(int, N);
    QFETCH(int, key);
    const bool closes = !isRevision(page) && (key == Qt::Key_Escape || N != 0);
    t.m1().N = N;
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    do {
        const QStringList shown = snapshot(*p);
        press(p, key);
        QCOMPARE(openPages(), closes ? QStringList() : QStringList{page});
        if (closes)
            return;
        QCOMPARE(snapshot(*p), shown);
    } while (showNextStep(p));
}

// A page closed and opened again shows its design afresh, with the buttons that the opening rule
// gives it now.
void PagesTest::builtAnewAtEveryOpening()
{
    QFETCH(QString, page);
    QFETCH(int, N);
    t.m1().N = N;
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    const QStringList fresh = snapshot(*p);
    scribble(*p);
    p->CButton.press();
    QVERIFY(!isOpen(page));

    t.m1().N = N ? 0 : 3;
    p = showPage(page, plbtest::tutorialOptionsNow());
    QCOMPARE(snapshot(*p), fresh);
    if (!isRevision(page)) {
        QCOMPARE(p->BackButton.visible(), N != 0);
        QCOMPARE(p->NextButton.visible(), N != 0 && !after(page).isEmpty());
        QCOMPARE(p->CButton.isDefault(), N == 0);
    }
}

void PagesTest::backAndNextLeadAlongTheChain_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    for (const QString& page : allPageNames()) {
        if (!before(page).isEmpty())
            QTest::addRow("%s, Back", qPrintable(page)) << page << "Back" << before(page);
        if (!after(page).isEmpty())
            QTest::addRow("%s, Next", qPrintable(page)) << page << "Next" << after(page);
    }
}

// While browsing with no options, Back and Next close the page first and show their neighbour in
// the chain alone; the neighbour's opposite button brings the page back, built anew.
void PagesTest::backAndNextLeadAlongTheChain()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QString, target);
    const bool back = button == QLatin1String("Back");
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    const QStringList fresh = snapshot(*p);
    scribble(*p);
    (back ? p->BackButton : p->NextButton).press();
    QCOMPARE(openPages(), QStringList{target});
    TutorialPage* there = openPage(target);
    PushButton home = back ? there->NextButton : there->BackButton;
    QVERIFY(home.visible());
    home.press();
    QCOMPARE(openPages(), QStringList{page});
    QCOMPARE(snapshot(*openPage(page)), fresh);
}

void PagesTest::inkReadsCleanly_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("everyStep");
    for (const QString& page : allPageNames())
        QTest::addRow("%s", qPrintable(page)) << page << false;
    for (const QString& page : allPageNames())
        if (worked::workedPage(page))
            QTest::addRow("%s, every step shown", qPrintable(page)) << page << true;
}

// No inked pixel of one text overlaps or neighbours a pixel of another, but where the page's
// design sets two texts touching (listed above with the reason): their pixels may neighbour,
// never overlap. Every text stays inside the window and off the buttons; every fraction and
// division bar spans the text under it.
void PagesTest::inkReadsCleanly()
{
    QFETCH(QString, page);
    QFETCH(bool, everyStep);
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    if (everyStep)
        showEveryStep(p);
    QList<plbtest::InkFault> clashes = plbtest::textClashes(*p);
    clashes.removeIf([&page](const plbtest::InkFault& f) { return touchingByDesign(page, f); });
    QVERIFY2(clashes.isEmpty(), qPrintable(plbtest::describe(clashes)));
    int bars = 0;
    const QList<plbtest::InkFault> faults = plbtest::barFaults(*p, bars);
    QVERIFY2(faults.isEmpty(), qPrintable(plbtest::describe(faults)));
    if (!everyStep)
        QCOMPARE(bars, shapeOf(page)->bars);
}

void PagesTest::buttonsFollowTheOptions_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("N");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shows");   // "-": the button is hidden

    // Page 1 ends the chain for Easy without fractions and leads to page 13 for Easy with them.
    for (const char* tutorial : {"HelpWindow", "iHelpWin"}) {
        auto p = [tutorial](const char* k) { return QString::fromLatin1(tutorial) + QLatin1String(k); };
        const char* t = tutorial[0] == 'i' ? "inequalities" : "equations";
        QTest::addRow("%s page 1, Easy without fractions", t) << "Easy without fractions" << 0 << p("1") << "Next" << "-";
        QTest::addRow("%s page 1, Easy with fractions", t) << "Easy with fractions" << 0 << p("1") << "Next" << p("13");
        QTest::addRow("%s page 1, Average without fractions", t) << "Average without fractions" << 0 << p("1") << "Next" << p("2");
        QTest::addRow("%s page 4, Average without fractions", t) << "Average without fractions" << 0 << p("4") << "Next" << "-";
        QTest::addRow("%s page 4, Average with fractions", t) << "Average with fractions" << 0 << p("4") << "Next" << p("13");
        // Page 5a: No Decimal Coefficients passes over page 6, No Fractions as well ends here.
        QTest::addRow("%s page 5a, types 2 and 3", t) << "Challenging, types 2 and 3" << 0 << p("5a") << "Next" << "-";
        QTest::addRow("%s page 5a, type 2", t) << "Challenging, type 2" << 0 << p("5a") << "Next" << p("6a");
        QTest::addRow("%s page 5a, type 3", t) << "Challenging, type 3" << 0 << p("5a") << "Next" << p("6");
        // Page 6: No Fractions ends the chain, All Decimals Or Fractions starts it; the first wins.
        QTest::addRow("%s page 6, type 3, Back", t) << "Challenging, type 3" << 0 << p("6") << "Back" << p("5a");
        QTest::addRow("%s page 6, type 3, Next", t) << "Challenging, type 3" << 0 << p("6") << "Next" << "-";
        QTest::addRow("%s page 6, type 5, Back", t) << "Challenging, type 5" << 0 << p("6") << "Back" << "-";
        QTest::addRow("%s page 6, type 5, Next", t) << "Challenging, type 5" << 0 << p("6") << "Next" << p("6a");
        QTest::addRow("%s page 6, types 3 and 5, Back", t) << "Challenging, type 3, type 5" << 0 << p("6") << "Back" << p("5a");
        QTest::addRow("%s page 6, types 3 and 5, Next", t) << "Challenging, type 3, type 5" << 0 << p("6") << "Next" << "-";
        QTest::addRow("%s page 6, type 2", t) << "Challenging, type 2" << 0 << p("6") << "Next" << p("6a");
        // Page 6a: Back passes over page 6 as page 5a's Next does; All With Fractions starts here.
        QTest::addRow("%s page 6a, type 2, Back", t) << "Challenging, type 2" << 0 << p("6a") << "Back" << p("5a");
        QTest::addRow("%s page 6a, type 2, Next", t) << "Challenging, type 2" << 0 << p("6a") << "Next" << p("7");
        QTest::addRow("%s page 6a, type 4, Back", t) << "Challenging, type 4" << 0 << p("6a") << "Back" << "-";
        QTest::addRow("%s page 6a, type 4, Next", t) << "Challenging, type 4" << 0 << p("6a") << "Next" << p("7");
        // Pages 7 and 7a read no option.
        QTest::addRow("%s page 7, types 3 and 4", t) << "Challenging, type 3, type 4" << 0 << p("7") << "Next" << p("7a");
        QTest::addRow("%s page 7, type 2, Back", t) << "Challenging, type 2" << 0 << p("7") << "Back" << p("6a");
        QTest::addRow("%s page 7a, type 5", t) << "Challenging, type 5" << 0 << p("7a") << "Next" << p("8");
        // Page 13's Back follows the level.
        QTest::addRow("%s page 13, Easy, Back", t) << "Easy with fractions" << 0 << p("13") << "Back" << p("1");
        QTest::addRow("%s page 13, Average, Back", t) << "Average without fractions" << 0 << p("13") << "Back" << p("4");
        QTest::addRow("%s page 13, Challenging, Back", t) << "Challenging" << 0 << p("13") << "Back" << before(p("13"));
        QTest::addRow("%s page 13, Easy, Next", t) << "Easy without fractions" << 0 << p("13") << "Next" << p("14");
        // Once a question is made the options no longer matter: Close alone.
        QTest::addRow("%s page 6, type 3, a question made", t) << "Challenging, type 3" << 1 << p("6") << "Back" << "-";
        QTest::addRow("%s page 6a, type 4, a question made", t) << "Challenging, type 4" << 1 << p("6a") << "Next" << "-";
    }
    QTest::newRow("inequalities page 14, Easy, Back") << "Easy with fractions" << 0 << "iHelpWin14" << "Back" << "iHelpWin13";
    QTest::newRow("inequalities page 16, type 5, Back") << "Challenging, type 5" << 0 << "iHelpWin16" << "Back" << "iHelpWin15";
    QTest::newRow("inequalities page 7a, type 4, Next") << "Challenging, type 4" << 0 << "iHelpWin7a" << "Next" << "iHelpWin8";
}

// A button shows or hides by the options the page reads as it opens; pressed, it closes its page
// and shows the one it leads to, alone.
void PagesTest::buttonsFollowTheOptions()
{
    QFETCH(QString, options);
    QFETCH(int, N);
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(QString, shows);
    chooseOptions(options, isInequality(page));
    t.m1().N = N;
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    QVERIFY(p);
    PushButton b = button == QLatin1String("Back") ? p->BackButton : p->NextButton;
    QCOMPARE(p->CButton.isDefault(), N != 0);
    if (shows == QLatin1String("-")) {
        QVERIFY(!b.visible());
        return;
    }
    QVERIFY(b.visible());
    b.press();
    QCOMPARE(openPages(), QStringList{shows});
}

// The options change between visits (as after closing the tutorial): page 1 decides anew.
void PagesTest::optionsAreReadAtEveryOpening()
{
    TutorialPage* p = showPage(QStringLiteral("HelpWindow1"), plbtest::tutorialOptionsNow());
    QVERIFY(p->NextButton.visible());
    p->NextButton.press();
    chooseOptions(QStringLiteral("Easy without fractions"), false);
    // The page open meanwhile is handed the new options, as a fresh opening would be.
    TutorialPage* two = openPage(QStringLiteral("HelpWindow2"));
    two->setOptions(plbtest::tutorialOptionsNow());
    two->BackButton.press();
    p = openPage(QStringLiteral("HelpWindow1"));
    QVERIFY(p && p->BackButton.visible() && !p->NextButton.visible());
}

void PagesTest::nextWalksToTheEndOfTheChosenChain_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    const std::pair<const char*, const char*> ends[] = {
        {"no level", "16"},
        {"Easy with fractions", "16"},
        {"Easy without fractions", "1"},
        {"Average with fractions", "16"},
        {"Average without fractions", "4"},
        {"Challenging", "16"},
        {"Challenging, type 2", "16"},
        {"Challenging, type 3", "6"},
        {"Challenging, types 2 and 3", "5a"},
        {"Challenging, type 4", "16"},
        {"Challenging, type 5", "16"},
    };
    for (const auto& [options, last] : ends) {
        QTest::addRow("equations, %s", options) << options << "Revision" << QStringLiteral("HelpWindow%1").arg(last);
        QTest::addRow("inequalities, %s", options) << options << "Revision101" << QStringLiteral("iHelpWin%1").arg(last);
    }
}

// From the first revision page, Next after Next: each press closes one page and shows the next
// alone, no page comes twice, and the walk ends where the chosen chain ends, on a page that still
// offers Back.
void PagesTest::nextWalksToTheEndOfTheChosenChain()
{
    QFETCH(QString, options);
    QFETCH(QString, first);
    QFETCH(QString, last);
    chooseOptions(options, isInequality(first));
    QStringList walk{first};
    TutorialPage* p = showPage(first, plbtest::tutorialOptionsNow());
    while (p->NextButton.visible()) {
        p->NextButton.press();
        const QStringList open = openPages();
        QVERIFY2(open.size() == 1, qPrintable(walk.join(' ') + " then " + open.join(' ')));
        QVERIFY2(!walk.contains(open[0]), qPrintable(walk.join(' ') + " again " + open[0]));
        walk << open[0];
        p = openPage(open[0]);
    }
    QCOMPARE(walk.last(), last);
    QVERIFY(p->BackButton.visible());
}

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
    win.PopupMenu2.setListIndex(inequalities ? 1 : 0);
    t.m1().N = N;
    t.m1().w = w;
    t.m1().Helpmarks = 3;
    win.HelpButton_Action();
    QCOMPARE(openPages(), QStringList{page});
    QCOMPARE(t.m1().HelpUse, N == 0 ? 0 : 1);
    QCOMPARE(t.m1().Helpmarks, N == 0 ? 0 : 3);
    if (N != 0 && !isRevision(page))
        QVERIFY(openPage(page)->CButton.isDefault());
}

void PagesTest::keyInHintsFollowTheSeparator_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    const QLocale point(QLocale::English, QLocale::UnitedKingdom);
    const QLocale comma(QLocale::German, QLocale::Germany);
    for (const char* page : {"HelpWindow10", "iHelpWin10", "HelpWindow11", "iHelpWin11"}) {
        const bool ten = QByteArray(page).endsWith("10");
        QTest::addRow("%s, Method 1, point", page) << point << page << "StaticText89" << (ten ? "[Key in as 0.5.]" : "[Key in as 0.25.]");
        QTest::addRow("%s, Method 1, comma", page) << comma << page << "StaticText89" << (ten ? "[Key in as 0,5.]" : "[Key in as 0,25.]");
        QTest::addRow("%s, Method 2, point", page) << point << page << "StaticText74" << "[Key in as 0.5.]";
        QTest::addRow("%s, Method 2, comma", page) << comma << page << "StaticText74" << "[Key in as 0,5.]";
    }
    QTest::newRow("HelpWindow4a, answer, point") << point << "HelpWindow4a" << "StaticText21" << "a  =  10.5   (Answer)";
    QTest::newRow("HelpWindow4a, answer, comma") << comma << "HelpWindow4a" << "StaticText21" << "a  =  10,5   (Answer)";
    QTest::newRow("HelpWindow4a, whole answer") << comma << "HelpWindow4a" << "StaticText43" << "a  =  – 8    (Answer)";
    QTest::newRow("iHelpWin15 keeps its full stop") << comma << "iHelpWin15" << "StaticText43" << "a < 22.5   (Answer)";
}

// The notes that tell how to key in a decimal answer, and a worked decimal answer, use the
// separator the practice window takes as it opens, without the line break of their design text;
// they write it again when the page is built anew. Other worked decimals stay as written.
void PagesTest::keyInHintsFollowTheSeparator()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    instance<Window1>();   // takes the separator as it opens
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    QCOMPARE(p->text(control).text(), text);
    p->NextButton.press();
    openPage(after(page))->BackButton.press();
    QCOMPARE(openPage(page)->text(control).text(), text);
}

void PagesTest::textsAsWritten_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");   // "*": any text of the page
    QTest::addColumn<QString>("text");
    // Notes that taught something wrong or were misspelt read as corrected; their neighbours that
    // were right stay as they were.
    QTest::newRow("iHelpWin3, Add 4x to") << "iHelpWin3" << "StaticText1"
                                          << "[Add 4x  to each side, to remove (–4x) from the right side.]\r";
    QTest::newRow("iHelpWin4, Subtract 18") << "iHelpWin4" << "StaticText30"
                                            << "[Subtract 18 from each side, to remove 18 from the left side.]\r";
    QTest::newRow("iHelpWin4, Add 9a stays") << "iHelpWin4" << "StaticText50"
                                             << "[Add 9a to each side, to remove (–9a) from the right side.]\r";
    // The inequality pages speak of the inequality, never of an equation.
    for (const char* control : {"StaticText22", "StaticText27"}) {
        QTest::addRow("iHelpWin5, %s", control) << "iHelpWin5" << control
                                                << "[Simplify the left hand side of the inequality.]\r";
        QTest::addRow("iHelpWin5a, %s", control) << "iHelpWin5a" << control
                                                 << "[Simplify the right hand side of the inequality.]\r";
    }
    QTest::newRow("iHelpWin5a, Example 14") << "iHelpWin5a" << "StaticText23"
                                            << "[Subtract 12a from each side, to remove 12a from the right side.]\r";
    QTest::newRow("iHelpWin5a, Example 15") << "iHelpWin5a" << "StaticText37"
                                            << "[Subtract 9a from each side, to remove 9a from the right side.]\r";
    // The second example of page 7a multiplies by 24, a common multiple but not the lowest.
    for (const char* page : {"HelpWindow7a", "iHelpWin7a"}) {
        QTest::addRow("%s, common multiple", page) << page << "StaticText58"
                                                   << "[Multiply each side by 24, a common multiple of the denominators.]\r";
        QTest::addRow("%s, Subtract 20", page) << page << "StaticText59"
                                               << "[Subtract 20 from each side, to remove 20 from the left side.]\r";
    }
    QTest::newRow("iHelpWin7a, 15 is the LCM") << "iHelpWin7a" << "StaticText41"
                                               << "[Multiply each side by 15, the LCM of the denominators.]\r";
    QTest::newRow("HelpWindow12, Add 12") << "HelpWindow12" << "StaticText45"
                                          << "[Add 12 to each side, to remove (–12) from the left side.]\r";
    // Each page of the middle of the chain heads its first example.
    const std::pair<const char*, const char*> headings[] = {
        {"HelpWindow8", "Example 24"}, {"HelpWindow9", "Example 25"}, {"HelpWindow9a", "Example 26"},
        {"HelpWindow9b", "Example 28"}, {"HelpWindow10", "Example 30"}, {"HelpWindow11", "Example 31"},
    };
    for (const auto& [page, heading] : headings)
        QTest::addRow("%s, %s", page, heading) << page << "*" << heading;
}

void PagesTest::textsAsWritten()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QString, text);
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    if (control != QLatin1String("*")) {
        QCOMPARE(p->text(control).text(), text);
        return;
    }
    const auto& entries = p->controls().entries();
    QVERIFY2(std::any_of(entries.begin(), entries.end(),
                         [&text](const BuiltControls::Entry& e) {
                             const auto* t = qobject_cast<const TextLabel*>(e.widget);
                             return t && t->text() == text;
                         }),
             qPrintable(text));
}

void PagesTest::buttonRowsThatStandApart_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QRect>("back");
    QTest::addColumn<QRect>("close");
    QTest::addColumn<QRect>("next");   // empty: the page has no Next
    QTest::newRow("HelpWindow14") << "HelpWindow14" << QRect(323, 406, 52, 18) << QRect(382, 406, 52, 18)
                                  << QRect(441, 406, 52, 18);
    QTest::newRow("HelpWindow16") << "HelpWindow16" << QRect(323, 406, 52, 18) << QRect(382, 406, 52, 18) << QRect();
}

void PagesTest::buttonRowsThatStandApart()
{
    QFETCH(QString, page);
    QFETCH(QRect, back);
    QFETCH(QRect, close);
    QFETCH(QRect, next);
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    QCOMPARE(p->BackButton.widget()->geometry(), back);
    QCOMPARE(p->CButton.widget()->geometry(), close);
    if (!next.isNull())
        QCOMPARE(p->NextButton.widget()->geometry(), next);
}

QTEST_MAIN(PagesTest)
#include "test_pages.moc"
