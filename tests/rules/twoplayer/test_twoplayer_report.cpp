/*
 * Checks the printed two-player report and how the two-player window behaves around printing. Each
 * test builds a marked game with game(), presses the print button or calls the print code
 * directly, then inspects what the test context's printing recorder drew: texts, positions, sizes
 * and page starts. The helpers drawn, find and indexOf turn that recording into plain lists and
 * look-ups. Other tests check the window afterwards: the buttons, the score texts and the flag
 * that marks a game as printed. init must run first, and Qt Test calls it before every slot.
 */
#include <QEnterEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "app/app.h"
#include "platform/qtservices.h"
#include "programoutput.h"
#include "windows/practice/window1.h"
#include "testcontext.h"
#include "rules/twoplayer/twoplayerreport.h"
#include "rules/twoplayer/twoplayerrules.h"
#include "windows/twoplayer/window2.h"

using namespace twoplayer;
using plbtest::DrawCall;

namespace {

// The texts drawn, with "page" where a new page starts.
QStringList drawn(const plbtest::RecordingGraphics& g)
{
    QStringList out;
    for (const DrawCall& c : g.calls)
        out << (c.what == QLatin1String("page") ? QStringLiteral("page") : c.text);
    return out;
}

// Linear search for the first call at index from or later whose text matches exactly; returns
// nullptr when there is none, so a test that dereferences the result depends on that text having
// been drawn.
const DrawCall* find(const plbtest::RecordingGraphics& g, const QString& text, int from = 0)
{
    for (std::size_t i = std::size_t(from); i < g.calls.size(); ++i)
        if (g.calls[i].text == text)
            return &g.calls[i];
    return nullptr;
}

int indexOf(const plbtest::RecordingGraphics& g, const QString& text, int from = 0)
{
    const DrawCall* c = find(g, text, from);
    // The position is the pointer's distance from the start of calls, or -1 when the text is
    // absent.
    return c ? int(c - g.calls.data()) : -1;
}

} // namespace

class TwoPlayerReportTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void winner_data();
    void winner();
    void onePartPerPlayer();
    void pageBreaks_data();
    void pageBreaks();
    void narrowPageMovesTheAnswersDown();
    void playerWithoutQuestions();
    void cancelledPrintGoesOnWithTheGame();
    void printedReportEndsTheGame();
    void hoverOverTheDisabledButton();
    void filePrintPressesTheButton();
    void printsARealPdf();

private:
    // A game of `one` questions for Ann (class 7C) and `two` for Ben, made and marked.
    Window2& game(int one, int two);

    // Reset in init before every test; its printing member records drawn pages and counts dialogs,
    // and printConfirmed decides whether the print dialog is accepted.
    plbtest::TestContext t;
};

void TwoPlayerReportTest::init()
{
    t.reset();
    // A fixed locale keeps number texts such as "66.7" the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    Module1& m = t.m1();
    m.Tik = QStringLiteral("✓");
    m.Cros = QStringLiteral("✗");
    m.Fon = QStringLiteral("D050000L");
    m.L = QStringLiteral("Easy (No Fractions)");
    m.DateS = QStringLiteral("9/3/2026");
    // cancelledPrintGoesOnWithTheGame sets N to this same 200 to reach the case where the game
    // cannot go on.
    m.MaxNo = 200;
    plb::instance<Window1>();   // the options are read through the practice window
}

