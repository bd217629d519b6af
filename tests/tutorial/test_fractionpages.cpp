// Equation pages 6 to 7a as a pupil meets them: the buttons each page offers by its opening
// rule and the practice window's type options, where Back and Next lead, and the worked examples
// drawn so that no text runs into another and every fraction bar spans what lies under it.

#include <QtTest>
#include <cmath>

#include "core/module1.h"
#include "platform/controls.h"
#include "platform/designfont.h"
#include "platform/widgets.h"
#include "windows/practice/window1.h"
#include "pageink.h"
#include "testcontext.h"
#include "pages/tutorialpage.h"
#include "shellwindows.h"

using namespace plb;

namespace {

const QStringList Pages = {QStringLiteral("HelpWindow6"), QStringLiteral("HelpWindow6a"),
                           QStringLiteral("HelpWindow7"), QStringLiteral("HelpWindow7a")};

// Ticks the practice window's type options named by digits ("35": options 3 and 5).
void tick(const QString& types)
{
    Window1& w = instance<Window1>();
    w.RadioButton2.setValue(true);   // the type options belong to Challenging
    w.CheckBox2.setValue(types.contains(QLatin1Char('2')));
    w.CheckBox3.setValue(types.contains(QLatin1Char('3')));
    w.CheckBox4.setValue(types.contains(QLatin1Char('4')));
    w.CheckBox5.setValue(types.contains(QLatin1Char('5')));
}

} // namespace

class FractionPagesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void buttonsByTheOpeningRule_data();
    void buttonsByTheOpeningRule();
    void backAndNextLeadOn_data();
    void backAndNextLeadOn();
    void noTextRunsIntoAnother_data();
    void noTextRunsIntoAnother();
    void fractionBarsSpanWhatLiesUnder_data();
    void fractionBarsSpanWhatLiesUnder();
    void notesOfPage7aAreCorrected();

private:
    plbtest::TestContext t;
};

void FractionPagesTest::init()
{
    t.reset();
}

void FractionPagesTest::buttonsByTheOpeningRule_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("N");
    QTest::addColumn<QString>("types");
    QTest::addColumn<QString>("shown");   // B, C, N; a lower-case c: Close is the default button
    for (const QString& page : Pages) {
        QTest::addRow("%s, browsing", qPrintable(page)) << page << 0 << "" << "BCN";
        QTest::addRow("%s, a question made", qPrintable(page)) << page << 3 << "" << "c";
    }
    // Page 6: No Fractions ends the chain, All Decimals Or Fractions starts it; the first wins.
    QTest::newRow("page 6, type 3") << "HelpWindow6" << 0 << "3" << "BC";
    QTest::newRow("page 6, type 5") << "HelpWindow6" << 0 << "5" << "CN";
    QTest::newRow("page 6, types 3 and 5") << "HelpWindow6" << 0 << "35" << "BC";
    QTest::newRow("page 6, type 3 during practice") << "HelpWindow6" << 1 << "3" << "c";
    QTest::newRow("page 6, type 2") << "HelpWindow6" << 0 << "2" << "BCN";
    // Page 6a: All With Fractions starts the chain there.
    QTest::newRow("page 6a, type 4") << "HelpWindow6a" << 0 << "4" << "CN";
    QTest::newRow("page 6a, type 4 during practice") << "HelpWindow6a" << 1 << "4" << "c";
    QTest::newRow("page 6a, type 2") << "HelpWindow6a" << 0 << "2" << "BCN";
    // Pages 7 and 7a read no option.
    QTest::newRow("page 7, types 3 and 4") << "HelpWindow7" << 0 << "34" << "BCN";
    QTest::newRow("page 7a, type 5") << "HelpWindow7a" << 0 << "5" << "BCN";
}

void FractionPagesTest::buttonsByTheOpeningRule()
{
    QFETCH(QString, page);
    QFETCH(int, N);
    QFETCH(QString, types);
    QFETCH(QString, shown);
    tick(types);
    t.m1().N = N;
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    QVERIFY(p->controls().entries().size() > 60);   // the worked examples are there
    QCOMPARE(p->BackButton.visible(), shown.contains(QLatin1Char('B')));
    QCOMPARE(p->NextButton.visible(), shown.contains(QLatin1Char('N')));
    QVERIFY(p->CButton.visible());
    QVERIFY(p->CButton.isCancel());
    QCOMPARE(p->CButton.isDefault(), shown == QLatin1String("c"));
    // Escape closes the page whichever buttons it offers.
    QTest::keyClick(p, Qt::Key_Escape);
    QVERIFY(!openPage(page));
}

