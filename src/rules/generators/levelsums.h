#pragma once
// The Easy and Average question makers, split in two: the makers (Level1Sums, Level2Sums) draw
// the numbers, and the builders turn the drawn numbers into a question, free of any draw, so that
// a question can be built from given numbers.
//
// Every builder works on one record of the question store and writes the raw one-line text
// Eq1 (numbers glued to their signs, "x" glued to its coefficient, also 1 and -1, a "+" glued to
// a positive term that does not lead its side); the question flow tidies it for display.

#include <QString>

class Module1;
struct SumRecord;

namespace plb {

// The makers of the Easy and the Average question: each draws its numbers from m.random, makes
// the current question m.cur() an equation or an inequality as m.options says, and writes its
// form code into m.w.
void Level1Sums(Module1& m);
void Level2Sums(Module1& m);

// The relation of an inequality's answer when the question's relation is `sign` and solving
// ends with a division by a negative number: "<" and ">" swap, "≤" and "≥" swap. Any other text
// (the empty relation of an equation included) has no mirror and gives the empty text.
QString mirroredSign(const QString& sign);

// Gives the answer of question q its relation: the mirror of q.sd1 when there is one; otherwise
// q.sd2 stays as it was.
void findAnswerSign(SumRecord& q);

// Raises b (both a and b positive, a at most 12) until a and b share no factor from 2 to 12.
double coprimeConstant(double a, double b);

// The Easy question a·x + b = c from q.A1 (a), q.B1 (b) and q.Ans1 (x). Turns a round first when
// a, b and c would all be negative. Writes A1, As1, Bs1, Eq1 and, for an inequality, sd2 (the
// relation taken from q.sd1); an equation leaves sd2 alone. Returns the form code, 1.
int buildEasyQuestion(SumRecord& q, bool inequality);

// Which of the three shapes an Average question takes, chosen by the last draw of the maker.
enum class AverageBand {
    EasyShape,      // a·x ± b = c, as at Easy (but a, b and c may all be negative)
    TermFirst,      // x on both sides, the x term leading the left side
    ConstantFirst,  // x on both sides, the constant leading the left side
};

// The band for the band draw r in [0, 1): below 0.2, below 0.6, else.
AverageBand averageBand(double r);

// The Average question from q.Ans1 (x), q.A1 (a), q.B1 and q.C1 (c) in the given band. Writes the
// texts As1, Bs1, Cs1 of the numbers, then the band's fields (for the two-sided bands B1 after
// the flip that keeps the x terms from cancelling, B2, Bs2, and the "+" of the left side's second
// term in Cs1 or As1), Eq1 and, for an inequality, sd2. Returns the form code: 1 to 4.
int buildAverageQuestion(SumRecord& q, AverageBand band, bool inequality);

} // namespace plb
