#pragma once
// The rules of the two-player game as plain functions of plain values: marking a typed answer,
// the players' figures, the messages and the lines of the report. The window's handlers read
// their controls, apply these and write the results back.

#include <QColor>
#include <QString>

namespace twoplayer {

// The looks of a player's name tag.
inline const QColor TagLitText(255, 0, 0);
inline const QColor TagLitFill(255, 248, 241);
inline const QColor TagUnlitText(240, 213, 195);
inline const QColor TagUnlitFill(248, 248, 248);

// Colours of the message lines and the score box.
inline const QColor AnsweringColour(255, 190, 99);   // "Type in your answer."
inline const QColor NoAnswerColour(255, 207, 215);
inline const QColor NoSignColour(205, 50, 50);
inline const QColor FeedbackColour(255, 235, 7);
inline const QColor ScoreHighColour(0, 0, 255);      // 50 per cent or more
inline const QColor ScoreLowColour(255, 0, 0);

inline const QString TypeInYourAnswer = QStringLiteral("Type in your answer.");
inline const QString NoAnswerMessage = QStringLiteral("No answer? Please key in your answer.");
inline const QString NoSignMessage =
    QStringLiteral("Error in answer. Please enter an inequality sign before the number.");

// The message of player `player` (1 or 2) whose Continue is refused at the question limit.
QString limitMessage(int player);

// Whether the answer box lets a key in: the digits, the decimal separator, minus, backspace,
// tab, return and delete, and for inequalities the four relation signs. The text already in the
// box is not looked at.
bool answerKeyAdmitted(const QString& key, const QString& decimalSeparator, bool inequalities);

// True when the typed text begins with one of "<", ">", "≤", "≥".
bool startsWithRelation(const QString& typed);

// The typed answer in its standard form: a leading "+" dropped unless another sign follows it,
// then a leading decimal separator given its "0" (".5", "-.5", "<.5", "<-.5"). Nothing else is
// changed, so "0.50" or "-0.5 " stay as typed and are compared as they stand.
QString standardForm(const QString& typed, const QString& decimalSeparator);

// The text a right answer must equal: the relation of the answer followed by the number for an
// inequality ("≥-2.5"), the number alone for an equation ("-3").
QString expectedAnswer(double answer, const QString& answerSign, bool inequalities);
// The answer as a wrong answer's message shows it: "x ≥ -2.5" for an inequality, "-3" else.
QString shownAnswer(double answer, const QString& answerSign, bool inequalities);

// The message number, 1 to 6, from a uniform draw in [0, 1).
int messageNumber(double draw);
// One of the six messages of a right answer, or of a wrong one showing `answer`.
QString feedbackMessage(bool right, int number, const QString& answer);

// A player's percentage of right answers over the player's own questions, with one decimal,
// halves rounded away from zero: 2 of 3 gives 66.7. Worked out in whole numbers, so that no
// binary noise ever shows; 0 while the player has had no question.
double percentage(int right, int questions);

// The single player's percentage: points over N questions of ten points each, one decimal,
// halves away from zero, in whole numbers.
double singlePlayerPercentage(int points, int questions);

// "Winner: " and the name of the player with more right answers, or "Winner: Draw (No Winner)".
QString winnerText(const QString& name1, int right1, const QString& name2, int right2);

// A player's result line of the report.
QString resultLine(const QString& name, int questions, int right, int points, double percent);

// "Your Score: 66.7/100 Marks."
QString scoreLine(double percent);

} // namespace twoplayer