Window2& TwoPlayerReportTest::game(int one, int two)
{
    Window2& w = plb::instance<Window2>();
    Module1& m = t.m1();
    w.Name1 = QStringLiteral("Ann");
    w.Class1 = QStringLiteral("7C");
    w.Name2 = QStringLiteral("Ben");
    // Questions alternate while both players have some left.
    int k1 = 0, k2 = 0;
    // Turns alternate, Ann first. For example, game(2, 1) gives Ann questions 1 and 3 and Ben
    // question 2, which is why Ann's rows read "x + 1 = 4" and "x + 3 = 6".
    while (k1 < one || k2 < two) {
        for (int player = 1; player <= 2; ++player) {
            // k refers to the counter of the player whose turn it is, so ++k below advances that
            // player's count.
            int& k = player == 1 ? k1 : k2;
            if (k >= (player == 1 ? one : two))
                continue;
            ++k;
            ++m.N;
            SumRecord& q = m.rec(m.N);
            q.QN = m.N;
            q.Eq = QStringLiteral("x + %1 = %2").arg(m.N).arg(m.N + 3);
            q.Ans1 = 3;
            // Each player's 3rd, 6th, 9th… question is marked wrong, so three questions give 2
            // right (66.7) and two give 2 right (100).
            const bool right = k % 3 != 0;
            q.Y1a = right ? QStringLiteral("3") : QStringLiteral("4");
            q.r2 = right ? m.Tik : m.Cros;
            (player == 1 ? w.P1N : w.P2N)[std::size_t(k)] = m.N;
            if (right)
                ++(player == 1 ? w.P1Score : w.P2Score);
        }
    }
    w.Sn1 = one;
    w.Sn2 = two;
    // Ten points for each right answer, which is the "Score: 20" seen for two right answers.
    w.SBoard1 = w.P1Score * 10;
    w.SBoard2 = w.P2Score * 10;
    w.P1Score1 = percentage(w.P1Score, one);
    w.P2Score1 = percentage(w.P2Score, two);
    m.Que = 2;
    // The buttons are shown as at the end of a game, so tests can see which of them printing
    // hides.
    w.PrintButton.setVisible(true);
    w.ContinueButton1.setVisible(true);
    w.ContinueButton2.setVisible(true);
    return w;
}

// ---- Winner ------------------------------------------------------------------------------------

void TwoPlayerReportTest::winner_data()
{
    QTest::addColumn<int>("one");   // Ann's questions
    QTest::addColumn<int>("two");
    QTest::addColumn<QString>("winner");
    // Right answers: two of every three questions.
    QTest::newRow("equal right answers, other percentages") << 3 << 2 << "Winner: Draw (No Winner)";
    // 12 questions give Ann 8 right (66.7%), 7 give Ben 5 right (71.4%); Ann still wins on right
    // answers.
    QTest::newRow("more right answers, lower percentage") << 12 << 7 << "Winner: Ann";
    QTest::newRow("player 2 ahead") << 1 << 4 << "Winner: Ben";
    QTest::newRow("no questions at all") << 0 << 0 << "Winner: Draw (No Winner)";
}

void TwoPlayerReportTest::winner()
{
    QFETCH(int, one);
    QFETCH(int, two);
    QFETCH(QString, winner);
    Window2& w = game(one, two);
    w.PrintButton.press();
    const QStringList texts = drawn(t.printing->pages);
    // The winner line closes both parts, so it appears twice and is the last text drawn.
    QCOMPARE(texts.count(winner), 2);   // in each part
    QCOMPARE(texts.last(), winner);
}

// ---- Layout --------------------------------------------------------------------------------

void TwoPlayerReportTest::onePartPerPlayer()
{
    Window2& w = game(2, 1);
    w.PrintButton.press();
    const plbtest::RecordingGraphics& g = t.printing->pages;
    const QString annResult = QStringLiteral("Ann. RESULT: Sums done: 2; Sums correct: 2; Score: 20 (100/100 Marks).");
    const QString benResult = QStringLiteral("Ben. RESULT: Sums done: 1; Sums correct: 1; Score: 10 (100/100 Marks).");
    const QStringList expected{
        "Name: Ann", "Pellumbrastine   Type: Easy (No Fractions)   Date: 9/3/2026   Class: 7C",
        "Solve the equations.",
        "1.", "x + 1 = 4", "Answer: x = 3", "Your answer: x = 3", "✓",
        "2.", "x + 3 = 6", "Answer: x = 3", "Your answer: x = 3", "✓",
        "Note: ", "✓", "✗", "= correct; ", "= wrong.", annResult, benResult, "Winner: Ann",
        "page",
        "Name: Ben", "Pellumbrastine   Type: Easy (No Fractions)   Date: 9/3/2026",
        "Solve the equations.",
        "1.", "x + 2 = 5", "Answer: x = 3", "Your answer: x = 3", "✓",
        "Note: ", "✓", "✗", "= correct; ", "= wrong.", benResult, annResult, "Winner: Ann",
    };
    // The full list also shows that Ben's header has no class, since Class2 is never set, and that
    // each part gives its own player's result before the other's.
    QCOMPARE(drawn(g), expected);

    const DrawCall* name = find(g, "Name: Ann");
    // On a part's first page the name line is 12 points; pageBreaks expects 10 on further pages.
    QCOMPARE(name->size, 12);
    QVERIFY(name->bold);
    QCOMPARE(name->wrap, 612 - 52);
    const DrawCall* result = find(g, annResult);
    // Ann's rows sit at 88 and 108; the legend comes 18 below the last row (126) and the result 14
    // below that (140).
    QCOMPARE(result->y, 88 + 20 + 32);
    QVERIFY(result->bold);
    QCOMPARE(result->wrap, 612 - 52);
    QCOMPARE(find(g, "x + 2 = 5")->y, 88);   // player 2's part starts again at the top
    QCOMPARE(t.m1().Count, 1);
    QCOMPARE(t.printing->setupsSeen, QStringList{QString()});
}

