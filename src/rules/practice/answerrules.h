#pragma once
// The rules of answering, as plain functions: which keys an answer field takes, how a typed
// answer is put into its standard form and marked, the feedback messages, the level text of the
// report, and the score with its awards and bombs. The OK handlers of the practice window and of
// the two-player window read their controls, apply these rules and write the results back.

#include <QString>

class Module1;
class PracticeOptions;

namespace answerrules {

// ---- Entering an answer ----

// The signs that may begin an inequality's answer.
bool isRelationSign(QChar c);

// The key rule of the answer fields: digits, the decimal separator, the minus, backspace (8),
// tab (9), return (13) and delete (127) go in; "<", ">", "≤" and "≥" only for inequalities;
// every other key is refused. `key` is one key as text. True refuses it.
bool refusesKey(const QString& key, const QString& decPt, bool inequalities);

// ---- Marking ----

// Why a press of OK leaves the answer unmarked.
enum class Refusal {
    None,
    Empty,         // nothing typed
    MissingSign,   // an inequality's answer that does not begin with a relation sign
};
Refusal refusal(const QString& typed, bool inequalities);

// A typed answer marked against the stored one: refused, or right or wrong as texts compare.
struct Marking {
    Refusal refusal = Refusal::None;
    QString typed;      // the typed text in its standard form (as typed when refused)
    QString expected;   // the answer as text, with its sign for an inequality
    bool right = false;
};
// `leadingPlus`: the two-player window also drops a leading "+" (withoutLeadingPlus).
Marking mark(const QString& typed, double answer, const QString& sd2, bool inequalities,
             const QString& decPt, bool leadingPlus = false);

// The message line while a question waits for its answer, and once the store of 200 questions
// is full.
inline const QString AnswerPrompt = QStringLiteral("Type in your answer.");
inline const QString LimitMessage = QStringLiteral("Maximum number of sums reached. Please print report.");

// The messages of the refusals.
inline const QString NoAnswerMessage = QStringLiteral("No answer? Please key in your answer.");
inline const QString MissingSignMessage =
    QStringLiteral("Error in answer. Please enter an inequality sign before the number.");

// A leading decimal separator gets its zero: ".5" -> "0.5", "-.5" -> "-0.5", "<.5" -> "<0.5",
// "≥-.25" -> "≥-0.25". Only the first rule that fits applies; nothing else changes.
QString withLeadingZero(const QString& typed, const QString& decPt);

// The two-player window's first step: a leading "+" goes unless another sign follows it.
QString withoutLeadingPlus(const QString& typed);

// The answer as the marking expects it: "≥-2.5" for x ≥ -2.5, "7" for an equation's 7.
QString expectedText(double answer, const QString& sd2, bool inequalities);

// The answer as a wrong answer's message shows it: "x ≥ -2.5", or the bare number text.
QString shownAnswer(double answer, const QString& sd2, bool inequalities);

// The message number, 1 to 6, from a uniform draw in [0, 1).
int messageNumber(double uniform);

// The feedback message: six of praise and six that give the answer (`shown`); a number outside
// 1 to 5 takes the sixth.
QString feedback(bool right, int R, const QString& shown);

// The result word of the report.
inline const QString RightWord = QStringLiteral("correct.");
inline const QString WrongWord = QStringLiteral("wrong.  X");

// The level and types in words, for the report; `previous` when no level is chosen.
QString levelText(int level, const PracticeOptions& options, const QString& previous);

// ---- Score, awards and bombs ----

enum class Picture { Star, Medal, Cup, Bomb };

// The picture one award well is to show after a marked answer; well 0 means no well changes.
struct WellChange {
    int well = 0;
    Picture picture = Picture::Star;
    bool operator==(const WellChange&) const = default;
};

// The award a well shows when it holds the award number `well` (1 to 6).
Picture awardPicture(int well);

// The right answers (or wrong answers) needed for the next award (or bomb) while `held` are
// held: the step, then 8 more from the second, 15 more from the fifth.
int awardStep(int NQ, int held);

// A right answer to question m.N: the score, help mark and awards. Reads m.HelpUse and m.NQ.
WellChange scoreRight(Module1& m);
// A wrong answer: the bombs. Reads m.NQ.
WellChange scoreWrong(Module1& m);

// Points as a percentage of those possible, in whole tenths, halves away from zero, worked
// in whole numbers; 0 when nothing was possible.
int percentTenths(long long points, long long possible);

// The scoreboard after every marked answer: m.SBoard and m.score1 from m.Score, m.Helpmarks
// and m.N.
void updateScoreboard(Module1& m);

} // namespace answerrules
