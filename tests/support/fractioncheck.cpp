/*
 * Checks a freshly made fraction question against what the pupil is shown, and supplies text
 * measurers for such tests. fractionQuestionFault runs its checks in a fixed order and returns the
 * first fault it finds. It first looks at the shown texts and the answer's written form. It then
 * solves Eq1 and the drawn question with the exact checker and compares each with the stored
 * answer. Last, it checks the stacked fractions. FontWidthMeasurer gives fixed per-character
 * widths that tell the design fonts apart, and CachedMeasurer stores another measurer's widths by
 * style and text.
 */
#include "fractioncheck.h"

#include <QRegularExpression>
#include <numeric>

#include "core/module1.h"
#include "equationchecker.h"
#include "platform/numbertext.h"

namespace plbtest {

namespace {

// What the solution of text is, or why it cannot be read.
QString solutionOf(const QString& text, QString* fault)
{
    // On success *fault is left untouched, so callers must pass an empty string and then test it
    // for emptiness.
    QString error;
    const auto s = solveQuestion(text, &error);
    if (!s) {
        *fault = error;
        return QString();
    }
    return s->toString();
}

QString expectedSolution(const SumRecord& q, bool inequality)
{
    // Both sides are compared as text, so the stored answer goes through the same
    // Rational::toString as the checker's solution; an inequality uses sd2 as its relation sign.
    const QString x = Rational::fromDouble(q.Ans1).toString();
    return inequality ? QStringLiteral("x %1 %2").arg(q.sd2, x) : QStringLiteral("x = ") + x;
}

// A stacked fraction n/d, or kx/d, that is not proper and in lowest terms; empty when it is, or
// when it is not made of whole numbers.
QString improperFraction(const QString& num, const QString& den, bool allowFiveTenths)
{
    // Only a whole number with an optional trailing x matches, so "3x" captures 3, while a signed
    // or decimal numerator gives no match and the empty result.
    static const QRegularExpression whole(QStringLiteral("^(\\d+)x?$"));
    const QRegularExpressionMatch n = whole.match(num.trimmed());
    bool ok = false;
    const long long d = den.trimmed().toLongLong(&ok);
    if (!n.hasMatch() || !ok)
        return QString();
    const long long k = n.captured(1).toLongLong();
    // Only a plain 5 over 10 is spared; 5x/10 still fails the lowest-terms test below.
    if (allowFiveTenths && k == 5 && d == 10 && !num.contains(QLatin1Char('x')))
        return QString();
    // For example, 4/6 fails on gcd 2, 3/3 and 7/3 fail on k >= d, and 0/5 fails on k <= 0; a
    // denominator of 0 or below also fails, through k >= d.
    if (k <= 0 || k >= d || std::gcd(k, d) != 1)
        return QStringLiteral("the fraction %1/%2 is not proper in lowest terms").arg(num.trimmed(), den.trimmed());
    return QString();
}

} // namespace

QString fractionQuestionFault(const SumRecord& q, plb::TextMeasurer& m, const FractionCheck& check, double* width)
{
    const QString shown[] = {q.Eq, q.Af1, q.Af2, q.Bf1, q.Bf2, q.Cf1, q.Cf2};
    // A minus sign or en dash before a 0 that ends the number, so "–0" matches but "–0.5" and
    // "–05" do not.
    static const QRegularExpression signedZero(QStringLiteral("[-–]0(?![\\d.,])"));
    for (const QString& t : shown) {
        if (t.contains(QLatin1Char('-')))
            return QStringLiteral("a hyphen-minus is shown in «%1»").arg(t);
        if (signedZero.match(t).hasMatch())
            return QStringLiteral("a signed zero is shown in «%1»").arg(t);
    }
    // numberText of -0.0 can begin with '-' even though -0.0 == 0 compares true, which is why both
    // tests are needed.
    const QString answer = plb::numberText(q.Ans1);
    if (answer.startsWith(QLatin1Char('-')) && q.Ans1 == 0)
        return QStringLiteral("the answer is a negative zero");
    const qsizetype separator = answer.indexOf(plb::decimalSeparator());
    // For example, "1.234" has the separator at 1 and size 5, so 5 - 1 - 1 = 3 decimals, which is
    // a fault.
    if (separator >= 0 && answer.size() - separator - 1 > 2)
        return QStringLiteral("the answer %1 has more than two decimals").arg(answer);

    const QString expected = expectedSolution(q, check.inequality);
    QString fault;
    const QString fromLine = solutionOf(q.Eq1, &fault);
    if (!fault.isEmpty())
        return QStringLiteral("Eq1 «%1» unreadable: %2").arg(q.Eq1, fault);
    if (fromLine != expected)
        return QStringLiteral("Eq1 «%1» solves to %2, stored %3").arg(q.Eq1, fromLine, expected);

    // The drawn question is laid out with m, so the font widths of the measurer decide the text
    // and width read back.
    const auto drawn = readDrawnQuestion(q, m, &fault);
    if (!drawn)
        return QStringLiteral("the drawn question of «%1» cannot be read: %2").arg(q.Eq1, fault);
    const QString fromDrawing = solutionOf(drawn->text, &fault);
    if (!fault.isEmpty())
        return QStringLiteral("drawn «%1» unreadable: %2").arg(drawn->text, fault);
    if (fromDrawing != expected)
        return QStringLiteral("drawn «%1» solves to %2, stored %3").arg(drawn->text, fromDrawing, expected);
    // The width is written only when both solutions match.
    if (width)
        *width = drawn->width;

    // Numerator and denominator text of each stacked pair, taken by pointer from q.
    const QString* pairs[][2] = {{&q.Af1, &q.Af2}, {&q.Bf1, &q.Bf2}, {&q.Cf1, &q.Cf2}};
    for (const auto& pair : pairs) {
        const QString wrong = improperFraction(*pair[0], *pair[1], check.allowFiveTenths);
        if (!wrong.isEmpty())
            return wrong + QStringLiteral(" in «") + q.Eq1 + QStringLiteral("»");
    }
    return QString();
}

double FontWidthMeasurer::textWidth(const QString& text, const plb::FontStyle& style)
{
    // 1000 a character for any style not matched below.
    double perCharacter = 1000;
    if (!style.italic && !style.underline && style.bold) {
        if (style.family == QLatin1String("Helvetica") && style.size == 16)
            perCharacter = Line;
        else if (style.family == QLatin1String("Helvetica") && style.size == 12)
            perCharacter = Rows;
        else if (style.family == QLatin1String("Times") && style.size == 12)
            perCharacter = Times;
    }
    // For example, "x = 3" in Helvetica 16 bold is 5 × 9.25 = 46.25.
    return perCharacter * text.size();
}

double CachedMeasurer::textWidth(const QString& text, const plb::FontStyle& style)
{
    // Every style field goes into the key before the text, e.g. Helvetica 12 bold plain "3x" gives
    // "Helvetica|12|100|3x", so the same text in two styles is stored twice.
    const QString key = QStringLiteral("%1|%2|%3%4%5|").arg(style.family).arg(style.size)
                            .arg(int(style.bold)).arg(int(style.italic)).arg(int(style.underline)) + text;
    const auto found = widths_.constFind(key);
    if (found != widths_.constEnd())
        return *found;
    // On a miss the wrapped measurer is asked once, and its answer is kept for every later call.
    const double width = measurer_.textWidth(text, style);
    widths_.insert(key, width);
    return width;
}

} // namespace plbtest
