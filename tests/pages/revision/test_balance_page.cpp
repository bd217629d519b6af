/*
 * Drives the balance page the way a pupil would and checks what it shows. Each test opens the page
 * through showPage. It then sends real mouse clicks or pointer moves to whatever widget lies under
 * a design-box point, and reads the result back as a compact scene string. describe builds that
 * string from which beam lines, row labels and ground slots are visible. Clicks go through
 * clickAll, clickLabel and clickAt, never through slots directly. init resets the shared
 * plbtest::TestContext before every test function.
 */
#include <QEnterEvent>
#include <QtTest>

#include "platform/widgets.h"
#include "pages/revision/balancepage.h"
#include "pointer.h"
#include "shellwindows.h"
#include "testcontext.h"

using plbtest::leave;

namespace {

// Shows the page named Revision with the current tutorial options. When the result is not a
// Revision, qFatal stops the whole run, because no test can go on without it.
Revision& openBalance()
{
    auto* page = qobject_cast<Revision*>(showPage(QStringLiteral("Revision"), plbtest::tutorialOptionsNow()));
    if (!page)
        qFatal("the balance page did not open");
    return *page;
}

bool shown(const TutorialPage& p, const QString& name)
{
    return p.controls().get<plb::Control>(name).visible();
}

// The scene as a pupil reads it: the beam drawn ("A" level, "B" left up, "C" left down), the
// columns each row shows, then the ground slots that hold a one: "B; B13 Y12345; G2".
QString describe(const TutorialPage& p)
{
    QString beams;
    for (QChar b : QStringLiteral("ABC")) {
        // The beam has five pieces: the bare Line<b> plus Line<b>1 to Line<b>4. The bools add as 0
        // or 1, so LineA with LineA1 to LineA4 all shown gives 5 and the letter "A". One to four
        // of them give "A(partly)", and none adds nothing.
        int lines = shown(p, QStringLiteral("Line") + b);
        for (int i = 1; i <= 4; ++i)
            lines += shown(p, QStringLiteral("Line%1%2").arg(b).arg(i));
        if (lines == 5)
            beams += b;
        else if (lines > 0)
            beams += QStringLiteral("%1(partly)").arg(b);
    }
    QStringList rows;
    // The test names tie rows A, B and C to the left side and X, Y and Z to the right, one row of
    // each side for each beam position. A row appears only when some column adds text.
    for (QChar r : QStringLiteral("ABCXYZ")) {
        QString cols;
        for (int c = 1; c <= 5; ++c) {
            const QString key = QStringLiteral("%1%2").arg(r).arg(c);
            // Columns with no label control are skipped, so a row need not have all five columns.
            if (!p.controls().find(QStringLiteral("StaticText") + key))
                continue;
            const bool label = shown(p, QStringLiteral("StaticText") + key);
            // The '!' comes before the column number. A shown label whose square is hidden reads
            // "!3"; a hidden label whose square is shown adds only "!".
            if (label != shown(p, QStringLiteral("Rectangle") + key))
                cols += QLatin1Char('!');   // a label without its square, or the reverse
            if (label)
                cols += QString::number(c);
        }
        if (!cols.isEmpty())
            rows << QString(r) + cols;
    }
    QStringList ground;
    // Ground slots G and H take the ones clicked off the left and right rows, as the data shows
    // ("A2" gives G2, "X1" gives H1). Only labels are checked here, with no '!' for squares.
    for (QChar s : QStringLiteral("GH")) {
        QString cols;
        for (int c = 1; c <= 5; ++c) {
            const QString key = QStringLiteral("%1%2").arg(s).arg(c);
            if (p.controls().find(QStringLiteral("StaticText") + key) && shown(p, QStringLiteral("StaticText") + key))
                cols += QString::number(c);
        }
        if (!cols.isEmpty())
            ground << QString(s) + cols;
    }
    // Sections stay even when empty, so the start scene ends in "; " as in "A; A123 X12345; ".
    return beams + QStringLiteral("; ") + rows.join(QLatin1Char(' ')) + QStringLiteral("; ") + ground.join(QLatin1Char(' '));
}

// A click of the pupil at a place of the page: it reaches whatever control lies there on top.
void clickAt(const TutorialPage& p, QPoint windowPos)
{
    // childAt takes the point in content coordinates and returns the deepest child there. An empty
    // spot falls back to the content widget itself, so the click is still sent.
    QWidget* target = p.content()->childAt(windowPos);
    if (!target)
        target = p.content();
    // mouseClick positions relative to the widget it is given, so the point is mapped into the
    // target's own coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(p.content(), windowPos));
}

// A click at the middle of a label's design box.
void clickLabel(const TutorialPage& p, const QString& label)
{
    const auto* e = p.controls().find(label);
    QVERIFY2(e, qPrintable(label));
    // A click at a hidden label's place would reach whatever lies below it. This check makes a
    // wrong click list fail with the label's name instead.
    QVERIFY2(e->widget->isVisible(), qPrintable(label + QStringLiteral(" is hidden")));
    // The design box is read in content coordinates, the same space clickAt hands to childAt.
    clickAt(p, e->spec.box.center());
}

void clickAll(const TutorialPage& p, const QString& labels)
{
    // "A2 B3" clicks StaticTextA2, then StaticTextB3; repeated spaces are skipped.
    for (const QString& l : labels.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        clickLabel(p, QStringLiteral("StaticText") + l);
}

// Controls that belong to the solved state. The tests check all of them together against the
// solved flag.
const QStringList SolutionGroup{"StaticText4", "StaticText5", "StaticText6", "StaticText8", "StaticText9",
                                "StaticText16", "StaticText17", "StaticText18", "StaticText28"};

const QString Prompt = QStringLiteral("Please click on a 'weight' to move it.");
const QString Solved = QStringLiteral("Congratulations!");

} // namespace

class BalancePageTest : public QObject {
    Q_OBJECT
private slots:
    // init runs before each test function, so every test starts from a reset context.
    void init() { t.reset(); }

