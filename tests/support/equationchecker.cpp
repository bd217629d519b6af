/*
 * Reads a one-line question into exact linear forms and solves it, and separately rebuilds a
 * question's drawn line from its record. tokenize turns the text into tokens, each noting whether
 * a blank came before it. Parser then reads them by recursive descent into a Linear for each side
 * of the single relation. solve subtracts right from left and reads the answer from the collected
 * coefficient and constant. Reading failures are thrown as exceptions, which parseQuestion turns
 * into an empty result and a message. readDrawnQuestion measures each character and stacked
 * fraction, refuses overlaps and joins everything in left-to-right order.
 */
#include "equationchecker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "core/module1.h"
#include "platform/services.h"

namespace plbtest {

Rational::Rational(std::int64_t num, std::int64_t den)
{
    if (den == 0)
        throw std::domain_error("division by zero");
    // Moves the sign into the numerator so the denominator stays positive; Rational(6, -4) becomes
    // −6/4 and then −3/2 after dividing by the gcd of 2.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num, den);
    // With den nonzero, g is never 0; for 0/5, g is 5 and the value becomes 0/1.
    num_ = g ? num / g : 0;
    den_ = g ? den / g : 1;
}

Rational Rational::fromDouble(double v)
{
    std::int64_t den = 1;
    // Tries 1, 10, 100, … until v·den is whole. For 0.25, 2.5 is not whole but 25 is, so the
    // result is 25/100 = 1/4. Denominators past 10^9 are refused.
    while (v * den != std::round(v * den)) {
        den *= 10;
        if (den > 1000000000)
            throw std::domain_error("not a short decimal");
    }
    return Rational(static_cast<std::int64_t>(std::llround(v * den)), den);
}

QString Rational::toString() const
{
    return den_ == 1 ? QString::number(num_) : QStringLiteral("%1/%2").arg(num_).arg(den_);
}

Rational operator+(const Rational& a, const Rational& b)
{
    return Rational(a.num_ * b.den_ + b.num_ * a.den_, a.den_ * b.den_);
}

Rational operator-(const Rational& a, const Rational& b)
{
    return a + (-b);
}

Rational operator*(const Rational& a, const Rational& b)
{
    return Rational(a.num_ * b.num_, a.den_ * b.den_);
}

Rational operator/(const Rational& a, const Rational& b)
{
    return Rational(a.num_ * b.den_, a.den_ * b.num_);
}

bool operator<(const Rational& a, const Rational& b)
{
    return a.num_ * b.den_ < b.num_ * a.den_;
}

QString SolutionSet::toString() const
{
    switch (kind) {
    case None: return QStringLiteral("none");
    case All: return QStringLiteral("all");
    case Single: return QStringLiteral("x = ") + value.toString();
    case Ray: return QStringLiteral("x ") + relation + QLatin1Char(' ') + value.toString();
    }
    return QString();
}

namespace {

// position is the index of the token's first character in the text, text is its raw spelling, and
// blankBefore records one or more spaces before it, which the parser's gluing rules read.
struct Token {
    enum Kind { Number, X, Plus, Minus, Times, Over, Open, Close, Relation, End };
    Kind kind = End;
    Rational value;
    QString text;
    bool blankBefore = false;
    int position = 0;
};

// Marks a text that cannot be read; parseQuestion catches it as a std::exception and turns it into
// a message.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool isMinus(QChar c)
{
    // hyphen-minus, the en dash of shown questions, and the true minus sign
    return c == QLatin1Char('-') || c == QChar(0x2013) || c == QChar(0x2212);
}

std::vector<Token> tokenize(const QString& text)
{
    std::vector<Token> tokens;
    bool blank = false;
    int i = 0;
    // Only the space character counts as a blank; any other character not listed below is refused.
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == QLatin1Char(' ')) {
            blank = true;
            ++i;
            continue;
        }
        Token t;
        t.blankBefore = blank;
        t.position = i;
        blank = false;
        if (c.isDigit()) {
            std::int64_t whole = 0;
            while (i < text.size() && text[i].isDigit())
                whole = whole * 10 + text[i++].digitValue();
            std::int64_t fraction = 0, scale = 1;
            // A point or comma is part of the number only when a digit follows, so "3." leaves the
            // point as its own character, and that character is refused. "3.5" gives whole 3,
            // fraction 5 and scale 10, which is 35/10 = 7/2.
            if (i + 1 < text.size() && (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(','))
                && text[i + 1].isDigit()) {
                ++i;
                while (i < text.size() && text[i].isDigit()) {
                    fraction = fraction * 10 + text[i++].digitValue();
                    scale *= 10;
                }
            }
            t.kind = Token::Number;
            t.value = Rational(whole * scale + fraction, scale);
        } else {
            ++i;
            if (c == QLatin1Char('x'))
                t.kind = Token::X;
            else if (c == QLatin1Char('+'))
                t.kind = Token::Plus;
            else if (isMinus(c))
                t.kind = Token::Minus;
            else if (c == QLatin1Char('*') || c == QChar(0x00D7))
                t.kind = Token::Times;
            else if (c == QLatin1Char('/') || c == QChar(0x00F7))
                t.kind = Token::Over;
            else if (c == QLatin1Char('('))
                t.kind = Token::Open;
            else if (c == QLatin1Char(')'))
                t.kind = Token::Close;
            else if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')
                     || c == QChar(0x2264) || c == QChar(0x2265))
                t.kind = Token::Relation;
            else
                throw Failure(QStringLiteral("unexpected character '%1' at %2").arg(c).arg(t.position).toStdString());
        }
        t.text = text.mid(t.position, i - t.position);
        tokens.push_back(t);
    }
    // The End token sits one past the last character, so peek() never runs off the vector and
    // errors at the end report the text's length.
    Token end;
    end.position = static_cast<int>(text.size());
    tokens.push_back(end);
    return tokens;
}