// Rows a page on a page 792 points high: the first page of a part holds rows at 88 to 728, each
// further page rows at 73 to 713; the closing block goes to a page of its own when the last
// row's baseline is below 676.
void TwoPlayerReportTest::pageBreaks_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("pages");          // pages of player 1's part
    QTest::addColumn<int>("lastRowY");
    QTest::addColumn<int>("legendY");
    // Trace: row k of the first page is at 88 + (k-1)*20, so row 30 is at 668, above 676, and the
    // legend stays 18 lower at 686.
    QTest::newRow("30 rows, block below") << 30 << 1 << 668 << 686;
    // Row 31 at 688 is below 676, so the closing block starts a new page with the legend at 78.
    QTest::newRow("31 rows, block on its own page") << 31 << 2 << 688 << 78;
    QTest::newRow("33 rows fill the first page") << 33 << 2 << 728 << 78;
    // Row 34 opens page 2 at 73 and the legend follows 18 lower at 91.
    QTest::newRow("34th row on the next page") << 34 << 2 << 73 << 91;
    // Page 2 holds rows 34 to 66, so row 66 is at 73 + 32*20 = 713, below 676, and the block moves
    // to page 3.
    QTest::newRow("66 rows, block on a third page") << 66 << 3 << 713 << 78;
    QTest::newRow("67 rows") << 67 << 3 << 73 << 91;
}

void TwoPlayerReportTest::pageBreaks()
{
    QFETCH(int, questions);
    QFETCH(int, pages);
    QFETCH(int, lastRowY);
    QFETCH(int, legendY);
    Window2& w = game(questions, 1);
    w.PrintButton.press();
    const plbtest::RecordingGraphics& g = t.printing->pages;
    const int partTwo = indexOf(g, "Name: Ben");
    QVERIFY(partTwo > 0);

    int page = 1;
    for (int i = 0; i < partTwo; ++i) {
        const DrawCall& c = g.calls[std::size_t(i)];
        if (c.what == QLatin1String("page")) {
            ++page;
            if (i + 1 < partTwo) {   // each further page of the part starts with its header
                QCOMPARE(g.calls[std::size_t(i + 1)].text, QStringLiteral("Name: Ann"));
                QCOMPARE(g.calls[std::size_t(i + 1)].size, 10);
                QCOMPARE(g.calls[std::size_t(i + 2)].text,
                         QStringLiteral("Pellumbrastine   Type: Easy (No Fractions)    Date: 9/3/2026"));
            }
        }
        // This picks out the row numbers such as "12.": the result lines also end in '.', but they
        // are bold, so they are skipped.
        if (c.text.endsWith('.') && c.x == 32 && c.size == 12 && !c.bold && !c.italic) {
            const int k = c.text.chopped(1).toInt();
            // For example, k = 35 gives 73 + 1*20 = 93 on page 2, and k = 67 gives 73 + (33 %
            // 33)*20 = 73 on page 2 + 33/33 = 3.
            const int expectedY = k <= 33 ? 88 + (k - 1) * 20 : 73 + (k - 34) % 33 * 20;
            QCOMPARE(c.y, expectedY);
            QCOMPARE(page, k <= 33 ? 1 : 2 + (k - 34) / 33);
        }
    }
    QCOMPARE(page - 1, pages);   // the last "page" before part 2 starts part 2
    // With 30 or more questions the first match of "N." is Ann's last row, since Ben's part only
    // has "1.".
    QCOMPARE(find(g, QString::number(questions) + ".")->y, lastRowY);
    QCOMPARE(find(g, "Note: ")->y, legendY);
}

