/*
 * Lays out the printed report of a run. Pages keeps the print job's graphics and a running
 * baseline y_. beginPart (or beginPartOnNewPage) draws a part's heading and resets y_ and m.Count,
 * and rows then draws one row per question and breaks pages with a shorter continuation header.
 * closingBlock places the legend and up to three closing lines after the last row, or on a page of
 * its own.
 */
#include "rules/practice/reportpages.h"

#include <cmath>

#include "core/module1.h"
#include "core/palette.h"
#include "platform/numbertext.h"
#include "platform/services.h"

namespace report {

namespace {

const QString Times = QStringLiteral("Times");

// Baselines of the closing block on a page of its own: legend, then the three lines.
constexpr std::array<int, 4> OwnPageBaselines{78, 92, 118, 144};

} // namespace

QString answerText(const Module1& m, int question, bool inequalities)
{
    const SumRecord& q = m.rec(question);
    // Inequalities take the record's sign sd2; equations always show "=".
    const QString sign = inequalities ? q.sd2 : QStringLiteral("=");
    return QStringLiteral("Answer: x ") + sign + QLatin1Char(' ') + plb::numberText(q.Ans1);
}

QString typedAnswerText(const Module1& m, int question, bool inequalities)
{
    const QString& typed = m.rec(question).Y1a;
    // For equations the typed text follows "x = " unchanged. For inequalities its first character
    // is taken as the sign, so "<3" prints as "Your answer: x < 3".
    if (!inequalities)
        return QStringLiteral("Your answer: x = ") + typed;
    // The typed sign, then a blank, then the rest as typed; an empty answer has no first character.
    return QStringLiteral("Your answer: x ") + typed.left(1) + QLatin1Char(' ') + typed.mid(1);
}

QString nameLine(const Heading& h)
{
    return QStringLiteral("Name: ") + h.name;
}

QString productLine(const Heading& h, bool continuation)
{
    // The continuation form puts four blanks before Date and never adds the class; the first form
    // uses three blanks and appends the class when one is set.
    QString line = QStringLiteral("Pellumbrastine   Type: ") + h.level
                 + (continuation ? QStringLiteral("    Date: ") : QStringLiteral("   Date: ")) + h.date;
    if (!continuation && !h.className.isEmpty())
        line += QStringLiteral("   Class: ") + h.className;
    return line;
}

Pages::Pages(plb::PrintJob& job, Module1& m)
    : job_(job), g_(job.graphics()), m_(m), width_(job.pageWidth()), height_(job.pageHeight())
{
}

void Pages::text(const QString& s, int x, int y)
{
    // An empty text draws nothing: a question without stacked fractions has six empty ones.
    if (!s.isEmpty())
        g_.drawString(s, x, y);
}

void Pages::beginPart(const Heading& heading)
{
    heading_ = heading;
    // m.Count restarts for each part. 88 is the first row's baseline, below the instruction at 73.
    m_.Count = 0;
    y_ = 88;

    g_.setTextFont(Times);
    g_.setForeColor(Qt::black);
    g_.setUnderline(false);
    g_.setItalic(false);
    g_.setBold(true);
    g_.setTextSize(12);
    g_.drawStringWrapped(nameLine(heading_), 32, 36, width_ - 52);
    g_.setTextSize(10);
    g_.drawStringWrapped(productLine(heading_, false), 32, 50, width_ - 52);
    g_.setBold(false);
    g_.setTextSize(12);
    g_.setItalic(true);
    g_.drawString(heading_.inequalities ? QStringLiteral("Solve the inequalities.")
                                        : QStringLiteral("Solve the equations."), 32, 73);
    g_.setItalic(false);
}

void Pages::beginPartOnNewPage(const Heading& heading)
{
    newPage();
    beginPart(heading);
}

void Pages::newPage()
{
    job_.newPage();
}

void Pages::continuationHeader()
{
    g_.setTextFont(Times);
    g_.setForeColor(Qt::black);
    g_.setUnderline(false);
    g_.setItalic(false);
    g_.setBold(true);
    g_.setTextSize(10);
    g_.drawStringWrapped(nameLine(heading_), 32, 36, width_ - 52);
    g_.drawStringWrapped(productLine(heading_, true), 32, 50, width_ - 52);
    g_.setBold(false);
}

// A row is drawn while y_ is at most height - 61. Otherwise a new page and header follow and y_
// becomes 73. emptyPage lets the first row on a fresh page be drawn whatever its baseline, so the
// loop always moves on. y_ is not advanced after the last row, so closingBlock measures from that
// row's baseline. row() itself may push y_ down by 14 or 28.
void Pages::rows(const std::vector<Row>& rows)
{
    std::size_t next = 0;
    bool emptyPage = false;   // a continuation page with no row on it yet
    while (next < rows.size()) {
        if (y_ <= height_ - 61 || emptyPage) {
            // m.Count holds the 1-based index of the row being drawn.
            m_.Count = static_cast<int>(next) + 1;
            row(rows[next]);
            emptyPage = false;
            if (++next == rows.size())
                break;
            y_ += 20;
        } else {
            newPage();
            continuationHeader();
            y_ = 73;
            emptyPage = true;
        }
    }
}

void Pages::row(const Row& r)
{
    SumRecord& q = m_.rec(r.question);

    g_.setTextFont(Times);
    g_.setBold(false);
    g_.setItalic(false);
    g_.setUnderline(false);
    // The record's dp1 and dp2 are overwritten with the pixel widths of dp1str and dp2str. These
    // are measured at size 8 when Fourth is 1, else at 12, and they place the second and third
    // fractions and a lone "=".
    g_.setTextSize(q.Fourth == 1 ? 8 : 12);
    q.dp1 = static_cast<int>(std::floor(g_.stringWidth(q.dp1str)));
    q.dp2 = static_cast<int>(std::floor(g_.stringWidth(q.dp2str)));

    g_.setTextSize(12);
    text(QString::number(r.number) + QLatin1Char('.'), 32, y_);
    text(q.Eq, q.Eq == QLatin1String("=") ? 60 + q.dp1 : 60, y_);

    // Each numerator is underlined: the underline is its fraction bar.
    g_.setTextSize(8);
    const struct { const QString& top; const QString& bottom; int x; } fractions[] = {
        {q.Af1, q.Af2, 60}, {q.Bf1, q.Bf2, 60 + q.dp1}, {q.Cf1, q.Cf2, 60 + q.dp2}};
    for (const auto& f : fractions) {
        g_.setUnderline(true);
        text(f.top, f.x, y_ - 5);
        g_.setUnderline(false);
        text(f.bottom, f.x, y_ + 3);
    }

    // The answers stand beside the question where they fit before the mark's column, else on
    // lines of their own, 14 points down for each text moved.
    g_.setTextSize(12);
    const QString answer = answerText(m_, r.question, heading_.inequalities);
    const QString typed = typedAnswerText(m_, r.question, heading_.inequalities);
    const double answerWidth = g_.stringWidth(answer);
    const double typedWidth = g_.stringWidth(typed);
    const int right = width_ - 40;
    // right is width - 40. For example, with width 612, right is 572. An answer 100 wide fits
    // beside the question (330 ≤ 572) at x 230. A typed answer 250 wide would end at 590, so it
    // moves 14 down to x 207.
    if (right < answerWidth + 230) {
        y_ += 14;
        text(answer, 88, y_);
        if (right < typedWidth + 175) {
            y_ += 14;
            text(typed, 65, y_);
        } else {
            text(typed, 175, y_);
        }
    } else {
        text(answer, 230, y_);
        if (right < typedWidth + 340) {
            y_ += 14;
            text(typed, 207, y_);
        } else {
            text(typed, 340, y_);
        }
    }

    // The mark is drawn in m.Fon and the report-mark colour at the mark column on the row's last
    // baseline; the indicator follows in black Times 25 from the right edge.
    g_.setTextFont(m_.Fon);
    g_.setForeColor(palette::ReportMark);
    text(q.r2, right, y_);
    g_.setTextFont(Times);
    g_.setForeColor(Qt::black);
    text(q.Indicator, width_ - 25, y_);
}

void Pages::closingBlock(const std::array<ClosingLine, 3>& lines)
{
    // The legend stands 18 below the last row and the three lines at 32, 56 and 80 below it. If
    // the last of these would pass height - 36, the whole block moves to a new page at fixed
    // baselines.
    std::array<int, 4> baselines{y_ + 18, y_ + 32, y_ + 56, y_ + 80};
    if (height_ - 36 < y_ + 80) {
        newPage();
        continuationHeader();
        baselines = OwnPageBaselines;
    }

    g_.setTextFont(Times);
    g_.setForeColor(Qt::black);
    g_.setBold(false);
    g_.setItalic(false);
    g_.setUnderline(false);
    g_.setTextSize(12);
    text(QStringLiteral("Note: "), 32, baselines[0]);
    g_.setTextFont(m_.Fon);
    g_.setForeColor(palette::ReportMark);
    // Tick and cross are drawn in m.Fon, and the Times words are drawn beside them at fixed x.
    text(m_.Tik, 62, baselines[0]);
    text(m_.Cros, 134, baselines[0]);
    g_.setTextFont(Times);
    g_.setForeColor(Qt::black);
    text(QStringLiteral("= correct; "), 77, baselines[0]);
    text(QStringLiteral("= wrong."), 148, baselines[0]);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ClosingLine& line = lines[i];
        // A hidden line keeps its baseline slot, so the lines after it do not move up.
        if (!line.shown)
            continue;
        g_.setTextSize(line.size);
        g_.setBold(line.bold);
        g_.setItalic(line.italic);
        g_.drawStringWrapped(line.text, 32, baselines[i + 1], width_ - 52);
    }
    // Leaves the graphics at plain 12 for whatever is drawn next.
    g_.setBold(false);
    g_.setItalic(false);
    g_.setTextSize(12);
}

} // namespace report