Linear operator*(const Linear& a, const Linear& b)
{
    if (!a.coefficient.isZero() && !b.coefficient.isZero())
        throw Failure("x times x is not linear");
    // At most one factor holds x, so the product stays linear: 3 times (x + 5) gives coefficient
    // 0·5 + 1·3 = 3 and constant 3·5 = 15.
    return {a.coefficient * b.constant + b.coefficient * a.constant, a.constant * b.constant};
}

// expression := [sign] term { sign term }
// term       := (mixed number | factor) { ["*" | "/"] factor | factor glued on without a blank }
// factor     := number | "x" | "(" expression ")"
// mixed      := whole number, blank, whole number "/" whole number (a proper fraction)
// A sign may open an expression only (the first term of a side or of a bracket); a number is
// multiplied by the x or the bracket glued to it, a fraction also by one after a blank.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    ParsedQuestion question()
    {
        ParsedQuestion q;
        q.left = expression();
        // A second relation fails the end-of-text check below, so exactly one relation is
        // accepted.
        if (peek().kind != Token::Relation)
            fail("a relation");
        q.relation = next().text;
        q.right = expression();
        if (peek().kind != Token::End)
            fail("the end of the text");
        return q;
    }

private:
    const Token& peek() const { return tokens_[pos_]; }
    const Token& next() { return tokens_[pos_++]; }

    [[noreturn]] void fail(const char* expected) const
    {
        const Token& t = peek();
        throw Failure(QStringLiteral("expected %1 at %2, found '%3'")
                          .arg(QLatin1String(expected)).arg(t.position).arg(t.text).toStdString());
    }

    Linear expression()
    {
        Rational sign(1);
        // A sign is taken only here, before the first term. "x - -3" therefore fails, because the
        // second minus reaches factor().
        if (peek().kind == Token::Plus || peek().kind == Token::Minus)
            sign = next().kind == Token::Minus ? Rational(-1) : Rational(1);
        Linear sum = scaled(term(), sign);
        while (peek().kind == Token::Plus || peek().kind == Token::Minus) {
            const Rational s = next().kind == Token::Minus ? Rational(-1) : Rational(1);
            const Linear t = scaled(term(), s);
            sum = {sum.coefficient + t.coefficient, sum.constant + t.constant};
        }
        return sum;
    }

    static Linear scaled(const Linear& l, const Rational& s) { return {l.coefficient * s, l.constant * s}; }

    // A fraction n/d multiplies the x or the bracket that follows it after a blank ("1/2 x",
    // "3/4 (x + 5)"); a whole number must be glued to what it multiplies.
    Linear term()
    {
        Linear product = leadingFactor();
        bool afterFraction = false;
        for (;;) {
            const Token& t = peek();
            // Factors combine left to right: "6/2/3" is 3/3 = 1.
            if (t.kind == Token::Times) {
                next();
                product = product * factor();
                afterFraction = false;
            } else if (t.kind == Token::Over) {
                next();
                const Linear divisor = factor();
                // Only a nonzero constant can divide, so "x/2" gives coefficient 1/2, while "2/x"
                // and "2/0" fail.
                if (!divisor.coefficient.isZero() || divisor.constant.isZero())
                    throw Failure("division by x or by 0");
                product = scaled(product, Rational(1) / divisor.constant);
                afterFraction = true;
            } else if ((t.kind == Token::X || t.kind == Token::Open) && (!t.blankBefore || afterFraction)) {
                product = product * factor();
                afterFraction = false;
            } else {
                return product;
            }
        }
    }

    static bool isWholeNumber(const Token& t)
    {
        // Both the value and the spelling are checked, so "2.0" is not a whole number even though
        // its value is.
        return t.kind == Token::Number && t.value.isWhole() && !t.text.contains(QLatin1Char('.'))
               && !t.text.contains(QLatin1Char(','));
    }

    // A mixed number, "7 1/5": a whole number, a blank and a proper fraction of whole numbers. It
    // stands for 7 + 1/5, so a sign before it applies to both parts ("–7 1/5" is −7 − 1/5).
    Linear leadingFactor()
    {
        // Needs four tokens plus at least one more: whole, numerator after a blank, "/" and
        // denominator. The End token guarantees that fifth token exists.
        if (pos_ + 3 < tokens_.size() && isWholeNumber(tokens_[pos_]) && isWholeNumber(tokens_[pos_ + 1])
            && tokens_[pos_ + 1].blankBefore && tokens_[pos_ + 2].kind == Token::Over
            && isWholeNumber(tokens_[pos_ + 3])) {
            const Rational whole = tokens_[pos_].value;
            const Rational numerator = tokens_[pos_ + 1].value;
            const Rational denominator = tokens_[pos_ + 3].value;
            // The fraction must lie strictly between 0 and 1: "7 1/5" passes, while "7 5/5" and "7
            // 0/5" fail.
            if (denominator.isZero() || !(numerator < denominator) || numerator.isZero())
                throw Failure("a mixed number whose fraction is not proper");
            pos_ += 4;
            const Token& after = peek();
            // A mixed number followed by something glued to it, as in "7 1/5x", is refused here.
            // After a blank, an x is not taken as a factor, so such text fails further on.
            if ((after.kind == Token::X || after.kind == Token::Open || after.kind == Token::Number)
                && !after.blankBefore)
                fail("a blank after a mixed number");
            // "7 1/5" becomes the constant 36/5. Because it is one term, a sign before it covers
            // both parts.
            return {Rational(0), whole + numerator / denominator};
        }
        return factor();
    }

    Linear factor()
    {
        const Token& t = peek();
        switch (t.kind) {
        case Token::Number:
            next();
            return {Rational(0), t.value};
        case Token::X:
            next();
            return {Rational(1), Rational(0)};
        case Token::Open: {
            next();
            const Linear inside = expression();
            if (peek().kind != Token::Close)
                fail("')'");
            next();
            return inside;
        }
        default:
            // fail never returns, so no value is needed after the switch.
            fail("a number, x or '('");
        }
    }

    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
};