void FractionPagesTest::backAndNextLeadOn_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("types");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::newRow("page 6 back") << "HelpWindow6" << "" << "Back" << "HelpWindow5a";
    QTest::newRow("page 6 next") << "HelpWindow6" << "" << "Next" << "HelpWindow6a";
    QTest::newRow("page 6 next, type 5") << "HelpWindow6" << "5" << "Next" << "HelpWindow6a";
    QTest::newRow("page 6 back, type 3") << "HelpWindow6" << "3" << "Back" << "HelpWindow5a";
    // Back from page 6a passes over page 6 when decimals are left out, as page 5a's Next does.
    QTest::newRow("page 6a back") << "HelpWindow6a" << "" << "Back" << "HelpWindow6";
    QTest::newRow("page 6a back, type 2") << "HelpWindow6a" << "2" << "Back" << "HelpWindow5a";
    QTest::newRow("page 6a next, type 2") << "HelpWindow6a" << "2" << "Next" << "HelpWindow7";
    QTest::newRow("page 7 back") << "HelpWindow7" << "" << "Back" << "HelpWindow6a";
    QTest::newRow("page 7 next") << "HelpWindow7" << "" << "Next" << "HelpWindow7a";
    QTest::newRow("page 7a back") << "HelpWindow7a" << "" << "Back" << "HelpWindow7";
    QTest::newRow("page 7a next") << "HelpWindow7a" << "" << "Next" << "HelpWindow8";
    QTest::newRow("page 5a next, type 2") << "HelpWindow5a" << "2" << "Next" << "HelpWindow6a";
}

// Each move closes the page first and shows one page only, built anew.
void FractionPagesTest::backAndNextLeadOn()
{
    QFETCH(QString, page);
    QFETCH(QString, types);
    QFETCH(QString, button);
    QFETCH(QString, target);
    tick(types);
    TutorialPage* p = showPage(page, plbtest::tutorialOptionsNow());
    (button == QLatin1String("Back") ? p->BackButton : p->NextButton).press();
    QVERIFY(!openPage(page));
    TutorialPage* shown = openPage(target);
    QVERIFY(shown && shown->isVisible());
    int open = 0;
    for (const QString& name : allPageNames())
        open += openPage(name) != nullptr;
    QCOMPARE(open, 1);
}

void FractionPagesTest::noTextRunsIntoAnother_data()
{
    QTest::addColumn<QString>("page");
    for (const QString& page : Pages)
        QTest::newRow(qPrintable(page)) << page;
}

// A mark laid in a run of blanks, a fraction in front of its letter, an explanation beside its
// row: no inked glyph of one text touches a glyph of another, and none leaves the window.
void FractionPagesTest::noTextRunsIntoAnother()
{
    QFETCH(QString, page);
    const QStringList clashes = plbtest::textClashes(*showPage(page, plbtest::tutorialOptionsNow()));
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1String("; "))));
}

void FractionPagesTest::fractionBarsSpanWhatLiesUnder_data()
{
    noTextRunsIntoAnother_data();
}

// An underlined numerator's bar, and a red division bar, reach across the ink of the text under
// it, and a stacked fraction's two texts share one axis.
void FractionPagesTest::fractionBarsSpanWhatLiesUnder()
{
    QFETCH(QString, page);
    int bars = 0;
    const QStringList faults = plbtest::barFaults(*showPage(page, plbtest::tutorialOptionsNow()), bars);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    QVERIFY(bars >= 4);
}

// The second example of page 7a multiplies by 24, a common multiple but not the lowest.
void FractionPagesTest::notesOfPage7aAreCorrected()
{
    TutorialPage* p = showPage(QStringLiteral("HelpWindow7a"), plbtest::tutorialOptionsNow());
    QCOMPARE(p->text(QStringLiteral("StaticText58")).text(),
             QStringLiteral("[Multiply each side by 24, a common multiple of the denominators.]\r"));
    QCOMPARE(p->text(QStringLiteral("StaticText59")).text(),
             QStringLiteral("[Subtract 20 from each side, to remove 20 from the left side.]\r"));
}

QTEST_MAIN(FractionPagesTest)
#include "test_fractionpages.moc"
