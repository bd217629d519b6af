// Equation pages 8 to 11 as a pupil meets them: each opens with its worked examples and the
// buttons of its opening rule, Back and Next lead along the chain and build pages anew, the
// keying notes follow the system's decimal separator, and the worked rows read cleanly.

#include <QtTest>

#include "core/module1.h"
#include "windows/practice/window1.h"
#include "pageink.h"
#include "testcontext.h"
#include "pages/tutorialpage.h"
#include "shellwindows.h"

using namespace plb;

namespace {

const char* const Pages[] = {"HelpWindow8", "HelpWindow9", "HelpWindow9a", "HelpWindow9b", "HelpWindow10", "HelpWindow11"};

bool isOpen(const QString& name) { return openPage(name) != nullptr; }

} // namespace

class Pages08to11Test : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensInBothStates_data();
    void opensInBothStates();
    void buttonsLeadAlongTheChain_data();
    void buttonsLeadAlongTheChain();
    void pageComesBackBuiltAnew();
    void keyingNotesFollowTheSeparator_data();
    void keyingNotesFollowTheSeparator();
    void workedRowsReadCleanly_data();
    void workedRowsReadCleanly();

private:
    plbtest::TestContext t;
};

void Pages08to11Test::init()
{
    t.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void Pages08to11Test::cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

void Pages08to11Test::opensInBothStates_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("N");
    const std::pair<const char*, const char*> headings[] = {
        {"HelpWindow8", "Example 24"}, {"HelpWindow9", "Example 25"}, {"HelpWindow9a", "Example 26"},
        {"HelpWindow9b", "Example 28"}, {"HelpWindow10", "Example 30"}, {"HelpWindow11", "Example 31"},
    };
    for (const auto& [page, heading] : headings)
        for (int N : {0, 7})
            QTest::addRow("%s, %s", page, N ? "a question made" : "browsing")
                << QString::fromLatin1(page) << QString::fromLatin1(heading) << N;
}

// Browsing offers Back, Close and Next with no default; once a question is made, Close alone, as
// the default button. Close is the cancel button either way and closes the page alone.
void Pages08to11Test::opensInBothStates()
{
    QFETCH(QString, page);
    QFETCH(QString, heading);
    QFETCH(int, N);
    t.m1().N = N;
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    QVERIFY(p);
    bool headed = false;
    for (const BuiltControls::Entry& e : p->controls().entries())
        headed |= e.spec.kind == ControlKind::StaticText && e.spec.text == heading;
    QVERIFY2(headed, qPrintable(heading));
    QCOMPARE(p->BackButton.visible(), N == 0);
    QCOMPARE(p->NextButton.visible(), N == 0);
    QVERIFY(p->CButton.visible());
    QVERIFY(p->CButton.isCancel());
    QCOMPARE(p->CButton.isDefault(), N != 0);
    p->CButton.press();
    for (const char* other : Pages)
        QVERIFY(!isOpen(QString::fromLatin1(other)));
}

void Pages08to11Test::buttonsLeadAlongTheChain_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("next");
    QTest::newRow("8") << "HelpWindow8" << "HelpWindow7a" << "HelpWindow9";
    QTest::newRow("9") << "HelpWindow9" << "HelpWindow8" << "HelpWindow9a";
    QTest::newRow("9a") << "HelpWindow9a" << "HelpWindow9" << "HelpWindow9b";
    QTest::newRow("9b") << "HelpWindow9b" << "HelpWindow9a" << "HelpWindow10";
    QTest::newRow("10") << "HelpWindow10" << "HelpWindow9b" << "HelpWindow11";
    QTest::newRow("11") << "HelpWindow11" << "HelpWindow10" << "HelpWindow12";
}

// Back and Next close the page before the target opens: one tutorial page at a time.
void Pages08to11Test::buttonsLeadAlongTheChain()
{
    QFETCH(QString, page);
    QFETCH(QString, back);
    QFETCH(QString, next);
    showPage(page, plbtest::tutorialOptionsNow())->BackButton.press();
    QVERIFY(!isOpen(page));
    QVERIFY(isOpen(back));
    openPage(back)->CButton.press();
    showPage(page, plbtest::tutorialOptionsNow())->NextButton.press();
    QVERIFY(!isOpen(page));
    QVERIFY(isOpen(next));
    QVERIFY(openPage(next)->BackButton.visible());
}

// Next and Back again bring the page up built anew, with its buttons as on the first visit.
void Pages08to11Test::pageComesBackBuiltAnew()
{
    TutorialPage* first = showPage(QStringLiteral("HelpWindow9b"), plbtest::tutorialOptionsNow());
    const qsizetype count = first->controls().entries().size();
    first->NextButton.press();
    openPage(QStringLiteral("HelpWindow10"))->BackButton.press();
    TutorialPage* again = openPage(QStringLiteral("HelpWindow9b"));
    QVERIFY(again);
    QCOMPARE(again->controls().entries().size(), count);
    QVERIFY(again->BackButton.visible() && again->NextButton.visible());
    QVERIFY(!again->CButton.isDefault());
}

void Pages08to11Test::keyingNotesFollowTheSeparator_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("text");
    const QLocale point(QLocale::English, QLocale::UnitedKingdom);
    const QLocale comma(QLocale::German, QLocale::Germany);
    QTest::newRow("10, Method 1, point") << point << "HelpWindow10" << "StaticText89" << "[Key in as 0.5.]";
    QTest::newRow("10, Method 1, comma") << comma << "HelpWindow10" << "StaticText89" << "[Key in as 0,5.]";
    QTest::newRow("10, Method 2, comma") << comma << "HelpWindow10" << "StaticText74" << "[Key in as 0,5.]";
    QTest::newRow("11, quarter, point") << point << "HelpWindow11" << "StaticText89" << "[Key in as 0.25.]";
    QTest::newRow("11, quarter, comma") << comma << "HelpWindow11" << "StaticText89" << "[Key in as 0,25.]";
    QTest::newRow("11, half, point") << point << "HelpWindow11" << "StaticText74" << "[Key in as 0.5.]";
    QTest::newRow("11, half, comma") << comma << "HelpWindow11" << "StaticText74" << "[Key in as 0,5.]";
}

// The notes take the separator the practice window found, without the line break of their design
// text, and take it again when the page is built anew.
void Pages08to11Test::keyingNotesFollowTheSeparator()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, page);
    QFETCH(QString, note);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    instance<Window1>();   // sets the separator as it opens
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    QCOMPARE(p->text(note).text(), text);
    p->NextButton.press();
    QVERIFY(!isOpen(page));
    showPage(page, plbtest::tutorialOptionsNow());
    QCOMPARE(openPage(page)->text(note).text(), text);
}

void Pages08to11Test::workedRowsReadCleanly_data()
{
    QTest::addColumn<QString>("page");
    for (const char* page : Pages)
        QTest::newRow(page) << QString::fromLatin1(page);
}

// The marks, fractions and whole parts laid in the gaps of the rows: no inked glyph of one text
// touches another's or leaves the window, every numerator's bar spans its denominator on one
// axis, and every division bar spans its divisor.
void Pages08to11Test::workedRowsReadCleanly()
{
    QFETCH(QString, page);
    const TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    const QStringList clashes = plbtest::textClashes(*p);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1String("; "))));
    int bars = 0;
    const QStringList faults = plbtest::barFaults(*p, bars);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    QVERIFY(bars >= 6);
}

QTEST_MAIN(Pages08to11Test)
#include "test_pages_08_11.moc"
