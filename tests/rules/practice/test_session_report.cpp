// The printed session report: its layout as recorded drawing calls, its times and texts, and the
// print button of the practice window with its dialog, its hover texts and the File menu.

#include <QEnterEvent>
#include <QtTest>

#include "app/app.h"
#include "windows/dialogs.h"
#include "core/module1.h"
#include "platform/numbertext.h"
#include "platform/window.h"
#include "rules/practice/sessionreport.h"
#include "windows/practice/window1.h"
#include "pointer.h"
#include "testcontext.h"

using plbtest::DrawCall;
using plbtest::RecordingGraphics;
using plbtest::RecordingPrintJob;

using plbtest::hover;
using plbtest::leave;

namespace {

// These are the mark glyphs. fill stores them as the module's tick and cross, and the tests look
// them up to find each row's mark.
const QString Tick = QStringLiteral("\u2713");
const QString Cross = QStringLiteral("\u2717");

// Widths that follow the size, as real fonts do: 6 units a character at 12 points, 4 at 8.
class SizedRecorder : public RecordingGraphics {
public:
    // Width grows with the size. "  x + " has 6 characters, giving 6 × 12 / 2 = 36 at 12 points
    // and 6 × 8 / 2 = 24 at 8.
    double stringWidth(const QString& text) const override { return text.size() * textSize() / 2.0; }
};

// n answered equations, 2x + i = ..., right when i is odd; Help used on question 3.
void fill(Module1& m, int n, bool inequalities = false)
{
    // The marks are drawn in this font, which rowOfAQuestion checks.
    m.Fon = QStringLiteral("D050000L [urw]");
    m.Tik = Tick;
    m.Cros = Cross;
    m.L = QStringLiteral("Easy");
    for (int i = 1; i <= n; ++i) {
        SumRecord& q = m.rec(i);
        q.QN = i;
        // Row 2, for example, reads "2x + 2 = 4", and its Ans1 is 1.
        q.Eq = QStringLiteral("2x + %1 = %2").arg(i).arg(i + 2);
        q.Eq1 = q.Eq;
        q.Ans1 = 1;
        q.sd2 = inequalities ? QStringLiteral("\u2265") : QString();
        // Odd rows type the answer "1" and get the tick; even rows type "4" and get the cross.
        const bool right = i % 2 == 1;
        // For inequalities, the typed text starts with the sign, as a pupil types it.
        q.Y1a = (inequalities ? QStringLiteral("\u2265") : QString()) + (right ? QStringLiteral("1") : QStringLiteral("4"));
        q.r2 = right ? Tick : Cross;
        q.Indicator = i == 3 ? QStringLiteral("H") : QString();
    }
    m.N = n;
    m.MaxNo = 200;
    // Score counts the odd rows from 1 to n, so 3 rows give 2. score1 is that count as a rounded
    // percentage, and n of 0 gives 0 without dividing.
    m.Score = (n + 1) / 2;
    m.score1 = n ? std::round(100.0 * m.Score / n) : 0;
    // Each question takes 12 seconds, so the average comes out as 12 s.
    m.TotalSec = 12.0 * n;
}

report::Heading heading(bool inequalities = false, const QString& className = QString())
{
    // The heading values are fixed; an empty class name leaves the class out of the header line.
    report::Heading h;
    h.name = QStringLiteral("Ann Lee");
    h.level = QStringLiteral("Easy");
    h.date = QStringLiteral("09/03/2026");
    h.className = className;
    h.inequalities = inequalities;
    return h;
}

// Prints the report of m on a page of the given printable size.
void print(Module1& m, RecordingGraphics& g, int width = 612, int height = 792, bool inequalities = false)
{
    // This is the printable size the layout reads; the defaults give a 612 by 792 page.
    g.pageW = width;
    g.pageH = height;
    RecordingPrintJob job(&g);
    // Fills AveMin and AveSec from TotalSec and N before the report is drawn, as the print button
    // does.
    report::workOutAverageTime(m);
    report::printSessionReport(job, m, heading(inequalities));
}

// The first call that drew exactly this text, and the page it is on (0 for the first page).
const DrawCall* find(const RecordingGraphics& g, const QString& text, int* page = nullptr)
{
    int p = 0;
    for (const DrawCall& c : g.calls) {
        // A "page" call starts the next page, so p counts the pages before the match.
        if (c.what == QLatin1String("page"))
            ++p;
        else if (c.text == text) {
            if (page)
                *page = p;
            return &c;
        }
    }
    return nullptr;
}

int pages(const RecordingGraphics& g)
{
    // Counting starts at 1 because the first page has no "page" call, so a report with no break is
    // one page.
    int n = 1;
    for (const DrawCall& c : g.calls)
        n += c.what == QLatin1String("page");
    return n;
}

} // namespace

class SessionReportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // Texts and times.
    void averageTime_data();
    void averageTime();
    void totalTime_data();
    void totalTime();
    void answerTexts_data();
    void answerTexts();

    // Layout on the page.
    void headerOfPageOne_data();
    void headerOfPageOne();
    void rowOfAQuestion();
    void answersMoveDownWhenTheyDoNotFit_data();
    void answersMoveDownWhenTheyDoNotFit();
    void stackedFractions();
    void rowsBreakAcrossPages();
    void rowsPerPage_data();
    void rowsPerPage();
    void closingBlock_data();
    void closingBlock();
    void tooShortAPageStillEnds_data();
    void tooShortAPageStillEnds();

    // The print button.
    void printingEndsTheSession();
    void cancelledPrint_data();
    void cancelledPrint();
    void hoverTexts_data();
    void hoverTexts();
    void fileMenuPrintsAndQuitNoLongerReminds();
    void sessionAnsweredThenPrinted();

