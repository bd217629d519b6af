#pragma once
// Small helpers of text and measuring that the fraction builders share.

#include <QString>

#include "platform/designfont.h"
#include "platform/services.h"

namespace plb::fractionparts {

inline const QString EnDash = QStringLiteral("–");
inline const QString PlusBetween = QStringLiteral(" + ");
inline const QString MinusBetween = QStringLiteral(" – ");
inline const QString Blank = QStringLiteral(" ");
inline const QString Slash = QStringLiteral("/");

// The decimal text of a whole number: the digits, with a hyphen-minus when negative.
inline QString wholeText(double v)
{
    return QString::number(static_cast<long long>(v));
}

// Every hyphen-minus of t turned into the en dash.
inline QString dashed(QString t)
{
    t.replace(QLatin1Char('-'), EnDash);
    return t;
}

// The width of t in the given font, plus extra, truncated to whole pixels.
inline int truncatedWidth(TextMeasurer& measurer, const QString& t, const FontStyle& font, double extra = 0)
{
    return static_cast<int>(measurer.textWidth(t, font) + extra);
}

// The relation between the sides in a one-line text: " = ", or the inequality's sign between blanks.
inline QString relationText(const QString& sign, bool inequality)
{
    return inequality ? Blank + sign + Blank : QStringLiteral(" = ");
}

} // namespace plb::fractionparts
