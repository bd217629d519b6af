#pragma once
// The Challenging question maker of both windows, split like the Easy and Average makers: the
// draws live in makeChallengingQuestion, and the arithmetic that turns drawn numbers into a
// question lives in the functions before it, free of any draw, so that a question can be built
// from given numbers.
//
// Every value is a whole number or a decimal of at most two places. The arithmetic runs in whole
// hundredths and each result becomes a double once, when it is stored, so its text is the exact
// decimal (1 - 0.7 gives 0.3, never 0.30000000000000004).
//
// The raw one-line texts follow the makers' convention (numbers glued to their signs, "x" glued
// to its coefficient, also 1, a blank before each sign that joins two terms, the right side
// glued to "="); the question flow tidies them.

#include <QString>

class Module1;
class PracticeOptions;
struct SumRecord;

namespace plb {

class Random;
struct QuestionPolicy;

// ---- Set-up: the answer and six whole-number coefficients ------------------------------------

// What the set-up draws, in the order it draws it.
struct SetUpDraws {
    int whole = 1;              // the answer's size, 1 to 30
    bool negative = false;      // the answer's sign
    double band = 1;            // chooses the decimal taken off the answer
    int A1 = 2;                 // 2 to 6
    int A2 = 2;                 // 2 to 6
    bool A2negative = false;
    int B1 = 1;                 // 1 to 5
    int B2 = 1;                 // 1 to 8, raised to share no factor with B1
    bool B2negative = false;
    int C1 = 1;                 // 1 to 5
    int C2 = 1;                 // 1 to 8, raised to share no factor with C1
    bool C1negative = false;
    bool C2negative = false;
};

// The tenths taken off the answer for the band draw g: 5 below 0.05, 7 below 0.08, 8 below 0.12,
// 6 below 0.16, 4 below 0.2, else none.
int answerDecimalTenths(double g);

// q raised by 1 until p and q share no divisor from 2 to 5; left alone when either is 1.
int withoutCommonFactor(int p, int q);

// Writes Ans1, A1, A2, B1, B2, C1, C2 and their texts As1 to Cs2 (Bs2 and Cs2 with "+" when
// positive). C1 is negated when x would cancel in the bracket forms.
void setUpChallenging(SumRecord& q, const SetUpDraws& d);

// The kind chooser b for the type options ticked and the mode, drawn from `random` (no draw for
// "All With Fractions", whose b is exactly 70).
double chooseKind(const PracticeOptions& options, Random& random);

enum class ChallengingFamily { LeftTerms, RightTerms, BracketPair, DecimalCoefficients, Fractions };

// The family for the kind chooser: below 15, 30, 50, 70, else fractions.
ChallengingFamily challengingFamily(double b);

// ---- The forms without fractions; each returns its form code ---------------------------------

// A1(B1·x + B2) + C1·x + C2 = R. Writes Ans2 and Eq1. Returns 45.
int buildLeftTermsForm(SumRecord& q);

// A1(B1·x + B2) = -C1·x + D, the right side ordered by the signs. Writes Ans2 and Eq1. With
// unitCoefficient an x term of coefficient 1 is written "1x", else "x". Returns 45.
int buildRightTermsForm(SumRecord& q, bool unitCoefficient);

// Two brackets, both on the left (form 5) or one on each side (form 55), chosen by the draw g
// and the signs. May make C2 positive; writes Ans2 (with A2 as drawn), the "+" of As2, A2
// negated for form 55, Cs2 without its "+" for a constant-first bracket, Eq1 and, for an
// inequality, sd2. Returns 5 or 55.
int buildBracketPairForm(SumRecord& q, double g, bool inequality);

// What the decimal-coefficient forms draw, in the order they draw it.
struct DecimalDraws {
    int A1tenths = 10;          // 10 to 70
    bool A1negative = false;
    int B1tenths = 10;          // 10 to 70
    bool B1negative = false;
    bool flipC1 = false;        // C1's sign drawn again
    double layout = 0;          // below 0.5: x on both sides; else on the left only
};

// A1·x + B1 against Ans2 + C1·x, or against a number. Writes A1, B1, C1 (never equal to A1),
// their texts, Ans2, Eq1 and, for an inequality, sd2. Returns 6.
int buildDecimalForm(SumRecord& q, const DecimalDraws& d, bool inequality);

// ---- The fraction branch ---------------------------------------------------------------------

// The whole answer the fraction makers build on: the nearest whole number, 1 in place of 0.
double wholeFractionAnswer(double answer);

// The denominator for the numerator 1 to 5 and one uniform draw: any of 2 to 9 for 1, otherwise
// one of the few that make a proper fraction in lowest terms.
int fractionDenominator(int numerator, double draw);

enum class FractionMaker { Fraction1, Fraction2, Fraction3, Fraction4, Fraction5, Fraction6 };

// The fraction maker for the draw g: fifths of the range to makers 1 to 4 (maker 1 in maker 4's
// place for inequalities), the rest to maker 5, or from 0.9 on to maker 6 when it is used.
FractionMaker fractionMaker(double g, bool inequality, bool usesFraction6);

// ---- The whole maker -------------------------------------------------------------------------

// Makes Challenging question N of m with its draws, as either window does: NQ 10, the set-up,
// the kind chooser into m.b, then one family, which sets m.w.
void makeChallengingQuestion(Module1& m, const QuestionPolicy& policy);

} // namespace plb