private:
    // The context is shared by all tests and reset before each one; the window tests reach the
    // module and the print recorder through it.
    std::unique_ptr<plbtest::TestContext> t;
    std::unique_ptr<App> app;
};

void SessionReportTest::initTestCase()
{
    t = std::make_unique<plbtest::TestContext>();
    app = std::make_unique<App>();
    // A quit in these tests must not end the process, so the exit hook is replaced with one that
    // ignores its code.
    App::exitHook() = [](int) {};
}

void SessionReportTest::init()
{
    // Each test starts from a fresh context and the same default locale.
    t->reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void SessionReportTest::cleanupTestCase()
{
    // The windows go first, then the app, then the context they were built on.
    plb::WindowRegistry::destroyAll();
    app.reset();
    t.reset();
}

// ---- Texts and times --------------------------------------------------------------------------

void SessionReportTest::averageTime_data()
{
    QTest::addColumn<double>("totalSec");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("aveMin");
    QTest::addColumn<QString>("text");

    // The average is TotalSec / N rounded to a tenth, then split into whole minutes and seconds:
    // 1500 / 10 = 150 gives 2 min. 30 s.
    QTest::newRow("seconds only") << 205.0 << 10 << 0 << "20.5 s.";
    QTest::newRow("minutes and seconds") << 1500.0 << 10 << 2 << "2 min. 30 s.";
    // 753 / 10 = 75.3 leaves 15.3 s. after the minute, printed with no digits beyond the tenth.
    QTest::newRow("one decimal, no binary noise") << 753.0 << 10 << 1 << "1 min. 15.3 s.";
    QTest::newRow("rounded to a tenth") << 10.0 << 3 << 0 << "3.3 s.";
    // 1 / 4 = 0.25 rounds up to 0.3.
    QTest::newRow("half a tenth rounds up") << 1.0 << 4 << 0 << "0.3 s.";
    QTest::newRow("exactly a minute") << 60.0 << 1 << 1 << "1 min. 0 s.";
    // 599.6 / 10 = 59.96 rounds to 60.0 before the minutes are taken, so it prints as 1 min. 0 s.
    // and not as 60 s.
    QTest::newRow("just under a minute") << 599.6 << 10 << 1 << "1 min. 0 s.";
    // Whole seconds print without a decimal, down to "0 s.".
    QTest::newRow("no time") << 0.0 << 4 << 0 << "0 s.";
}

void SessionReportTest::averageTime()
{
    QFETCH(double, totalSec);
    QFETCH(int, N);
    Module1 m;
    m.TotalSec = totalSec;
    m.N = N;
    report::workOutAverageTime(m);
    QTEST(m.AveMin, "aveMin");
    QTEST(report::averageTimeText(m.AveMin, m.AveSec), "text");
    // The seconds are the one-decimal number itself, ready for any later use.
    QCOMPARE(m.AveSec, std::round(m.AveSec * 10) / 10);
}

void SessionReportTest::totalTime_data()
{
    QTest::addColumn<double>("totalSec");
    QTest::addColumn<QString>("text");
    // The text gives hours, minutes and seconds with no padding, then ". ": 3725 s is 1 h, 2 min
    // and 5 s.
    QTest::newRow("minutes") << 205.0 << "0:3:25. ";
    QTest::newRow("no seconds left") << 1500.0 << "0:25:0. ";
    QTest::newRow("hours") << 3725.0 << "1:2:5. ";
    QTest::newRow("nothing") << 0.0 << "0:0:0. ";
}

void SessionReportTest::totalTime()
{
    QFETCH(double, totalSec);
    QTEST(report::totalTimeText(totalSec), "text");
}

void SessionReportTest::answerTexts_data()
{
    QTest::addColumn<bool>("inequalities");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<double>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answerText");
    QTest::addColumn<QString>("typedText");

    // Equations put the typed text after "x = " unchanged, while the right answer is printed
    // afresh from the number: 0.5 against the typed ".5".
    QTest::newRow("equation") << false << "" << 3.0 << "3" << "Answer: x = 3" << "Your answer: x = 3";
    QTest::newRow("typed as the pupil typed it") << false << "" << 0.5 << ".5" << "Answer: x = 0.5" << "Your answer: x = .5";
    QTest::newRow("negative") << false << "" << -2.5 << "-2.5" << "Answer: x = -2.5" << "Your answer: x = -2.5";
    // For inequalities, the first typed character is split off as the sign and a blank is put
    // after it: "≥4" gives "x ≥ 4".
    QTest::newRow("inequality, blank after the typed sign")
        << true << "\u2265" << 4.0 << "\u22654" << "Answer: x \u2265 4" << "Your answer: x \u2265 4";
    // The split happens whatever was typed. Nothing typed leaves two blanks, and a lone "7" is
    // taken as the sign.
    QTest::newRow("inequality, nothing typed") << true << "<" << -1.0 << "" << "Answer: x < -1" << "Your answer: x  ";
    QTest::newRow("inequality, one character") << true << ">" << 2.0 << "7" << "Answer: x > 2" << "Your answer: x 7 ";
}

void SessionReportTest::answerTexts()
{
    QFETCH(bool, inequalities);
    Module1 m;
    QFETCH(QString, sign);
    QFETCH(double, answer);
    QFETCH(QString, typed);
    m.rec(1).sd2 = sign;
    m.rec(1).Ans1 = answer;
    m.rec(1).Y1a = typed;
    QTEST(report::answerText(m, 1, inequalities), "answerText");
    QTEST(report::typedAnswerText(m, 1, inequalities), "typedText");
}

// ---- Layout -----------------------------------------------------------------------------------

void SessionReportTest::headerOfPageOne_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("inequalities");
    // product is the second header line, and instruction is the italic line under it.
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("instruction");

    QTest::newRow("no class, equations")
        << "" << false << "Pellumbrastine   Type: Easy   Date: 09/03/2026" << "Solve the equations.";
    // A class name is added at the end, after three blanks.
    QTest::newRow("class, inequalities")
        << "7B" << true << "Pellumbrastine   Type: Easy   Date: 09/03/2026   Class: 7B" << "Solve the inequalities.";
}