void TwoPlayerReportTest::narrowPageMovesTheAnswersDown()
{
    t.printing->pages.pageW = 300;   // the mark's column at 260
    Window2& w = game(2, 0);
    w.PrintButton.press();
    const plbtest::RecordingGraphics& g = t.printing->pages;
    // "Answer: x = 3" is 78 wide (+230 > 260): a line of its own at 88; "Your answer: x = 3"
    // is 108 wide (+175 > 260): a third line at 65; the mark on that last line.
    QCOMPARE(find(g, "1.")->y, 88);
    QCOMPARE(find(g, "Answer: x = 3")->x, 88);
    // The lines of a wrapped row are 14 apart: 88, 102, 116.
    QCOMPARE(find(g, "Answer: x = 3")->y, 102);
    QCOMPARE(find(g, "Your answer: x = 3")->x, 65);
    QCOMPARE(find(g, "Your answer: x = 3")->y, 116);
    QCOMPARE(find(g, "✓")->x, 260);
    QCOMPARE(find(g, "✓")->y, 116);
    QCOMPARE(find(g, "✓")->colour, QColor(220, 0, 0));
    // The next row starts 20 below the last line the previous row used: 116 + 20.
    QCOMPARE(find(g, "2.")->y, 136);

    // Wider, the typed answer stays on the answer's line at 175.
    t.printing->pages.calls.clear();
    t.printing->pages.pageW = 330;
    // Re-enabling is needed because a printed report disables the button.
    w.PrintButton.setEnabled(true);
    w.PrintButton.press();
    // At 330 the typed answer, 108 wide from 175, ends at 283 and no longer needs a line of its
    // own.
    QCOMPARE(find(g, "Your answer: x = 3")->x, 175);
    QCOMPARE(find(g, "Your answer: x = 3")->y, 102);
}

void TwoPlayerReportTest::playerWithoutQuestions()
{
    Window2& w = game(0, 2);
    w.PrintButton.press();
    const plbtest::RecordingGraphics& g = t.printing->pages;
    // With no rows the legend goes 18 below the first row position of 88, and the result comes 14
    // lower at 120.
    QCOMPARE(find(g, "Note: ")->y, 106);
    QCOMPARE(indexOf(g, "Note: "), 3);   // right after the header
    QCOMPARE(find(g, "Ann. RESULT: Sums done: 0; Sums correct: 0; Score: 0 (0/100 Marks).")->y, 120);
}

// ---- The game around it --------------------------------------------------------------------

void TwoPlayerReportTest::cancelledPrintGoesOnWithTheGame()
{
    Window2& w = game(3, 2);
    // The print dialog is answered as cancelled.
    t.printing->printConfirmed = false;
    w.PrintButton.press();
    QVERIFY(t.printing->pages.calls.empty());
    QVERIFY(w.PrintButton.enabled());
    QVERIFY(w.ContinueButton1.visible() && w.ContinueButton2.visible());
    QVERIFY(w.QuitButton.visible());
    // flag2 stays 0 here; printedReportEndsTheGame shows it goes to 1 once a report is printed.
    QCOMPARE(t.m1().flag2, 0);
    QCOMPARE(w.RorWStaticText1.text(), QStringLiteral("Your Score: 66.7/100 Marks."));
    QCOMPARE(w.RorWStaticText2.text(), QStringLiteral("Your Score: 100/100 Marks."));

    // With the store full the game cannot go on.
    t.m1().N = 200;
    w.PrintButton.press();
    QVERIFY(!w.ContinueButton1.visible() && !w.ContinueButton2.visible());
    QVERIFY(w.QuitButton.visible());
}

void TwoPlayerReportTest::printedReportEndsTheGame()
{
    Window2& w = game(3, 2);
    w.PrintButton.press();
    QCOMPARE(t.m1().flag2, 1);
    QVERIFY(!w.PrintButton.enabled());
    // The button stays on show but disabled.
    QVERIFY(w.PrintButton.visible());
    QVERIFY(!w.ContinueButton1.visible() && !w.ContinueButton2.visible());
    QVERIFY(w.QuitButton.visible());
    QCOMPARE(w.RorWStaticText1.text(), QStringLiteral("Your Score: 66.7/100 Marks."));

    // A cancelled print afterwards keeps the game over.
    t.printing->printConfirmed = false;
    // The button must be enabled again to press it at all.
    w.PrintButton.setEnabled(true);
    w.PrintButton.press();
    QVERIFY(!w.ContinueButton1.visible() && !w.ContinueButton2.visible());
}

