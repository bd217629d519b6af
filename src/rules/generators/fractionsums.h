#pragma once
// The fraction question makers (Fraction1Sums to Fraction6Sums), split as the Easy and Average
// makers are: the makers draw the random numbers, and the builders turn given numbers into a
// question, so that a question can be built and checked from its numbers alone.
//
// A fraction question is shown as a baseline text Eq, drawn from x 0 in the question line's font,
// with blanks where stacked fractions stand, and up to three stacked fractions: the first (Af1 over
// Af2) at x 0, the second (Bf1 over Bf2) at Dist1 and the third (Cf1 over Cf2) at Dist2. Eq1 is the
// whole question on one line, each fraction written num/den; the question flow compares it with the
// earlier questions to reject repeats. dp1str and dp2str are the texts whose printed widths place
// the second and third fractions on paper. Every minus shown (Eq and the stacked texts) is the en
// dash; the offsets are measured through the TextMeasurer and truncated to whole pixels.
//
// Every builder works on one record of the question store and leaves alone the fields that its
// form does not use (they keep what the question flow left in them).

#include <QString>

#include "platform/designfont.h"

class Module1;
struct SumRecord;

namespace plb {

class TextMeasurer;

// The makers: fractional coefficients, a fraction times a bracket, a fractional answer, a fraction
// equal to a fraction, the unknown over a number, kx over a number. Each draws its numbers from
// m.random, makes the current question m.cur() (an equation or an inequality as m.options says;
// Fraction4Sums makes equations only), measures its offsets through m.measurer and writes its
// form code into m.w. The first four go on from the fields that the Challenging builder set, as
// their builders below say; Fraction5Sums and Fraction6Sums size their numbers by m.Level.
void Fraction1Sums(Module1& m);
void Fraction2Sums(Module1& m);
void Fraction3Sums(Module1& m);
void Fraction4Sums(Module1& m);
void Fraction5Sums(Module1& m);
void Fraction6Sums(Module1& m);

// The font of the question line, in which the offsets of the stacked fractions are measured.
FontStyle questionLineFont();

// A numerator shorter than its denominator gets a blank on each side, so that its underline (the
// fraction bar) reaches across the denominator.
void padRightNumerator(QString& numerator, const QString& denominator);

// The right side ai/ani (ani > 0) written as a pupil writes it, into q.C, q.Cs, q.C1, q.C2, q.Cs1
// and q.Cs2: 0 ("0"), a whole number, a mixed number (the whole part with the sign, the fraction
// part unsigned) or a proper fraction (Cs "– " when negative, empty when positive). The fraction
// part is reduced by trying each divisor from topDivisor down to 2 once. Cs1 and Cs2 are empty
// exactly when the right side is whole; C1 and C2 are then left as they were. A negative whole
// number or whole part keeps the hyphen-minus in Cs: the caller turns it into the en dash.
void buildRightSide(SumRecord& q, int ai, int ani, int topDivisor = 9);

// ---- A fraction times x plus or minus a fraction (Fraction1Sums) -----------------------------
//
// From q.A1/q.A2 (a proper fraction with texts As1, As2), q.Ans1 (a whole answer other than 0)
// and the drawn second fraction q.B1/q.B2 (B1 signed, 1 to 5 in size; B2 2 to 9): writes Bs, Bs1,
// Bs2 and the right side (C, Cs with the en dash, C1, C2, Cs1, Cs2). Cs1 is then empty exactly
// when the right side is whole; only otherwise does the maker draw the form draw.
void fraction1RightSide(SumRecord& q);

// Finishes the question begun by fraction1RightSide: with a mixed right side of the answer's sign
// and formDraw below 0.7, x or 2x moves to the right side. Writes Csa (x forms only), Eq1, Eq,
// sd2 (inequalities), the stacked fields and offsets. Returns the form code: 65 (plus), 7 (minus)
// or 75 (x on the right). formDraw is not read when the right side is whole.
int fraction1Question(SumRecord& q, double formDraw, bool inequality, TextMeasurer& measurer);

// ---- A fraction times a bracket (Fraction2Sums) ----------------------------------------------

enum class BracketShape {
    XOnTheRight,    // x or –x joins the right side (form 95)
    Whole,          // a whole right side, x on the left (forms 8, 9)
    FractionPart,   // a right side with a fraction part, x on the left (forms 8, 9, 97)
};

// From q.A1/q.A2, As1, As2, q.Ans1 (whole, not 0) and the drawn bracket number q.B1 (signed, 1 to
// 21 in size): writes Bs, Bs1 and the right side A1(Ans1 + B1)/A2 (C, Cs still with a hyphen-minus,
// C1, C2, Cs1, Cs2).
void fraction2RightSide(SumRecord& q);

// The shape that the question begun by fraction2RightSide takes. Only FractionPart needs a draw of
// the number that may be added after the bracket.
BracketShape fraction2Shape(const SumRecord& q);

// Finishes the question: writes C and Cs again where the shape changes them, Csa, Ca (FractionPart
// only: addedNumber, 1 to 10; below 5 it is added after the bracket), Eq1, Eq, sd2 (inequalities)
// and the stacked fields. Returns the form code: 8, 9, 95 or 97.
int fraction2Question(SumRecord& q, int addedNumber, bool inequality, TextMeasurer& measurer);

// ---- A fraction plus or minus kx with a fractional answer (Fraction3Sums) --------------------
//
// From q.A1/q.A2 with As1, As2 (the constant fraction), q.Ans2 (the coefficient of x, 1 to 10 in
// size, signed) and the answer q.Ans1 with q.B1/q.B2 (the answer as a fraction, B1 signed): writes
// Bs, the right side (reduced by divisors 10 down to 2), an x-term added to both sides where the
// right side and the answer allow one (Csa, C and Cs changed), Eq1, Eq, sd2 (inequalities) and the
// stacked fields. Returns the form code: 11 when this call added an x-term, else 10.
int fraction3Question(SumRecord& q, bool inequality, TextMeasurer& measurer);

// ---- A fraction equal to a fraction (Fraction4Sums, equations only) --------------------------

// The denominator text of a stacked side, centred under its numerator text u by leading blanks:
// v the denominator's text, c the numerator's constant, d the denominator.
QString centredDenominator(const QString& u, const QString& v, int c, int d);

// (px + q)/r = (px + s)/t for the answer q.Ans1 (whole, not 0), both sides worth m (1 to 3) at the
// answer; r and t drawn from 2 to 12, t made one more when it equals r. Writes A1, A2, As1, As2,
// B1, C1, C2, Cs1, Cs2, Af1, Af2, Cf1, Cf2, Eq1, Eq ("="), Dist1 (the "="), Dist2, dp1str, dp2str
// and Fourth (1). The offsets are measured in Times 12 bold. Returns the form code, 12.
int fraction4Question(SumRecord& q, int r, int m, int t, TextMeasurer& measurer);

// ---- The unknown (or kx) over a number (Fraction5Sums, Fraction6Sums) ------------------------

enum class OverNumberForm {
    XFirstMinus,    // x/a – b = c  (b drawn negative)
    XFirstPlus,     // x/a + b = c
    BFirstPlus,     // b + x/a = c
    BFirstMinus,    // b – x/a = c
};

// The form for the signed constant b: negative gives XFirstMinus (formDraw is then not read, and
// the maker does not draw it); otherwise formDraw below 0.4, below 0.7, else.
OverNumberForm overNumberForm(int b, double formDraw);

// x/a ± b = c or b ± x/a = c, with a from 2 to 12, b and c signed and not 0. Writes A2, As2, B1,
// Bs, C, Cs, Ans1, Eq1, Eq, sd2 (inequalities) and the stacked fraction: Af1/Af2 in the x-first
// forms, Bf1/Bf2 with Dist1 and dp1str in the b-first forms (Af1 emptied). Returns 13 (x first) or
// 14 (b first).
int fraction5Question(SumRecord& q, int a, int b, int c, OverNumberForm form, bool inequality,
                      TextMeasurer& measurer);

// The answer of kx/a + b = c, as the maker tests it before the form is known: a(c − b)/k.
double kxOverNumberAnswer(int a, int k, int b, int c);

// Whether a hundred times v is a whole number as a double (the maker draws again until it is).
bool hundredfoldWhole(double v);

// kx/a ± b = c or b ± kx/a = c, with a from 3 to 9 and k/a a proper fraction in lowest terms.
// Writes the fields of fraction5Question. Returns 15 (kx first) or 16 (b first).
int fraction6Question(SumRecord& q, int a, int k, int b, int c, OverNumberForm form, bool inequality,
                      TextMeasurer& measurer);

} // namespace plb