void SessionReportTest::headerOfPageOne()
{
    QFETCH(QString, className);
    QFETCH(bool, inequalities);
    QFETCH(QString, product);
    Module1 m;
    fill(m, 1, inequalities);
    RecordingGraphics g;
    RecordingPrintJob job(&g);
    // No page size is set here, so the recorder's own page is used; the wrap checks below show it
    // is 612 wide.
    report::printSessionReport(job, m, heading(inequalities, className));

    const DrawCall* name = find(g, QStringLiteral("Name: Ann Lee"));
    QVERIFY(name);
    // Page one opens with the name at (32, 36), the header line at (32, 50) and the instruction at
    // (32, 73).
    QCOMPARE(QPoint(name->x, name->y), QPoint(32, 36));
    QCOMPARE(name->font, QStringLiteral("Times"));
    QCOMPARE(name->size, 12);
    QVERIFY(name->bold);
    // Header lines wrap at the page width less 52, which is 560 on this page.
    QCOMPARE(name->wrap, 612 - 52);

    const DrawCall* line = find(g, product);
    QVERIFY(line);
    QCOMPARE(QPoint(line->x, line->y), QPoint(32, 50));
    QCOMPARE(line->size, 10);
    QVERIFY(line->bold);
    QCOMPARE(line->wrap, 612 - 52);

    QFETCH(QString, instruction);
    const DrawCall* solve = find(g, instruction);
    QVERIFY(solve);
    QCOMPARE(QPoint(solve->x, solve->y), QPoint(32, 73));
    QCOMPARE(solve->size, 12);
    QVERIFY(solve->italic);
    QVERIFY(!solve->bold);
    // A wrap of 0 means the instruction is not wrapped.
    QCOMPARE(solve->wrap, 0);
}

void SessionReportTest::rowOfAQuestion()
{
    Module1 m;
    fill(m, 3);
    RecordingGraphics g;
    print(m, g);

    // Row 2 of three, at baseline 108: a wrong answer.
    const DrawCall* number = find(g, QStringLiteral("2."));
    QVERIFY(number);
    // Rows stand 20 apart from baseline 88, so row 3 is at 128. The number sits at x 32 and the
    // question at 60.
    QCOMPARE(QPoint(number->x, number->y), QPoint(32, 108));
    QCOMPARE(number->font, QStringLiteral("Times"));
    QCOMPARE(number->size, 12);
    QVERIFY(!number->bold && !number->italic && !number->underline);

    const DrawCall* question = find(g, QStringLiteral("2x + 2 = 4"));
    QVERIFY(question);
    QCOMPARE(QPoint(question->x, question->y), QPoint(60, 108));

    const auto it = std::find_if(g.calls.begin(), g.calls.end(), [](const DrawCall& c) {
        return c.text == QLatin1String("Your answer: x = 4");
    });
    QVERIFY(it != g.calls.end());
    QCOMPARE(QPoint(it->x, it->y), QPoint(340, 108));
    // The right answer is drawn just before the pupil's answer and the mark just after it, at x
    // 230, 340 and width - 40.
    const DrawCall& answer = *(it - 1);
    QCOMPARE(answer.text, QStringLiteral("Answer: x = 1"));
    QCOMPARE(QPoint(answer.x, answer.y), QPoint(230, 108));

    // The mark in the glyph font and red, in the column 40 from the right.
    const DrawCall& mark = *(it + 1);
    QCOMPARE(mark.text, Cross);
    QCOMPARE(QPoint(mark.x, mark.y), QPoint(612 - 40, 108));
    QCOMPARE(mark.font, QStringLiteral("D050000L [urw]"));
    QCOMPARE(mark.size, 12);
    QCOMPARE(mark.colour, QColor(220, 0, 0));

    // A right answer after Help: tick, then "H" in black "Times" 15 from the right.
    const auto h = std::find_if(g.calls.begin(), g.calls.end(), [](const DrawCall& c) { return c.text == QLatin1String("H"); });
    QVERIFY(h != g.calls.end());
    QCOMPARE((h - 1)->text, Tick);
    QCOMPARE(QPoint(h->x, h->y), QPoint(612 - 25, 128));
    QCOMPARE(h->font, QStringLiteral("Times"));
    QCOMPARE(h->colour, QColor(Qt::black));

    // Every text but the marks is black.
    for (const DrawCall& c : g.calls)
        if (c.what == QLatin1String("text"))
            QCOMPARE(c.colour, (c.text == Tick || c.text == Cross) ? QColor(220, 0, 0) : QColor(Qt::black));
    // After printing, Count holds the number of rows drawn.
    QCOMPARE(m.Count, 3);
}