    void newPageIsLevelWithNothingSolved()
    {
        Revision& p = openBalance();
        QCOMPARE(p.windowTitle(), QStringLiteral("Pellumbrastine"));
        QCOMPARE(p.content()->size(), QSize(680, 510));
        QCOMPARE(describe(p), QStringLiteral("A; A123 X12345; "));
        for (const QString& s : SolutionGroup)
            QVERIFY2(!shown(p, s), qPrintable(s));
        QCOMPARE(p.statusLine().text(), Prompt);
        // On this page BackButton is absent from the controls, not merely hidden, so find returns
        // null.
        QVERIFY(!p.controls().find(QStringLiteral("BackButton")));
        QVERIFY(p.CButton.visible() && p.NextButton.visible());
    }

    // Clicks at the middle of the labels, from a new page; then what the page shows.
    void moves_data()
    {
        // The expected scenes use the describe format. A row's labels follow the beam: A and X
        // when level, B and Y when the left is up, C and Z when it is down, each keeping its
        // column numbers. A click on a one sends it to the same column of G or H, and a click on a
        // ground slot puts it back. For example, "A2" leaves B13 with G2, and "A2 G2" restores the
        // start.
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("solved");

        QTest::newRow("a left one off tilts left up") << "A2" << "B; B13 Y12345; G2" << false;
        QTest::newRow("the other one keeps it up") << "A2 B3" << "B; B1 Y12345; G23" << false;
        QTest::newRow("a right one off tilts left down") << "X1" << "C; C123 Z2345; H1" << false;
        QTest::newRow("level again, not solved") << "X1 C3" << "A; A12 X2345; G3 H1" << false;
        QTest::newRow("the carry keeps columns") << "A3 Y4 X1" << "C; C12 Z235; G3 H14" << false;
        QTest::newRow("right put-back keeps left down") << "X1 Z2 H1" << "C; C123 Z1345; H2" << false;
        QTest::newRow("right put-back tilts left up") << "X3 C2 H3" << "B; B13 Y12345; G2" << false;
        QTest::newRow("left put-back levels") << "A2 G2" << "A; A123 X12345; " << false;
        QTest::newRow("solved from left down") << "X1 Z2 C2 C3" << "A; A1 X345; G23 H12" << true;
        QTest::newRow("solved from left up") << "A2 B3 Y1 Y2" << "A; A1 X345; G23 H12" << true;
        QTest::newRow("solved by a put-back") << "X1 Z2 Z3 C2 C3 H3" << "A; A1 X345; G23 H12" << true;
        QTest::newRow("a put-back leaves the solution") << "X1 Z2 C2 C3 G2" << "C; C12 Z345; G3 H12" << false;
        QTest::newRow("right put-back from solved") << "X1 Z2 C2 C3 H1" << "B; B1 Y1345; G23 H2" << false;
        QTest::newRow("every right one off") << "X1 Z5 Z3 Z2 Z4" << "C; C123; H12345" << false;
    }

