/*
 * Turns doubles into the text the pupil sees. numberText gives the shortest fixed-point decimal
 * that reads back as the same double, and formatNumber applies one of two fixed patterns, falling
 * back to numberText for any other pattern. Both put the locale's separator in place of '.'.
 */
#include "platform/numbertext.h"

#include <QLocale>
#include <charconv>
#include <cmath>

namespace plb {

QString decimalSeparator()
{
    return QLocale().decimalPoint();
}

double roundHalfAway(double v)
{
    return std::round(v);   // std::round rounds halves away from zero
}

QString numberText(double v)
{
    // -0 compares equal to 0, so it also yields "0" here.
    if (v == 0 || std::isnan(v))
        return QStringLiteral("0");
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (ec != std::errc())
        return QStringLiteral("0");
    QString text = QString::fromLatin1(buf, static_cast<int>(end - buf));
    text.replace(QLatin1Char('.'), decimalSeparator());
    return text;
}

QString formatNumber(double v, const QString& pattern)
{
    if (pattern == QLatin1String("00")) {
        const double r = roundHalfAway(v);
        const QString digits = QString::number(std::fabs(r), 'f', 0).rightJustified(2, QLatin1Char('0'));
        return (r < 0 ? QStringLiteral("-") : QString()) + digits;
    }
    if (pattern == QLatin1String("-#.#")) {
        const double tenths = roundHalfAway(v * 10);
        const double whole = std::trunc(std::fabs(tenths) / 10);
        // Example: v = 0.5 gives tenths 5, whole 0 and decimal 5, so ".5"; v = 1.25 gives tenths
        // 13 and "1.3".
        const int decimal = static_cast<int>(std::fmod(std::fabs(tenths), 10));
        QString text = tenths < 0 ? QStringLiteral("-") : QString();
        if (whole != 0)
            text += QString::number(whole, 'f', 0);
        text += decimalSeparator();
        if (decimal != 0)
            text += QString::number(decimal);
        return text;
    }
    return numberText(v);
}

} // namespace plb