void SessionReportTest::answersMoveDownWhenTheyDoNotFit_data()
{
    // "Answer: x = 1" is 78 wide and "Your answer: x = 4" 108; the mark stands at width - 40.
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("answer");
    QTest::addColumn<QPoint>("typed");
    QTest::addColumn<int>("nextRow");

    // The pupil's answer stays beside the question while 340 + 108 ≤ width - 40. That holds at 488
    // (448 ≤ 448) but not at 487, where the answer goes 14 lower.
    QTest::newRow("both beside the question") << 488 << QPoint(230, 88) << QPoint(340, 88) << 108;
    QTest::newRow("the pupil's answer below") << 487 << QPoint(230, 88) << QPoint(207, 102) << 122;
    // The right answer stays beside the question while 230 + 78 ≤ width - 40, which holds at 348
    // (308 ≤ 308). At 347 it too moves to the next line, at x 88.
    QTest::newRow("right answer exactly fits") << 348 << QPoint(230, 88) << QPoint(207, 102) << 122;
    QTest::newRow("both on a second line") << 347 << QPoint(88, 102) << QPoint(175, 102) << 122;
    // On a shared second line, the pupil's answer starts 9 after the right answer, at 175, and
    // ends at 283. At 322 the room ends at 282, so the pupil's answer gets a third line, at 116.
    QTest::newRow("each on its own line") << 322 << QPoint(88, 102) << QPoint(65, 116) << 136;
}

void SessionReportTest::answersMoveDownWhenTheyDoNotFit()
{
    QFETCH(int, width);
    Module1 m;
    fill(m, 2);
    // Only the typed text changes, and r2 still holds the tick. The first "Your answer: x = 4" and
    // the first tick are now both in row 1.
    m.rec(1).Y1a = QStringLiteral("4");
    RecordingGraphics g;
    print(m, g, width);

    const DrawCall* answer = find(g, QStringLiteral("Answer: x = 1"));
    const DrawCall* typed = find(g, QStringLiteral("Your answer: x = 4"));
    QVERIFY(answer && typed);
    QTEST(QPoint(answer->x, answer->y), "answer");
    QTEST(QPoint(typed->x, typed->y), "typed");
    // The mark follows the last line of the row, and the next row starts 20 below it.
    const DrawCall* mark = find(g, Tick);
    QCOMPARE(mark->y, typed->y);
    // 102 + 20 = 122 when the pupil's answer is on the second line.
    QTEST(find(g, QStringLiteral("2."))->y, "nextRow");
}

void SessionReportTest::stackedFractions()
{
    Module1 m;
    fill(m, 2);
    // Row 1: three fractions, measured in 12-point text.
    SumRecord& a = m.rec(1);
    // Blanks hold the places of the three fractions; their offsets come from dp1str and dp2str.
    a.Eq = QStringLiteral("  x +     = ");
    a.Af1 = QStringLiteral("2"); a.Af2 = QStringLiteral("3");
    a.Bf1 = QStringLiteral("1"); a.Bf2 = QStringLiteral("4");
    a.Cf1 = QStringLiteral("5"); a.Cf2 = QStringLiteral("6");
    a.dp1str = QStringLiteral("  x + ");          // 6 characters: 36 at 12 points
    a.dp2str = QStringLiteral("  x +     = ");    // 12 characters: 72
    // Row 2: a fraction equal to a fraction, measured in 8-point text.
    SumRecord& b = m.rec(2);
    b.Eq = QStringLiteral("=");
    b.Fourth = 1;
    b.Af1 = QStringLiteral("x"); b.Af2 = QStringLiteral("7");
    b.Bf1 = QStringLiteral("9"); b.Bf2 = QStringLiteral("10");
    b.dp1str = QStringLiteral("   ");              // 3 characters: 12 at 8 points

    SizedRecorder g;
    print(m, g);
    // Printing fills dp1 and dp2 from the measured widths of dp1str and dp2str; with no dp2str,
    // dp2 is 0.
    QCOMPARE(a.dp1, 36);
    QCOMPARE(a.dp2, 72);
    QCOMPARE(b.dp1, 12);
    QCOMPARE(b.dp2, 0);

    struct Expected { const char* text; int x, y; bool underline; };
    // Fractions are 8-point. The numerator is underlined, 5 above the row baseline 88, and the
    // denominator is 3 below it. They stand at x 60, 60 + 36 and 60 + 72.
    const Expected row1[] = {{"2", 60, 83, true}, {"3", 60, 91, false}, {"1", 96, 83, true},
                             {"4", 96, 91, false}, {"5", 132, 83, true}, {"6", 132, 91, false}};
    for (const Expected& e : row1) {
        const DrawCall* c = find(g, QString::fromUtf8(e.text));
        QVERIFY2(c, e.text);
        QCOMPARE(QPoint(c->x, c->y), QPoint(e.x, e.y));
        QCOMPARE(c->size, 8);
        QCOMPARE(c->underline, e.underline);
    }
    const DrawCall* equals = find(g, QStringLiteral("="));
    QVERIFY(equals);
    // With Fourth set, the "=" stands in 12-point text at 60 + 12 on row 2's baseline, and the
    // second fraction shares that x.
    QCOMPARE(QPoint(equals->x, equals->y), QPoint(72, 108));
    QCOMPARE(equals->size, 12);
    QCOMPARE(find(g, QStringLiteral("10"))->x, 72);
    QCOMPARE(find(g, QStringLiteral("x"))->x, 60);
    // Without fractions nothing empty is drawn.
    for (const DrawCall& c : g.calls)
        QVERIFY(c.what != QLatin1String("text") || !c.text.isEmpty());
}

