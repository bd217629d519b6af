/*
 * Drives the four worked-example pages through their Continue buttons and hint marks. Each page's
 * steps sit in examples(): the buttons, the hints with their labels, box and explanation, and
 * completionTest. The tests walk these tables instead of naming controls one by one. pressContinue
 * is the only way a test moves a page forward, and it presses only when exactly one button shows,
 * so a step that leaves two buttons, or none, stops the walk. markTexts reads the table through
 * workedPage without opening a page, and init resets the shared context before each test function.
 */
#include <QEnterEvent>
#include <QtTest>

#include "platform/widgets.h"
#include "pages/revision/workedpage.h"
#include "pointer.h"
#include "shellwindows.h"
#include "testcontext.h"

using namespace worked;

using plbtest::leave;

namespace {

WorkedExamplePage& open(const QString& name)
{
    // Any other result means the page did not open as a worked page, and qFatal stops the run.
    auto* page = qobject_cast<WorkedExamplePage*>(showPage(name, plbtest::tutorialOptionsNow()));
    if (!page)
        qFatal("%s did not open", qPrintable(name));
    return *page;
}

QStringList visibleControls(const TutorialPage& p)
{
    QStringList out;
    // Entries without a widget are left out. isHidden reads each control's own hidden state, so
    // the list holds even while the window is not on screen. The order follows entries(), so two
    // lists of one page compare equal only in the same order.
    for (const auto& e : p.controls().entries())
        if (e.widget && !e.widget->isHidden())
            out << e.spec.name;
    return out;
}

// The Continue buttons showing now.
QStringList continueButtons(const WorkedExamplePage& p)
{
    QStringList out;
    // Buttons come in the table's order, and only the ones visible now are kept.
    for (const ContinueButton& b : p.examples().buttons)
        if (p.control<plb::PushButton>(text(b.name)).visible())
            out << text(b.name);
    return out;
}

// Presses the one Continue button that shows; false when none shows.
bool pressContinue(WorkedExamplePage& p)
{
    const QStringList shown = continueButtons(p);
    // Zero buttons or several are refused rather than guessed, so callers can loop until this
    // returns false.
    if (shown.size() != 1)
        return false;
    p.control<plb::PushButton>(shown.front()).press();
    return true;
}

void pressTimes(WorkedExamplePage& p, int n)
{
    for (int i = 0; i < n; ++i)
        QVERIFY(pressContinue(p));
}

int pressesOf(const QString& page)
{
    // Presses needed to finish each page: 6 for Revision101, 19 for Revision102, and 15 for any
    // other, which here means Revision2 and Revision3.
    return page == "Revision101" ? 6 : page == "Revision102" ? 19 : 15;
}

} // namespace

class WorkedPagesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { t.reset(); }

    void startState_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("Revision2") << "Revision2" << QStringList{
            "Rectangle3", "Rectangle2", "PushButton1", "StaticText12", "StaticText16", "StaticText7",
            "Rectangle1", "StaticText1", "StaticText2", "StaticText4", "StaticText15",
            "BackButton", "CButton", "NextButton"};
        QTest::newRow("Revision3") << "Revision3" << QStringList{
            "Rectangle3", "StaticText25", "Rectangle2", "StaticText6", "PushButton1", "Rectangle1",
            "StaticText2", "StaticText1", "StaticText33", "BackButton", "CButton", "NextButton"};
        // Revision101 shows no BackButton, which matches its empty back entry in chains_data.
        QTest::newRow("Revision101") << "Revision101" << QStringList{
            "Rectangle2", "PushButton1", "StaticText12", "StaticText16", "StaticText3", "Rectangle1",
            "StaticText1", "StaticText2", "StaticText15", "Rectangle3", "StaticText4", "CButton", "NextButton"};
        QTest::newRow("Revision102") << "Revision102" << QStringList{
            "Rectangle1", "StaticText1", "Rectangle2", "StaticText5", "StaticText10", "StaticText26",
            "StaticText6", "StaticText7", "StaticText19", "PushButton3", "StaticText15", "StaticText2",
            "StaticText3", "Rectangle3", "StaticText4", "BackButton", "CButton", "NextButton"};
    }

    void startState()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, visible);
        WorkedExamplePage& p = open(page);
        QCOMPARE(p.windowTitle(), QStringLiteral("Pellumbrastine"));
        QCOMPARE(p.content()->size(), QSize(680, 510));
        // Both lists are sorted, so only the set of shown names is compared, not the order of
        // entries.
        QStringList shown = visibleControls(p);
        shown.sort();
        visible.sort();
        QCOMPARE(shown, visible);
        QCOMPARE(p.statusLine().text(), ContinuePrompt);
        // Names starting with Revision10 (Revision101 and Revision102) expect the title
        // Inequalities in StaticText1.
        QCOMPARE(p.text("StaticText1").text(),
                 page.startsWith("Revision10") ? QStringLiteral("Inequalities") : QStringLiteral("Pellumbrastine"));
    }

    // Every press uncovers something and leaves one Continue button at most; the status line
    // changes only with the very last press, and then no button is left.
    void presses_data()
    {
        QTest::addColumn<QString>("page");
        for (const char* p : {"Revision2", "Revision3", "Revision101", "Revision102"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }

    void presses()
    {
        QFETCH(QString, page);
        WorkedExamplePage& p = open(page);
        // n presses finish the page, for example 6 on Revision101. The status must read
        // CompletionText after press n and ContinuePrompt after every earlier press.
        const int n = pressesOf(page);
        qsizetype shown = visibleControls(p).size();
        for (int i = 1; i <= n; ++i) {
            QVERIFY2(pressContinue(p), qPrintable(QStringLiteral("press %1").arg(i)));
            const qsizetype now = visibleControls(p).size();
            // A press may hide its own button, but what it uncovers must make up for it, so the
            // count of shown controls never drops.
            QVERIFY2(now >= shown, qPrintable(QStringLiteral("press %1 hid more than its button").arg(i)));
            shown = now;
            QCOMPARE(p.statusLine().text(), i == n ? CompletionText : ContinuePrompt);
        }
        // After the last press no Continue button shows, so pressContinue would now return false.
        QVERIFY(continueButtons(p).isEmpty());
        // Every control of the examples now shows, but the expansion boxes and the marks' own.
        for (const auto& e : p.controls().entries()) {
            const QString name = e.spec.name;
            // On Revision3 these three expansion boxes stay hidden at the end, because they show
            // only while their mark is hovered. Every other control except the Continue buttons
            // must be showing.
            const bool box = name == "StaticText26" || name == "StaticText30" || name == "StaticText31";
            const bool button = continueButtons(p).contains(name)
                || std::any_of(p.examples().buttons.begin(), p.examples().buttons.end(),
                               [&](const ContinueButton& b) { return text(b.name) == name; });
            if (!button && !(page == "Revision3" && box))
                QVERIFY2(!e.widget->isHidden(), qPrintable(name + QStringLiteral(" is still hidden")));
        }
    }

    // Each mark: on entering, its explanation and blue labels (or its expansion box) and the
    // mark standing aside; on leaving, the Continue prompt or, once the page is complete, the
    // completion text, the labels in the latched red, the box gone, the mark back.
    void everyMark_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("complete");
        // Each page runs twice: once pressed only as far as each mark, once pressed to the end.
        // The second row's name ends in " complete".
        for (bool complete : {false, true})
            for (const char* p : {"Revision2", "Revision3", "Revision101", "Revision102"})
                QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(p, complete ? " complete" : ""))) << QString::fromLatin1(p) << complete;
    }

    void everyMark()
    {
        QFETCH(QString, page);
        QFETCH(bool, complete);
        WorkedExamplePage& p = open(page);
        // The design colour a hint's labels are expected to have before their mark is hovered.
        const QColor design(0xef, 0x1f, 0x1d);
        for (const HintMark& m : p.examples().hints) {
            // Press until the mark shows (or to the end, for the completed page).
            const plb::StaticText mark = p.text(text(m.name));
            // Without complete, pressing stops as soon as the mark shows. With it, pressing goes
            // on until pressContinue fails, which is the end. Later marks carry on from wherever
            // the previous mark left the page.
            while ((complete || !mark.visible()) && pressContinue(p)) {
            }
            QVERIFY2(mark.visible(), qPrintable(text(m.name)));
            // Empty entries pad the label and box lists and are skipped.
            for (std::string_view l : m.labels)
                if (!l.empty())
                    QCOMPARE(p.text(text(l)).textColour(), design);

            plbtest::hover(mark);
            QCOMPARE(p.statusLine().text(), text(m.explanation));
            // While the pointer is on the mark, revealed reports it and the mark stays visible but
            // unpainted.
            QVERIFY(p.revealed(text(m.name)));
            QVERIFY(mark.visible() && !mark.label()->painted());
            for (std::string_view l : m.labels)
                if (!l.empty())
                    QCOMPARE(p.text(text(l)).textColour(), QColor(0, 0, 255));
            for (std::string_view b : m.box)
                if (!b.empty())
                    QVERIFY(p.text(text(b)).visible());

            leave(mark);
            // Completion is judged by whether the completionTest control shows, and it must match
            // the complete flag.
            const bool done = p.text(text(p.examples().completionTest)).visible();
            QCOMPARE(done, complete);
            QCOMPARE(p.statusLine().text(), complete ? CompletionText : ContinuePrompt);
            QVERIFY(!p.revealed(text(m.name)) && mark.label()->painted());
            // After leaving, the labels keep the latched colour instead of returning to the design
            // colour.
            for (std::string_view l : m.labels)
                if (!l.empty())
                    QCOMPARE(p.text(text(l)).textColour(), QColor(234, 33, 36));
            for (std::string_view b : m.box)
                if (!b.empty())
                    QVERIFY(!p.text(text(b)).visible());
        }
    }

    // The texts as the pupil reads them, for a few marks of each kind.
    void markTexts_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("explanation");
        QTest::newRow("add 8") << "Revision2" << "StaticText32"
            << "Add 8 to each side of the equation. This will remove (–8) from the left hand side.";
        QTest::newRow("subtract 5") << "Revision2" << "StaticText31"
            << "Subtract 5 from each side of the equation.  This will remove 5 from the left hand side.";
        QTest::newRow("divide by 5") << "Revision2" << "StaticText35" << "Divide each side by 5.";
        QTest::newRow("expand") << "Revision3" << "StaticText21"
            << "Expand the left hand side of the equation using the distributive property:\ra(b + c) = a x b + a x c";
        QTest::newRow("subtract 7a") << "Revision3" << "StaticText19"
            << "Subtract 7a from each side of the equation. This will remove 7a from the right hand side.";
        QTest::newRow("subtract 9") << "Revision101" << "StaticText9"
            << "Subtract 9 from each side of the inequality. This will remove (+9) from the left hand side.";
        QTest::newRow("divide by -5") << "Revision102" << "StaticText46" << "Divide each side by (–5).";
    }

    void markTexts()
    {
        QFETCH(QString, page);
        QFETCH(QString, mark);
        // The texts come straight from the page table, so no page is opened.
        const WorkedPage* w = workedPage(page);
        QVERIFY(w);
        // Marks are matched by control name, so a name missing from the table fails the row.
        const auto it = std::find_if(w->hints.begin(), w->hints.end(),
                                     [&](const HintMark& m) { return text(m.name) == mark; });
        QVERIFY(it != w->hints.end());
        QTEST(text(it->explanation), "explanation");
    }

    // Revision102 reads the answer of its last example, shown one press before the last.
    void lastPageCompletesOnePressEarlyForTheMarks()
    {
        WorkedExamplePage& p = open("Revision102");
        // After 18 of the 19 presses, PushButton2 is the only button left, yet the completionTest
        // control already shows. Leaving StaticText46 therefore gives CompletionText one press
        // early.
        pressTimes(p, 18);
        QCOMPARE(p.statusLine().text(), ContinuePrompt);
        QCOMPARE(continueButtons(p), QStringList{"PushButton2"});
        const plb::StaticText mark = p.text("StaticText46");
        plbtest::hover(mark);
        leave(mark);
        QCOMPARE(p.statusLine().text(), CompletionText);
    }

    // A press whose step is due when a mark shows finds it shown while the pointer rests on it.
    void aMarkUnderThePointerStillCountsAsShown()
    {
        WorkedExamplePage& p = open("Revision101");
        pressTimes(p, 1);
        // The pointer rests on StaticText32 across the next press.
        plbtest::hover(p.text("StaticText32"));
        pressTimes(p, 1);
        // The press uncovered StaticText19. The status still holds the first hint's explanation,
        // because the pointer has not left the mark.
        QVERIFY(p.text("StaticText19").visible());
        QCOMPARE(p.statusLine().text(), text(p.examples().hints[0].explanation));
    }

    void pointerMovingOnAMarkKeepsItsExplanation()
    {
        WorkedExamplePage& p = open("Revision2");
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        pressTimes(p, 1);
        const plb::StaticText mark = p.text("StaticText32");
        const QRect box = p.controls().find(QStringLiteral("StaticText32"))->spec.box;
        QTest::mouseMove(p.content(), QPoint(300, 120));
        for (int i = 0; i < 5; ++i) {
            // Offsets (2,3) to (10,7) from the box's top-left keep the pointer on the mark for
            // five moves.
            QTest::mouseMove(p.content(), box.topLeft() + QPoint(2 + 2 * i, 3 + i));
            QCOMPARE(p.statusLine().text(), text(workedPage("Revision2")->hints[0].explanation));
            QVERIFY(p.revealed("StaticText32") && !mark.label()->painted());
        }
        // The mark counts as shown for the next press, which shows the answer.
        pressTimes(p, 1);
        QVERIFY(p.text("StaticText19").visible());
        // Leaving brings back the Continue prompt and the painting of the mark, and StaticText17
        // keeps the latched colour.
        QTest::mouseMove(p.content(), QPoint(300, 120));
        QCOMPARE(p.statusLine().text(), ContinuePrompt);
        QVERIFY(!p.revealed("StaticText32") && mark.label()->painted());
        QCOMPARE(p.text("StaticText17").textColour(), QColor(234, 33, 36));
    }

    void chains_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("next");
        QTest::newRow("Revision2") << "Revision2" << "Revision" << "Revision3";
        QTest::newRow("Revision3") << "Revision3" << "Revision2" << "HelpWindow1";
        // Revision101 has no back page, so only the Next round trip runs for it.
        QTest::newRow("Revision101") << "Revision101" << "" << "Revision102";
        QTest::newRow("Revision102") << "Revision102" << "Revision101" << "iHelpWin1";
    }

    // Steps shown, then the page left by Next (or Back) and reached again: it starts afresh,
    // every step hidden again and the Continue prompt back. (Where Back and Next lead, and the
    // keys and Close, are checked for every page in the page suite.)
    void chains()
    {
        QFETCH(QString, page);
        QFETCH(QString, back);
        QFETCH(QString, next);
        WorkedExamplePage& p = open(page);
        const QStringList start = visibleControls(p);
        pressTimes(p, 3);

        p.NextButton.press();
        // Back on the next page returns here. The reopened page must show the start controls in
        // the same order.
        openPage(next)->BackButton.press();
        WorkedExamplePage& again = open(page);
        QCOMPARE(visibleControls(again), start);
        QCOMPARE(again.statusLine().text(), ContinuePrompt);

        // The Back round trip mirrors the first: two presses, Back, then Next on the previous
        // page.
        if (!back.isEmpty()) {
            pressTimes(again, 2);
            again.BackButton.press();
            openPage(back)->NextButton.press();
            // open is called again to reach the page that Next produced.
            QCOMPARE(visibleControls(open(page)), start);
            QCOMPARE(open(page).statusLine().text(), ContinuePrompt);
        }
    }

private:
    // Context for the whole test object, reset by init before each test function.
    plbtest::TestContext t;
};

QTEST_MAIN(WorkedPagesTest)
#include "test_worked_pages.moc"
