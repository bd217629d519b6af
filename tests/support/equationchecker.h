#pragma once
// An exact checker of one-line questions, independent of the generators: it reads the text as
// the pupil would (raw or tidied: hyphen-minus or en dash, "1x", runs of blanks, brackets, whole
// and decimal numbers, "/" by a number, a fraction times x or a bracket as in "1/2 x" and
// "3/4 (x + 5)", mixed numbers as in "–7 1/5") and solves it with exact fractions.

#include <QString>
#include <cstdint>
#include <optional>

struct SumRecord;

namespace plb {
class TextMeasurer;
}

namespace plbtest {

// A fraction num/den in lowest terms with den > 0.
class Rational {
public:
    Rational(std::int64_t num = 0, std::int64_t den = 1);
    // The exact value of a double that holds a whole number or a short decimal (Ans1 and the like).
    static Rational fromDouble(double v);

    std::int64_t num() const { return num_; }
    std::int64_t den() const { return den_; }
    bool isZero() const { return num_ == 0; }
    int sign() const { return num_ > 0 ? 1 : (num_ < 0 ? -1 : 0); }
    bool isWhole() const { return den_ == 1; }
    QString toString() const;

    friend Rational operator+(const Rational& a, const Rational& b);
    friend Rational operator-(const Rational& a, const Rational& b);
    friend Rational operator*(const Rational& a, const Rational& b);
    friend Rational operator/(const Rational& a, const Rational& b);
    friend Rational operator-(const Rational& a) { return Rational(-a.num_, a.den_); }
    friend bool operator==(const Rational& a, const Rational& b) = default;
    friend bool operator<(const Rational& a, const Rational& b);

private:
    std::int64_t num_;
    std::int64_t den_;
};

// coefficient·x + constant.
struct Linear {
    Rational coefficient;
    Rational constant;
};

// A question read from its text: left relation right, with relation one of "=", "<", ">", "≤", "≥".
struct ParsedQuestion {
    Linear left;
    Linear right;
    QString relation;
};

// What x may be.
struct SolutionSet {
    enum Kind { None, All, Single, Ray };
    Kind kind = None;
    Rational value;   // Single: the solution; Ray: the boundary
    QString relation; // Ray: x relation value, relation one of "<", ">", "≤", "≥"
    // The coefficient of x once every x term is collected on the left (left minus right).
    Rational collectedCoefficient;

    QString toString() const;
};

// Reads a question. Gives nothing and an explanation in *error when the text is not a linear
// equation or inequality in x written in the program's conventions (a sign glued to a term after
// another term, a number glued to the x or bracket it multiplies, exactly one relation).
std::optional<ParsedQuestion> parseQuestion(const QString& text, QString* error = nullptr);

SolutionSet solve(const ParsedQuestion& q);

// Reads and solves; nothing when the text cannot be read.
std::optional<SolutionSet> solveQuestion(const QString& text, QString* error = nullptr);

// A question as the question box draws it: the baseline Eq in the line's font (Helvetica 16 bold)
// from x 0, or a lone "=" from Dist1; the stacked fractions in the rows' font (Helvetica 12 bold),
// Af1 over Af2 at 0, Bf1 over Bf2 at Dist1, Cf1 over Cf2 at Dist2, each as wide as the wider of
// its two texts (blanks included: the numerator's underline is the bar).
struct DrawnQuestion {
    QString text;       // read left to right into one line, each fraction written num/den
    double width = 0;   // where the rightmost thing drawn ends
};

// Reads what the question box shows of q, measuring with m. Gives nothing, and says why in
// *error, when a fraction lacks its numerator or its denominator, stands over a character of the
// line other than a blank, or overlaps another fraction.
std::optional<DrawnQuestion> readDrawnQuestion(const SumRecord& q, plb::TextMeasurer& m,
                                               QString* error = nullptr);

} // namespace plbtest
