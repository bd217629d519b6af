#pragma once
// Numbers as the pupil reads and types them: the shortest decimal form, no exponent, no
// grouping, the system's decimal separator, and never "-0".

#include <QString>

namespace plb {

// The system's decimal separator, as one character (from the default QLocale).
QString decimalSeparator();

// Shortest decimal text of v with a digit before the separator: 0.5 -> "0.5", 7 -> "7".
QString numberText(double v);

// Formats v with the patterns "00" (at least two digits, whole) and "-#.#" (sign when negative,
// whole digits only when not zero, the separator always, one decimal only when not zero).
QString formatNumber(double v, const QString& pattern);

// Nearest whole number, halves away from zero.
double roundHalfAway(double v);

} // namespace plb