QString mirror(const QString& relation)
{
    if (relation == QLatin1String("<")) return QStringLiteral(">");
    if (relation == QLatin1String(">")) return QStringLiteral("<");
    if (relation == QStringLiteral("≤")) return QStringLiteral("≥");
    if (relation == QStringLiteral("≥")) return QStringLiteral("≤");
    // "=" is returned unchanged; solve only mirrors inequalities.
    return relation;
}

bool holds(const Rational& lhs, const QString& relation)   // lhs relation 0
{
    const int s = lhs.sign();
    if (relation == QLatin1String("=")) return s == 0;
    if (relation == QLatin1String("<")) return s < 0;
    if (relation == QLatin1String(">")) return s > 0;
    if (relation == QStringLiteral("≤")) return s <= 0;
    // The last case covers "≥".
    return s >= 0;
}

} // namespace

std::optional<ParsedQuestion> parseQuestion(const QString& text, QString* error)
{
    try {
        // Catches any std::exception thrown while reading, including Rational's domain errors as
        // well as the parser's failures.
        return Parser(tokenize(text)).question();
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromStdString(e.what());
        return std::nullopt;
    }
}

SolutionSet solve(const ParsedQuestion& q)
{
    // coefficient·x + constant relation 0
    const Rational coefficient = q.left.coefficient - q.right.coefficient;
    // Example "3 - 2x < 7": left is −2x + 3 and right is 7, so coefficient is −2 and constant is
    // −4.
    const Rational constant = q.left.constant - q.right.constant;
    SolutionSet s;
    s.collectedCoefficient = coefficient;
    if (coefficient.isZero()) {
        // Without x, the relation is checked on the constant alone: "x + 1 = x + 1" leaves 0 = 0,
        // which gives All; "x < x" leaves 0 < 0, which gives None.
        s.kind = holds(constant, q.relation) ? SolutionSet::All : SolutionSet::None;
        return s;
    }
    s.value = -constant / coefficient;
    if (q.relation == QLatin1String("=")) {
        s.kind = SolutionSet::Single;
    } else {
        s.kind = SolutionSet::Ray;
        // Dividing by a negative coefficient reverses the inequality: in the example, the value is
        // −(−4)/(−2) = −2 and "<" becomes ">", giving x > −2.
        s.relation = coefficient.sign() > 0 ? q.relation : mirror(q.relation);
    }
    return s;
}