void TwoPlayerReportTest::hoverOverTheDisabledButton()
{
    Window2& w = game(3, 2);
    // Qt 6 form: local, scene and global positions are all (2, 2); sendEvent delivers the event
    // directly, so no real mouse is needed.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QEvent leave(QEvent::Leave);
    // A distinctive text shows whether hovering over the enabled button changed anything.
    w.RorWStaticText1.setText(QStringLiteral("Congratulations! That's it!"));

    QCoreApplication::sendEvent(w.PrintButton.widget(), &enter);   // enabled: nothing
    QCOMPARE(w.RorWStaticText1.text(), QStringLiteral("Congratulations! That's it!"));

    w.PrintButton.setEnabled(false);
    QCoreApplication::sendEvent(w.PrintButton.widget(), &enter);
    QCOMPARE(w.RorWStaticText1.text(), QStringLiteral("Please print from the File Menu."));
    QCOMPARE(w.RorWStaticText2.text(), QStringLiteral("Please print from the File Menu."));
    QCoreApplication::sendEvent(w.PrintButton.widget(), &leave);
    // Leaving puts back the score texts, not the text set before the hover.
    QCOMPARE(w.RorWStaticText1.text(), QStringLiteral("Your Score: 66.7/100 Marks."));
    QCOMPARE(w.RorWStaticText2.text(), QStringLiteral("Your Score: 100/100 Marks."));
}

// File > Print reaches the two-player report once a game was started; a cancelled print from
// the menu leaves "Print Reports" disabled for the rest of the game.
void TwoPlayerReportTest::filePrintPressesTheButton()
{
    App app;
    Window2& w = game(3, 2);
    t.printing->printConfirmed = false;
    // The first call goes through a cancelled dialog.
    app._FilePrint_Action();
    QCOMPARE(t.printing->printDialogs, 1);
    QVERIFY(!w.PrintButton.enabled());
    QVERIFY(w.ContinueButton1.visible() && w.ContinueButton2.visible());

    t.printing->printConfirmed = true;
    // The menu opens the dialog again even though the button is now disabled.
    app._FilePrint_Action();
    QCOMPARE(t.printing->printDialogs, 2);
    QCOMPARE(t.m1().flag2, 1);
    const QStringList texts = drawn(t.printing->pages);
    QVERIFY(texts.contains("Name: Ann") && texts.contains("Name: Ben"));
    QVERIFY(!w.PrintButton.enabled());
}

void TwoPlayerReportTest::printsARealPdf()
{
    // 40 + 35 = 75 questions, numbered 1 to 75 as the loop below expects; each part has more than
    // 33 rows, so each needs at least two pages.
    Window2& w = game(40, 35);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    // The job takes over the printer by move.
    auto job = plb::startPrintJob(std::move(printer));
    // The reports are built from the window's fields, without going through the button; Class2 is
    // never set.
    const PlayerReport one{w.Name1, w.Class1, w.Sn1, &w.P1N, w.P1Score, w.SBoard1, w.P1Score1};
    const PlayerReport two{w.Name2, w.Class2, w.Sn2, &w.P2N, w.P2Score, w.SBoard2, w.P2Score1};
    printTwoPlayerReport(*job, t.m1(), one, two, false);
    // The file is read back only after finish().
    job->finish();

    // The text as read back, blanks left out (the reader spaces narrow glyphs as it likes).
    const QString text = plbtest::programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                             .remove(QLatin1Char(' '));
    QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) read nothing");
    QVERIFY(text.contains(QStringLiteral("Name:Ann")));
    QVERIFY(text.contains(QStringLiteral("Name:Ben")));
    QVERIFY(text.contains(QStringLiteral("Class:7C")));
    QCOMPARE(text.count(QStringLiteral("Winner:Ann")), 2);
    for (int i = 1; i <= 75; ++i)
        QVERIFY2(text.contains(QStringLiteral("x+%1=%2").arg(i).arg(i + 3)), qPrintable(QString::number(i)));
    // pdftotext ends each page with a form feed, and two parts of at least two pages each give at
    // least four.
    QVERIFY(text.count(QChar('\f')) >= 4);   // each part over at least two pages
}

// Creates the Qt application and runs every private slot, calling init before each one.
QTEST_MAIN(TwoPlayerReportTest)
#include "test_twoplayer_report.moc"
