/*
 * Builds the two-player game's messages and report lines from plain values, keeping no state
 * between calls.
 */
#include "rules/twoplayer/twoplayerrules.h"

#include "platform/numbertext.h"
#include "rules/practice/answerrules.h"

namespace twoplayer {

QString limitMessage(int player)
{
    return QStringLiteral("Maximum number of sums reached. Please print reports if Player %1 is ready.")
        .arg(player == 1 ? 2 : 1);
}

double percentage(int right, int questions)
{
    // Both counts are scaled by ten before percentTenths, and its result is divided by ten. For 2
    // right out of 3, it passes 20 and 30, and the result is 66.7.
    return answerrules::percentTenths(right * 10LL, questions * 10LL) / 10.0;
}

QString winnerText(const QString& name1, int right1, const QString& name2, int right2)
{
    // Only the right-answer counts decide the winner. Equal counts, including both zero, give the
    // draw text, and names and points play no part.
    if (right1 < right2)
        return QStringLiteral("Winner: ") + name2;
    if (right2 < right1)
        return QStringLiteral("Winner: ") + name1;
    return QStringLiteral("Winner: Draw (No Winner)");
}

QString resultLine(const QString& name, int questions, int right, int points, double percent)
{
    return name + QStringLiteral(". RESULT: Sums done: ") + QString::number(questions)
        + QStringLiteral("; Sums correct: ") + QString::number(right)
        + QStringLiteral("; Score: ") + QString::number(points)
        + QStringLiteral(" (") + plb::numberText(percent) + QStringLiteral("/100 Marks).");
}

} // namespace twoplayer