    void moves()
    {
        QFETCH(QString, clicks);
        QFETCH(bool, solved);
        Revision& p = openBalance();
        clickAll(p, clicks);
        // QTEST compares against the scene column directly, so that column needs no QFETCH.
        QTEST(describe(p), "scene");
        // Every solution control must agree with solved: all shown when solved, all hidden when
        // not.
        for (const QString& s : SolutionGroup)
            QCOMPARE(shown(p, s), solved);
        QCOMPARE(p.statusLine().text(), solved ? Solved : Prompt);
    }

    // Only a one's label takes the click: not the x weight, not the rim of a square outside its
    // label, not a hidden weight.
    void clicksThatMoveNothing()
    {
        Revision& p = openBalance();
        clickAt(p, QPoint(183, 270));   // the x weight's square and label
        clickAt(p, QPoint(399, 263));   // the rim of RectangleX1, beside its label
        clickAt(p, QPoint(242, 279));   // the rim of RectangleA3
        clickAt(p, QPoint(218, 296));   // where row B's column 2 would stand
        QCOMPARE(describe(p), QStringLiteral("A; A123 X12345; "));
        // The model's balance must still equal a default-constructed Balance, so the model is
        // checked as well as the drawing.
        QCOMPARE(p.scene().balance, balance::Balance());
    }

    void hintExplainsAndLatchesItsColours()
    {
        Revision& p = openBalance();
        // These four clicks reach the solved state, as in the moves data, so the mark StaticText8
        // is showing.
        clickAll(p, "X1 Z2 C2 C3");
        const plb::StaticText mark = p.text("StaticText8");
        const plb::StaticText prompt = p.text("StaticText28");
        const plb::StaticText m17 = p.text("StaticText17"), m18 = p.text("StaticText18");
        // Before any hover, the two labels keep their two slightly different design colours.
        QCOMPARE(m17.textColour(), QColor(239, 31, 29));
        QCOMPARE(m18.textColour(), QColor(239, 32, 28));

        // Hovering puts the explanation in the status line, hides the prompt label and stops
        // painting the mark. It also recolours the two labels and four ground squares.
        plbtest::hover(mark);
        QCOMPARE(p.statusLine().text(), QStringLiteral(
            "Take away (subtract) 2 from each side to ensure that the equation is still balanced."));
        QVERIFY(!prompt.visible());
        QVERIFY(!mark.label()->painted());
        QCOMPARE(m17.textColour(), QColor(255, 3, 255));
        QCOMPARE(m18.textColour(), QColor(255, 3, 255));
        for (const char* s : {"RectangleG2", "RectangleG3", "RectangleH1", "RectangleH5"})
            QCOMPARE(p.control<plb::RectangleControl>(s).fillColour(), QColor(255, 150, 255));

        // Leaving gives both labels one common colour, different from both design colours. The
        // status line then shows the longer congratulation instead of the short Solved text.
        leave(mark);
        const QString longer = QStringLiteral("Congratulations! You have just solved the equation.");
        QCOMPARE(p.statusLine().text(), longer);
        QVERIFY(prompt.visible() && mark.visible() && mark.label()->painted());
        QCOMPARE(m17.textColour(), QColor(234, 33, 36));
        QCOMPARE(m18.textColour(), QColor(234, 33, 36));
        QCOMPARE(p.control<plb::RectangleControl>("RectangleG2").fillColour(), QColor(Qt::white));

        // Again: the same; then a move and a new success keep the hint's red.
        plbtest::hover(mark);
        leave(mark);
        QCOMPARE(p.statusLine().text(), longer);
        // Putting G2 back unsolves the page, so the mark and prompt hide and the status returns to
        // Prompt.
        clickAll(p, "G2");
        QCOMPARE(p.statusLine().text(), Prompt);
        QVERIFY(!mark.visible() && !prompt.visible());
        // Clicking C2 solves the page again. The status shows the short Solved text because the
        // mark has not been visited, and the labels keep the colour latched by the first visit.
        clickAll(p, "C2");
        QCOMPARE(p.statusLine().text(), Solved);
        QVERIFY(mark.visible() && prompt.visible());
        QCOMPARE(m17.textColour(), QColor(234, 33, 36));
        QCOMPARE(m18.textColour(), QColor(234, 33, 36));
    }