void SessionReportTest::rowsBreakAcrossPages()
{
    Module1 m;
    fill(m, 70);
    RecordingGraphics g;
    print(m, g);

    // 33 rows fit page one (88 to 728), 33 each further page (73 to 713).
    int page = -1;
    // Page one holds (728 - 88) / 20 + 1 = 33 rows; a later page holds (713 - 73) / 20 + 1 = 33.
    QCOMPARE(find(g, QStringLiteral("33."), &page)->y, 728);
    QCOMPARE(page, 0);
    QCOMPARE(find(g, QStringLiteral("34."), &page)->y, 73);
    QCOMPARE(page, 1);
    QCOMPARE(find(g, QStringLiteral("66."), &page)->y, 713);
    QCOMPARE(page, 1);
    QCOMPARE(find(g, QStringLiteral("67."), &page)->y, 73);
    QCOMPARE(page, 2);
    QCOMPARE(m.Count, 70);

    // Each further page: the two header lines in 10-point bold, four blanks, no class.
    const QString continued = QStringLiteral("Pellumbrastine   Type: Easy    Date: 09/03/2026");
    // Seventy rows span three pages, so the continuation line appears twice, each time at page
    // one's header place (32, 50).
    int headers = 0;
    for (const DrawCall& c : g.calls) {
        if (c.text == continued) {
            ++headers;
            QCOMPARE(QPoint(c.x, c.y), QPoint(32, 50));
            QCOMPARE(c.size, 10);
            QVERIFY(c.bold);
        }
        if (c.text == QLatin1String("Name: Ann Lee") && c.size == 10)
            QCOMPARE(QPoint(c.x, c.y), QPoint(32, 36));
    }
    QCOMPARE(headers, 2);
    // The instruction appears only on page one, while the name heads each of the three pages.
    QCOMPARE(g.texts().count(QStringLiteral("Solve the equations.")), 1);
    QCOMPARE(g.texts().count(QStringLiteral("Name: Ann Lee")), 3);
    // Rows after a page break are plain again.
    QVERIFY(!find(g, QStringLiteral("2x + 34 = 36"))->bold);
}

void SessionReportTest::rowsPerPage_data()
{
    // A row starts only while its baseline is at most height - 61.
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lastOfPageOne");
    QTest::addColumn<int>("lastOfPageTwo");
    // 792 - 61 = 731, so row 33 at 728 fits page one and row 66 at 713 fits page two.
    QTest::newRow("letter") << 792 << 33 << 66;
    QTest::newRow("728 is the last baseline") << 789 << 33 << 66;
    // 788 - 61 = 727 pushes row 33 at 728 onto page two, which then ends with row 65 at 713.
    QTest::newRow("728 is one too far") << 788 << 32 << 65;
    QTest::newRow("713 is the last baseline") << 774 << 32 << 65;
    // 773 - 61 = 712 rules out 713 as well, so page two ends with row 64.
    QTest::newRow("713 is one too far") << 773 << 32 << 64;
}

void SessionReportTest::rowsPerPage()
{
    QFETCH(int, height);
    QFETCH(int, lastOfPageOne);
    QFETCH(int, lastOfPageTwo);
    Module1 m;
    fill(m, 80);
    RecordingGraphics g;
    print(m, g, 612, height);
    int page = -1;
    // The last row of page one must be on page 0 and the row after it on page 1; page two is
    // checked the same way.
    find(g, QString::number(lastOfPageOne) + QLatin1Char('.'), &page);
    QCOMPARE(page, 0);
    find(g, QString::number(lastOfPageOne + 1) + QLatin1Char('.'), &page);
    QCOMPARE(page, 1);
    find(g, QString::number(lastOfPageTwo) + QLatin1Char('.'), &page);
    QCOMPARE(page, 1);
    find(g, QString::number(lastOfPageTwo + 1) + QLatin1Char('.'), &page);
    QCOMPARE(page, 2);
}

