#pragma once
// The rules of the two-player game that the practice window does not share, as plain functions
// of plain values: the players' figures, the limit message and the lines of the report. The
// window's handlers read their controls, apply these and write the results back.

#include <QString>

namespace twoplayer {

// The message of player `player` (1 or 2) whose Continue is refused at the question limit.
QString limitMessage(int player);

// A player's percentage of right answers over the player's own questions, with one decimal,
// halves rounded away from zero: 2 of 3 gives 66.7. Worked out in whole numbers, so that no
// binary noise ever shows; 0 while the player has had no question.
double percentage(int right, int questions);

// "Winner: " and the name of the player with more right answers, or "Winner: Draw (No Winner)".
QString winnerText(const QString& name1, int right1, const QString& name2, int right2);

// A player's result line of the report.
QString resultLine(const QString& name, int questions, int right, int points, double percent);

} // namespace twoplayer