    // The pointer comes onto the '?' and moves about on it: the explanation stays, the '?'
    // stays aside, and only the pointer's leaving brings it back.
    void pointerMovingOnTheMarkKeepsTheExplanation()
    {
        Revision& p = openBalance();
        p.show();
        // Real pointer moves need the window on screen, so the test waits until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        clickAll(p, "X1 Z2 C2 C3");
        const plb::StaticText mark = p.text("StaticText8");
        const QRect box = p.controls().find(QStringLiteral("StaticText8"))->spec.box;
        // Starting outside the mark makes the first move into the box a real entry.
        QTest::mouseMove(p.content(), QPoint(300, 420));
        for (int i = 0; i < 5; ++i) {
            // Offsets (3,4) to (15,8) from the box's top-left keep the pointer on the mark for
            // five moves, and each move must leave the explanation up.
            QTest::mouseMove(p.content(), box.topLeft() + QPoint(3 + 3 * i, 4 + i));
            QCOMPARE(p.statusLine().text(), QStringLiteral(
                "Take away (subtract) 2 from each side to ensure that the equation is still balanced."));
            QVERIFY(!mark.label()->painted());
        }
        // Only this move off the mark brings back the longer congratulation and the painting of
        // the mark.
        QTest::mouseMove(p.content(), QPoint(300, 420));
        QCOMPARE(p.statusLine().text(), QStringLiteral("Congratulations! You have just solved the equation."));
        QVERIFY(mark.label()->painted());
    }

    void everyVisitStartsAfresh()
    {
        Revision& p = openBalance();
        clickAll(p, "X1 Z2 C2 C3");
        // C closes the page, so openPage no longer finds it. Reopening must show the start scene
        // even after a solved visit.
        p.CButton.press();
        QVERIFY(!openPage(QStringLiteral("Revision")));
        Revision& again = openBalance();
        QCOMPARE(describe(again), QStringLiteral("A; A123 X12345; "));
        QCOMPARE(again.statusLine().text(), Prompt);

        clickAll(again, "A2");
        // Next replaces this page with Revision2. Back from there closes Revision2 and reopens
        // Revision, which is again level despite the earlier A2.
        again.NextButton.press();
        QVERIFY(!openPage(QStringLiteral("Revision")));
        TutorialPage* second = openPage(QStringLiteral("Revision2"));
        QVERIFY(second);
        second->BackButton.press();
        QVERIFY(!openPage(QStringLiteral("Revision2")));
        QVERIFY(openPage(QStringLiteral("Revision")));
        QCOMPARE(describe(*openPage(QStringLiteral("Revision"))), QStringLiteral("A; A123 X12345; "));
    }

private:
    // Context for the whole test object, reset by init before each test function.
    plbtest::TestContext t;
};

QTEST_MAIN(BalancePageTest)
#include "test_balance_page.moc"