void SessionReportTest::closingBlock_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("totalSec");
    QTest::addColumn<int>("helpmarks");
    QTest::addColumn<bool>("ownPage");
    QTest::addColumn<int>("legendY");
    // The legend stands 18 under the last row: 10 rows end at 88 + 9 × 20 = 268, which puts the
    // legend at 286.
    QTest::addColumn<QString>("times");

    // The last row of 30 stands at 668, of 31 at 688: 792 - 36 < 688 + 80.
    QTest::newRow("below the rows, seconds") << 792 << 10 << 205.0 << 0 << false << 88 + 180 + 18
        << "Total time: 0:3:25. Average time per sum: 20.5 s.";
    QTest::newRow("below the rows, minutes, help used") << 792 << 10 << 1500.0 << 2 << false << 88 + 180 + 18
        << "Total time: 0:25:0. Average time per sum: 2 min. 30 s.";
    // 30 rows end at 668, and 668 + 80 = 748 is within 792 - 36 = 756. Each average is 10 s: 300 /
    // 30 here and 310 / 31 below.
    QTest::newRow("last row that leaves room") << 792 << 30 << 300.0 << 0 << false << 668 + 18
        << "Total time: 0:5:0. Average time per sum: 10 s.";
    QTest::newRow("a page of its own") << 792 << 31 << 310.0 << 1 << true << 78
        << "Total time: 0:5:10. Average time per sum: 10 s.";
    // 668 + 80 against height - 36.
    QTest::newRow("exactly fits") << 784 << 30 << 300.0 << 0 << false << 668 + 18
        << "Total time: 0:5:0. Average time per sum: 10 s.";
    // At 783 the room ends at 747, one short of 748, so the block moves to a page of its own with
    // its legend at 78.
    QTest::newRow("one point short") << 783 << 30 << 300.0 << 0 << true << 78
        << "Total time: 0:5:0. Average time per sum: 10 s.";
}

void SessionReportTest::closingBlock()
{
    QFETCH(int, height);
    QFETCH(int, rows);
    QFETCH(double, totalSec);
    QFETCH(int, helpmarks);
    QFETCH(bool, ownPage);
    QFETCH(int, legendY);
    Module1 m;
    fill(m, rows);
    m.TotalSec = totalSec;
    // Helpmarks alone decides the help note: fill puts an H on row 3, yet rows with 0 help marks
    // get no note.
    m.Helpmarks = helpmarks;
    // Score and score1 are set directly, so the result line shows the stored values rather than a
    // count made from the rows.
    m.Score = 7;
    m.score1 = 70;
    RecordingGraphics g;
    print(m, g, 612, height);

    int page = -1;
    const DrawCall* note = find(g, QStringLiteral("Note: "), &page);
    QVERIFY(note);
    QCOMPARE(page, ownPage ? 1 : 0);
    QCOMPARE(pages(g), ownPage ? 2 : 1);
    if (ownPage) {
        // The block's page has the continuation header.
        const auto at = std::find_if(g.calls.begin(), g.calls.end(), [](const DrawCall& c) { return c.what == QLatin1String("page"); });
        QCOMPARE((at + 1)->text, QStringLiteral("Name: Ann Lee"));
        QCOMPARE((at + 1)->size, 10);
    }
    // The legend has "Note: " at 32, the red tick at 62, "= correct; " at 77, the red cross at 134
    // and "= wrong." in black at 148, all on one baseline.
    QCOMPARE(QPoint(note->x, note->y), QPoint(32, legendY));
    QVERIFY(!note->bold);
    const DrawCall* tick = &*(note + 1);
    const DrawCall* cross = &*(note + 2);
    QCOMPARE(tick->text, Tick);
    QCOMPARE(QPoint(tick->x, tick->y), QPoint(62, legendY));
    QCOMPARE(tick->colour, QColor(220, 0, 0));
    QCOMPARE(cross->text, Cross);
    QCOMPARE(QPoint(cross->x, cross->y), QPoint(134, legendY));
    QCOMPARE(find(g, QStringLiteral("= correct; "))->x, 77);
    QCOMPARE(find(g, QStringLiteral("= wrong."))->x, 148);
    QCOMPARE(find(g, QStringLiteral("= wrong."))->colour, QColor(Qt::black));

    const DrawCall* result = find(g, QStringLiteral("RESULT: Sums done: %1; Sums correct: 7; Score: 70/100 Marks.").arg(rows));
    QVERIFY(result);
    // On the rows' page, the result, time and help lines stand 14, 38 and 62 under the legend. On
    // a page of their own they stand at 92, 118 and 144.
    QCOMPARE(result->y, ownPage ? 92 : legendY + 14);
    QVERIFY(result->bold);
    // 560 is the 612 page width less 52.
    QCOMPARE(result->wrap, 560);

    QFETCH(QString, times);
    const DrawCall* timeLine = find(g, times);
    QVERIFY2(timeLine, qPrintable(g.texts().join(QLatin1Char('|'))));
    QCOMPARE(timeLine->y, ownPage ? 118 : legendY + 38);
    QVERIFY(timeLine->bold);
    QCOMPARE(timeLine->size, 12);

    const DrawCall* help = find(g, QStringLiteral("('H' at the end of a row indicates that Help was used successfully for that sum.)"));
    QCOMPARE(help != nullptr, helpmarks > 0);
    if (help) {
        QCOMPARE(help->y, ownPage ? 144 : legendY + 62);
        QCOMPARE(help->size, 10);
        QVERIFY(help->italic && !help->bold);
        QCOMPARE(help->wrap, 560);
    }
}

void SessionReportTest::tooShortAPageStillEnds_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // A row needs a baseline of at most height - 61. 149 - 61 = 88 lets row 1 onto page one and
    // 148 does not. 133 - 61 = 72 is above 73, the first baseline of later pages.
    QTest::newRow("one row fits page one") << 612 << 149;
    QTest::newRow("no row fits page one") << 612 << 148;
    QTest::newRow("no row fits any page") << 612 << 133;
    QTest::newRow("a label") << 200 << 60;
    // A page of zero size must still lead to an end.
    QTest::newRow("nothing at all") << 0 << 0;
}

