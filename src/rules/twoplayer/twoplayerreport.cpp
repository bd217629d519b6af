/*
 * Lays out both players' parts through one Pages object, so the second part continues the same job
 * on a fresh page instead of starting a new report. Each part's heading, rows and closing block
 * come from that player's figures, and the other player's result line comes second. The winner
 * line is worked out once, before the loop, and ends both parts.
 */
#include "rules/twoplayer/twoplayerreport.h"

#include <vector>

#include "core/module1.h"
#include "rules/practice/reportpages.h"
#include "rules/twoplayer/twoplayerrules.h"

namespace twoplayer {

namespace {

QString resultOf(const PlayerReport& p)
{
    return resultLine(p.name, p.questions, p.right, p.points, p.percent);
}

} // namespace

void printTwoPlayerReport(plb::PrintJob& job, Module1& m, const PlayerReport& one,
                          const PlayerReport& two, bool inequalities)
{
    const QString winner = winnerText(one.name, one.right, two.name, two.right);
    report::Pages pages(job, m);
    const PlayerReport* players[] = {&one, &two};
    for (int part = 0; part < 2; ++part) {
        const PlayerReport& p = *players[part];
        // The other player is always the opposite entry of the two-element array, so part 0 pairs
        // with two and part 1 pairs with one.
        const PlayerReport& other = *players[1 - part];

        report::Heading heading;
        heading.name = p.name;
        heading.level = m.L;
        heading.date = m.DateS;
        heading.className = p.className;
        heading.inequalities = inequalities;
        if (part == 0)
            pages.beginPart(heading);
        else
            pages.beginPartOnNewPage(heading);

        std::vector<report::Row> rows;
        // Rows are numbered 1 to questions and take their store index from list entries 1 onward,
        // so entry 0 is never read. at() checks the range, so a count above 200 throws instead of
        // reading past the array.
        for (int k = 1; k <= p.questions; ++k)
            rows.push_back({k, p.list->at(static_cast<std::size_t>(k))});
        pages.rows(rows);

        pages.closingBlock({report::ClosingLine{resultOf(p)}, report::ClosingLine{resultOf(other)},
                            report::ClosingLine{winner}});
    }
}

} // namespace twoplayer
