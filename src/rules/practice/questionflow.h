#pragma once
// Making one question into the question store, as both windows do it: the making step by level,
// the tidy that turns a maker's raw one-line text into the text the pupil sees, and the check
// that rejects a text asked before in this run. The practice window and the two-player window
// differ in a few choices only; a QuestionPolicy names them, and each window passes its own.

#include <QString>

class Module1;

namespace plb {

class Random;

// The choices in which the two windows' question making differs.
struct QuestionPolicy {
    // Average with simple fractions: a kind draw below this gives Level2Sums (and a tidied
    // one-line question), from it on a question with stacked fractions.
    double averageOneLineBelow;
    // Whether Fraction6Sums is ever used: at Average from 0.8 on, and in the Challenging fraction
    // branch from 0.9 on. Without it Fraction5Sums takes those draws.
    bool usesFraction6;
    // The right-terms bracket form writes an x term of coefficient 1 after "=" as "1x" (the tidy
    // leaves that 1 in place) rather than as "x".
    bool unitCoefficientAfterEquals;
};

inline constexpr QuestionPolicy PracticeWindowPolicy{0.6, true, true};
inline constexpr QuestionPolicy TwoPlayerPolicy{0.8, false, false};

// The relation of an inequality question for the whole number k drawn from 1 to 4:
// 1 "<", 2 ">", 3 "≤", anything else "≥".
QString relationSign(int k);

// The text the pupil sees for a maker's raw one-line text: the coefficient 1 before x dropped,
// a blank after every sign and "=" that follows a blank (a minus right after a relation stays
// joined to its number), every hyphen-minus turned into the en dash. Never apply it twice.
QString tidiedQuestion(const QString& raw);

// Whether the question of this level and kind draw is drawn with stacked fractions: such a text
// is the generator's own and is not tidied. Easy from 0.6 on, Average from the policy's bound
// on, Challenging from 70 on.
bool hasStackedFractions(int level, double b, const QuestionPolicy& policy);

// Whether Eq1 of question N equals Eq1 of any earlier question, 1 to N - 1. On a match the
// stacked-fraction texts of question N are emptied and its Fourth set to 0, ready for the next
// attempt.
bool repeatsEarlierQuestion(Module1& m);

// One making step for question N at m.Level: sets NQ and the kind draw b and calls the maker
// (Level1Sums, Level2Sums, Fraction5Sums, Fraction6Sums or the Challenging builder). Makes
// nothing at any other level.
void makeQuestion(Module1& m, const QuestionPolicy& policy);

// Makes question N until its text is new in this run: each attempt makes, tidies the one-line
// kinds (Eq1 tidied in place and copied to Eq) and checks for a repeat. N, QN(N) and sd1(N) are
// the caller's and stay. Does nothing without a level (1 to 3), since nothing could be made.
void makeNewQuestion(Module1& m, const QuestionPolicy& policy);

} // namespace plb
