// Equation pages 12 to 16: each opens with the buttons its opening rule gives, page 13's Back
// follows the level, and the chain runs on to the last page.

#include <QtTest>

#include "core/module1.h"
#include "windows/practice/window1.h"
#include "testcontext.h"
#include "pages/tutorialpage.h"
#include "shellwindows.h"

using namespace plb;

class EquationPages12to16Test : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from a fresh context, with no window open and N at 0.
    void init() { t.reset(); }

    void openInBothStates_data();
    void openInBothStates();
    void page13BackFollowsTheLevel_data();
    void page13BackFollowsTheLevel();
    void nextFromPage12EndsOnPage16();
    void buttonRows();
    void page12NoteReadsAsCorrected();

private:
    plbtest::TestContext t;
};

void EquationPages12to16Test::openInBothStates_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("N");
    // Ten rows: each of the five pages, once browsing (N 0) and once with a question made (N 3).
    for (const char* page : {"HelpWindow12", "HelpWindow13", "HelpWindow14", "HelpWindow15", "HelpWindow16"})
        for (int N : {0, 3})
            QTest::addRow("%s, %s", page, N ? "a question made" : "browsing") << QString::fromLatin1(page) << N;
}

void EquationPages12to16Test::openInBothStates()
{
    QFETCH(QString, page);
    QFETCH(int, N);
    t.m1().N = N;
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    QVERIFY(p->controls().entries().size() > 40);   // the two worked examples are there
    // Back and Next show only while browsing; once a question is made, C is the default button
    // instead.
    QCOMPARE(p->BackButton.visible(), N == 0);
    if (page == QLatin1String("HelpWindow16"))
        QVERIFY(!p->NextButton.exists());
    else
        QCOMPARE(p->NextButton.visible(), N == 0);
    QVERIFY(p->CButton.visible());
    QCOMPARE(p->CButton.isDefault(), N != 0);
    // Escape must close the page, so openPage no longer finds it.
    QTest::keyClick(p, Qt::Key_Escape);
    QVERIFY(!openPage(page));
}

void EquationPages12to16Test::page13BackFollowsTheLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("back");
    QTest::newRow("no level") << 0 << "HelpWindow12";
    QTest::newRow("Easy") << 1 << "HelpWindow1";
    QTest::newRow("Average") << 2 << "HelpWindow4";
    // Challenging goes back to page 12, just as no level does.
    QTest::newRow("Challenging") << 3 << "HelpWindow12";
}

void EquationPages12to16Test::page13BackFollowsTheLevel()
{
    QFETCH(int, level);
    QFETCH(QString, back);
    Window1& w = instance<Window1>();
    // Index 0 is filler so that levels 1 to 3 pick RadioButton0 to RadioButton2; level 0 ticks
    // nothing.
    const RadioButton levels[] = {w.RadioButton0, w.RadioButton0, w.RadioButton1, w.RadioButton2};
    if (level)
        RadioButton(levels[level]).setValue(true);
    TutorialPage* p = showPage(QStringLiteral("HelpWindow13"), plbtest::tutorialOptionsNow());
    p->BackButton.press();
    // Back must close page 13 and open the page the level gives.
    QVERIFY(!openPage(QStringLiteral("HelpWindow13")));
    QVERIFY(openPage(back));
}

void EquationPages12to16Test::nextFromPage12EndsOnPage16()
{
    TutorialPage* p = showPage(QStringLiteral("HelpWindow12"), plbtest::tutorialOptionsNow());
    QStringList walked{p->objectName()};
    while (p->NextButton.exists() && p->NextButton.visible()) {
        const QString from = p->objectName();
        p->NextButton.press();
        QVERIFY(!openPage(from));
        // Every page name is scanned and the last open page is kept, so exactly one page is
        // expected open after each Next.
        p = nullptr;
        for (const QString& name : allPageNames())
            if (TutorialPage* open = openPage(name))
                p = open;
        QVERIFY(p);
        walked << p->objectName();
    }
    QCOMPARE(walked, (QStringList{"HelpWindow12", "HelpWindow13", "HelpWindow14", "HelpWindow15", "HelpWindow16"}));
    // Back on the last page must lead to page 15.
    p->BackButton.press();
    QVERIFY(openPage(QStringLiteral("HelpWindow15")));
}

void EquationPages12to16Test::buttonRows()
{
    TutorialPage* p14 = showPage(QStringLiteral("HelpWindow14"), plbtest::tutorialOptionsNow());
    // Pages 14 and 16 share the same button row and positions.
    QCOMPARE(p14->BackButton.widget()->geometry(), QRect(323, 406, 52, 18));
    QCOMPARE(p14->CButton.widget()->geometry(), QRect(382, 406, 52, 18));
    QCOMPARE(p14->NextButton.widget()->geometry(), QRect(441, 406, 52, 18));
    // Page 14 is left before page 16 is shown.
    p14->CButton.press();
    TutorialPage* p16 = showPage(QStringLiteral("HelpWindow16"), plbtest::tutorialOptionsNow());
    QCOMPARE(p16->BackButton.widget()->geometry(), QRect(323, 406, 52, 18));
    QCOMPARE(p16->CButton.widget()->geometry(), QRect(382, 406, 52, 18));
}

void EquationPages12to16Test::page12NoteReadsAsCorrected()
{
    TutorialPage* p = showPage(QStringLiteral("HelpWindow12"), plbtest::tutorialOptionsNow());
    // The note's text ends in a carriage return, which the comparison keeps.
    QCOMPARE(p->text(QStringLiteral("StaticText45")).text(),
             QStringLiteral("[Add 12 to each side, to remove (–12) from the left side.]\r"));
}

QTEST_MAIN(EquationPages12to16Test)
#include "test_equation_pages_12_16.moc"