void SessionReportTest::tooShortAPageStillEnds()
{
    QFETCH(int, width);
    QFETCH(int, height);
    Module1 m;
    fill(m, 5);
    RecordingGraphics g;
    print(m, g, width, height);
    // Every row once, in order.
    int last = 0;
    // Row numbers are counted only in order, so a skipped or repeated row stops the count short of
    // 5.
    for (const QString& text : g.texts()) {
        if (text == QString::number(last + 1) + QLatin1Char('.'))
            ++last;
    }
    QCOMPARE(last, 5);
    QVERIFY(find(g, QStringLiteral("Note: ")));
    // Even when no row fits, the page count stays within the row count plus 2.
    QVERIFY(pages(g) <= 5 + 2);
}

// ---- The print button -------------------------------------------------------------------------

void SessionReportTest::printingEndsTheSession()
{
    Window1& w = plb::instance<Window1>();
    fill(t->m1(), 4);
    t->m1().score1 = 87.5;
    // The page setup stored in the module is what the print job is handed.
    t->m1().PageSetup = QStringLiteral("size=A4;orientation=portrait;margins=36,36,36,36");
    w.NameField.setText(QStringLiteral("Ann Lee"));
    w.ClassField.setText(QStringLiteral("7B"));
    w.PrintButton.setVisible(true);
    w.QuitButton.setVisible(true);
    w.ContinueButton.setVisible(true);
    // The layout follows the page chosen in the dialog: at width 400 the tick goes at 360 and the
    // wrap is 348.
    t->printing->pages.pageW = 400;   // the page chosen in the print dialog

    w.PrintButton.press();

    QCOMPARE(t->printing->setupsSeen, QStringList{t->m1().PageSetup});
    const RecordingGraphics& g = t->printing->pages;
    QVERIFY(find(g, QStringLiteral("Name: Ann Lee")));
    QVERIFY(find(g, QStringLiteral("Pellumbrastine   Type: Easy   Date: %1   Class: 7B").arg(w.DateField.text())));
    QVERIFY(find(g, QStringLiteral("4.")));
    QCOMPARE(find(g, Tick)->x, 400 - 40);
    QCOMPARE(find(g, QStringLiteral("Name: Ann Lee"))->wrap, 400 - 52);

    // A printed report sets flag2 to 1, disables Print, hides Continue, keeps Quit, and shows the
    // score with its decimal, 87.5.
    QCOMPARE(t->m1().flag2, 1);
    QVERIFY(!w.PrintButton.enabled());
    QVERIFY(!w.ContinueButton.visible());
    QVERIFY(w.QuitButton.visible());
    QCOMPARE(w.RorWStaticText.text(), QStringLiteral("Your Score: 87.5/100 Marks."));
    // 4 questions in 48 seconds give an average of 12.0.
    QCOMPARE(t->m1().AveSec, 12.0);

    // A second report prints the same rows again.
    const QStringList first = g.texts();
    t->printing->pages.calls.clear();
    w.PrintButton.setEnabled(true);
    w.PrintButton.press();
    QCOMPARE(t->printing->pages.texts(), first);
}

void SessionReportTest::cancelledPrint_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("flag2");
    QTest::addColumn<bool>("continueShown");
    // Continue comes back only in the first row: the second has flag2 set, and in the third N
    // reaches the MaxNo of 200 that fill sets.
    QTest::newRow("during practice") << 5 << 0 << true;
    QTest::newRow("after a printed report") << 5 << 1 << false;
    QTest::newRow("store full") << 200 << 0 << false;
}

void SessionReportTest::cancelledPrint()
{
    QFETCH(int, N);
    QFETCH(int, flag2);
    Window1& w = plb::instance<Window1>();
    fill(t->m1(), N);
    t->m1().flag2 = flag2;
    t->m1().score1 = 40;
    // TotalSec works out at 20.5 s per question, so AveSec is 20.5 in every row.
    t->m1().TotalSec = 205 * N / 10.0;
    t->printing->printConfirmed = false;
    w.PrintButton.setVisible(true);

    // The dialog is shown once and refused, so nothing is drawn, Print stays enabled and flag2
    // keeps its value.
    w.PrintButton.press();

    QCOMPARE(t->printing->printDialogs, 1);
    QVERIFY(t->printing->pages.calls.empty());
    QVERIFY(w.PrintButton.enabled());
    QTEST(w.ContinueButton.visible(), "continueShown");
    QVERIFY(w.QuitButton.visible());
    QCOMPARE(t->m1().flag2, flag2);
    // The average and the score text are set even though the print was refused.
    QCOMPARE(t->m1().AveSec, 20.5);
    QCOMPARE(w.RorWStaticText.text(), QStringLiteral("Your Score: 40/100 Marks."));
}

void SessionReportTest::hoverTexts_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("onEnter");
    QTest::addColumn<QString>("onExit");
    // On a disabled button, entering shows the File Menu hint and leaving shows the score, not the
    // text that was there before.
    QTest::newRow("disabled") << false << "Please print from the File Menu." << "Your Score: 62.5/100 Marks.";
    // An enabled button leaves the text alone both on entering and on leaving.
    QTest::newRow("enabled") << true << "Well done!" << "Well done!";
}

