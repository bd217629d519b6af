/*
 * Turns Module1's session figures into the practice report. The average time is split into minutes
 * and seconds, the three closing lines are built from the stored figures, and the drawing goes
 * through Pages: the header, one row per question from 1 to the last record's QN (capped at
 * MaxQuestions), then the closing block. workOutAverageTime has to run before sessionClosingLines,
 * because the times line reads AveMin and AveSec.
 */
#include "rules/practice/sessionreport.h"

#include <cmath>

#include "core/module1.h"
#include "platform/numbertext.h"
#include "platform/services.h"

namespace report {

void workOutAverageTime(Module1& m)
{
    // With no question there is nothing to average.
    const double tenths = m.N > 0 ? plb::roundHalfAway(m.TotalSec / m.N * 10) : 0;
    // Example: TotalSec 226 over N 3 gives 75.33 s, which becomes 753 tenths. 753 / 600 gives 1
    // minute, and 753 − 600 = 153 tenths gives 15.3 s.
    const long long whole = static_cast<long long>(tenths);
    m.AveMin = static_cast<int>(whole / 600);
    m.AveSec = static_cast<double>(whole - 600LL * m.AveMin) / 10;
}

QString totalTimeText(double totalSeconds)
{
    // Hours and the remaining whole seconds are both floored, so fractions of a second are
    // dropped, never rounded. Example: 3725.9 s gives 1 hour and a rest of 125, then 2 minutes and
    // 5 seconds, which prints as "1:2:5. ".
    const long long hours = static_cast<long long>(std::floor(totalSeconds / 60 / 60));
    const long long rest = static_cast<long long>(std::floor(totalSeconds - hours * 3600));
    const long long minutes = rest / 60;
    const long long seconds = rest - minutes * 60;
    return QStringLiteral("%1:%2:%3. ").arg(hours).arg(minutes).arg(seconds);
}

QString averageTimeText(int minutes, double seconds)
{
    if (minutes == 0)
        return plb::numberText(seconds) + QStringLiteral(" s.");
    return QString::number(minutes) + QStringLiteral(" min. ") + plb::numberText(seconds) + QStringLiteral(" s.");
}

QString scoreMessage(double score1)
{
    return QStringLiteral("Your Score: ") + plb::numberText(score1) + QStringLiteral("/100 Marks.");
}

std::array<ClosingLine, 3> sessionClosingLines(const Module1& m)
{
    ClosingLine result;
    result.text = QStringLiteral("RESULT: Sums done: ") + QString::number(m.N)
                + QStringLiteral("; Sums correct: ") + QString::number(m.Score)
                + QStringLiteral("; Score: ") + plb::numberText(m.score1) + QStringLiteral("/100 Marks.");
    ClosingLine times;
    times.text = QStringLiteral("Total time: ") + totalTimeText(m.TotalSec)
               + QStringLiteral("Average time per sum: ") + averageTimeText(m.AveMin, m.AveSec);
    ClosingLine help;
    help.text = QStringLiteral("('H' at the end of a row indicates that Help was used successfully for that sum.)");
    help.size = 10;
    help.bold = false;
    help.italic = true;
    // The help note stays in the array even when it is hidden; only its shown flag depends on
    // Helpmarks.
    help.shown = m.Helpmarks > 0;
    return {result, times, help};
}

void printSessionReport(plb::PrintJob& job, Module1& m, const Heading& heading)
{
    Pages pages(job, m);
    pages.beginPart(heading);
    // Each row prints record i's QN as its number and shows question i. A last QN of zero or below
    // gives no rows. The std::max in reserve stops a negative count from turning into a huge
    // size_t.
    const int last = std::min(m.rec(m.N).QN, Module1::MaxQuestions);
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(std::max(0, last)));
    for (int i = 1; i <= last; ++i)
        rows.push_back({m.rec(i).QN, i});
    pages.rows(rows);
    pages.closingBlock(sessionClosingLines(m));
}

} // namespace report