std::optional<SolutionSet> solveQuestion(const QString& text, QString* error)
{
    const std::optional<ParsedQuestion> q = parseQuestion(text, error);
    if (!q)
        return std::nullopt;
    return solve(*q);
}

namespace {

plb::FontStyle boldHelvetica(int size)
{
    plb::FontStyle font;
    font.family = QStringLiteral("Helvetica");
    font.size = size;
    font.bold = true;
    return font;
}

// One thing drawn on the question's line, from x0 to x1.
struct Drawn {
    // The horizontal extent on the line, used for overlap tests and ordering.
    double x0 = 0, x1 = 0;
    QString text;
    // Fraction texts carry a blank on each side, which spaces them when joined and in the refusal
    // message.
    bool fraction = false;
};

} // namespace

std::optional<DrawnQuestion> readDrawnQuestion(const SumRecord& q, plb::TextMeasurer& m, QString* error)
{
    const plb::FontStyle line = boldHelvetica(16);
    const plb::FontStyle rows = boldHelvetica(12);
    const auto refuse = [error](const QString& why) -> std::optional<DrawnQuestion> {
        if (error)
            *error = why;
        return std::nullopt;
    };

    std::vector<Drawn> items;
    // The line's characters one after another (the design font has no kerning).
    double x = q.Eq == QLatin1String("=") ? q.Dist1 : 0;
    for (qsizetype i = 0; i < q.Eq.size(); ++i) {
        Drawn d;
        d.text = q.Eq.mid(i, 1);
        d.x0 = x;
        x += m.textWidth(d.text, line);
        d.x1 = x;
        items.push_back(d);
    }

    const struct { double x; const QString& num; const QString& den; const char* name; } places[] = {
        {0, q.Af1, q.Af2, "first"}, {double(q.Dist1), q.Bf1, q.Bf2, "second"}, {double(q.Dist2), q.Cf1, q.Cf2, "third"},
    };
    std::vector<Drawn> fractions;
    for (const auto& slot : places) {
        // A slot with both texts empty is skipped; one with only a single text blank is refused.
        if (slot.num.isEmpty() && slot.den.isEmpty())
            continue;
        if (slot.num.trimmed().isEmpty() || slot.den.trimmed().isEmpty())
            return refuse(QStringLiteral("the %1 fraction lacks a numerator or a denominator").arg(QLatin1String(slot.name)));
        Drawn d;
        d.x0 = slot.x;
        // The width is measured on the untrimmed texts, so blanks widen the fraction, while the
        // written text is trimmed.
        d.x1 = slot.x + std::max(m.textWidth(slot.num, rows), m.textWidth(slot.den, rows));
        d.text = QStringLiteral(" %1/%2 ").arg(slot.num.trimmed(), slot.den.trimmed());
        d.fraction = true;
        fractions.push_back(d);
    }

    // Half a pixel of play for the rounding of the offsets.
    const auto overlap = [](const Drawn& a, const Drawn& b) { return a.x0 < b.x1 - 0.5 && b.x0 < a.x1 - 0.5; };
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        for (std::size_t j = i + 1; j < fractions.size(); ++j) {
            if (overlap(fractions[i], fractions[j]))
                return refuse(QStringLiteral("two fractions overlap"));
        }
        for (const Drawn& c : items) {
            // Blanks of the line may lie under a fraction; any other character there is refused.
            if (c.text != QLatin1String(" ") && overlap(c, fractions[i]))
                return refuse(QStringLiteral("the fraction%1stands over '%2'").arg(fractions[i].text, c.text));
        }
    }

    items.insert(items.end(), fractions.begin(), fractions.end());
    // A stable sort keeps line characters ahead of a fraction starting at the same x, since they
    // were inserted first.
    std::stable_sort(items.begin(), items.end(), [](const Drawn& a, const Drawn& b) { return a.x0 < b.x0; });
    DrawnQuestion drawn;
    for (const Drawn& d : items) {
        drawn.text += d.text;
        // The width is the largest right edge, which need not belong to the last item in order.
        drawn.width = std::max(drawn.width, d.x1);
    }
    return drawn;
}

} // namespace plbtest