void SessionReportTest::hoverTexts()
{
    QFETCH(bool, enabled);
    Window1& w = plb::instance<Window1>();
    t->m1().score1 = 62.5;
    w.PrintButton.setVisible(true);
    w.PrintButton.setEnabled(enabled);
    w.RorWStaticText.setText(QStringLiteral("Well done!"));
    hover(w.PrintButton);
    QTEST(w.RorWStaticText.text(), "onEnter");
    leave(w.PrintButton);
    QTEST(w.RorWStaticText.text(), "onExit");
}

void SessionReportTest::fileMenuPrintsAndQuitNoLongerReminds()
{
    Window1& w = plb::instance<Window1>();
    fill(t->m1(), 2);
    w.PrintButton.setVisible(true);
    w.PrintButton.setEnabled(false);   // as a report already printed leaves it

    // The File menu prints even while the button is disabled, and sets flag2 as the button does.
    app->_FilePrint_Action();
    QVERIFY(find(t->printing->pages, QStringLiteral("2.")));
    QCOMPARE(t->m1().flag2, 1);
    QVERIFY(!w.PrintButton.enabled());

    // After that print, Quit opens QuitDialogBox2 rather than QuitDialogBox, with its StaticText1
    // hidden.
    w.QuitButton.press();
    QVERIFY(plb::existing<QuitDialogBox2>());
    QVERIFY(!plb::existing<QuitDialogBox>());
    QVERIFY(!plb::existing<QuitDialogBox2>()->StaticText1.visible());
}

// A pupil's session on the real window: name, Easy inequalities without fractions, three
// questions answered (the second wrongly), then Print. The report shows what the marking kept.
void SessionReportTest::sessionAnsweredThenPrinted()
{
    Window1& w = plb::instance<Window1>();
    w.show();
    QTest::keyClicks(w.NameField.widget(), QStringLiteral("Ben"));
    w.PopupMenu2.setListIndex(1);
    QTest::mouseClick(w.RadioButton0.widget(), Qt::LeftButton);
    w.PopupMenu1.setListIndex(1);
    Module1& m = t->m1();
    // Time that passes before the first question must not count toward the session.
    t->clock->advanceSeconds(100);   // a program that has run a while

    QStringList typed;
    for (int n = 1; n <= 3; ++n) {
        if (n == 1)
            w.StartButton.press();
        else
            w.ContinueButton.press();
        QCOMPARE(m.N, n);
        const SumRecord& q = m.rec(n);
        // Each typed answer is the sign followed by the right number, except for question 2, which
        // is one more and so wrong.
        const QString answer = q.sd2 + plb::numberText(n == 2 ? q.Ans1 + 1 : q.Ans1);
        typed << answer;
        t->clock->advanceSeconds(10 * n);
        // The timer action runs after the clock moves, so each question's time is taken: 10, 20
        // and 30 s.
        w.Timer1_Action();   // the clock of the question, as its timer runs it
        w.Answer1.setText(answer);
        w.OKButton.press();
        QVERIFY(w.PrintButton.visible());
    }
    w.PrintButton.press();

    const RecordingGraphics& g = t->printing->pages;
    QVERIFY(find(g, QStringLiteral("Name: Ben")));
    QVERIFY(find(g, QStringLiteral("Pellumbrastine   Type: %1   Date: %2").arg(m.L, w.DateField.text())));
    QVERIFY(!m.L.isEmpty());
    QVERIFY(find(g, QStringLiteral("Solve the inequalities.")));
    for (int n = 1; n <= 3; ++n) {
        const SumRecord& q = m.rec(n);
        QVERIFY2(find(g, q.Eq), qPrintable(q.Eq));
        QVERIFY(find(g, QStringLiteral("Answer: x ") + q.sd2 + QLatin1Char(' ') + plb::numberText(q.Ans1)));
        // As in answerTexts, the first typed character is shown as the sign, followed by a blank
        // and the rest.
        const DrawCall* pupil = find(g, QStringLiteral("Your answer: x ") + typed[n - 1].left(1) + QLatin1Char(' ') + typed[n - 1].mid(1));
        QVERIFY2(pupil, qPrintable(typed[n - 1]));
        // The mark stands on the pupil's answer's line.
        const DrawCall* mark = &*(pupil + 1);
        QCOMPARE(mark->text, n == 2 ? m.Cros : m.Tik);
        QCOMPARE(mark->y, pupil->y);
    }
    QVERIFY(find(g, QStringLiteral("RESULT: Sums done: 3; Sums correct: 2; Score: %1/100 Marks.").arg(plb::numberText(m.score1))));
    // 10 + 20 + 30 = 60 s gives the total 0:1:0, and 60 / 3 = 20 s gives the average; the 100 s
    // before Start are not counted.
    QVERIFY2(find(g, QStringLiteral("Total time: 0:1:0. Average time per sum: 20 s.")), qPrintable(g.texts().join(QLatin1Char('|'))));
    QCOMPARE(m.flag2, 1);
    QVERIFY(!w.ContinueButton.visible());
    QVERIFY(w.QuitButton.visible());
}

QTEST_MAIN(SessionReportTest)
#include "test_session_report.moc"
