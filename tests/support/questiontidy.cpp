/*
 * Rewrites a raw question by ordered substitutions: unit coefficients dropped, binary signs
 * spaced, signs after relations rejoined, then remaining hyphens made en dashes.
 */
#include "questiontidy.h"

namespace plbtest {

QString tidiedQuestion(const QString& raw)
{
    static const char* const rules[][2] = {
        {"-1x", "-x"}, {"+1x", "+x"}, {" 1x", " x"}, {"(1x", "(x"},
        {" -", " - "},
        {"= - ", "= -"}, {"< - ", "< -"}, {"> - ", "> -"}, {"≤ - ", "≤ -"}, {"≥ - ", "≥ -"},
        {" +", " + "}, {" =", " = "},
        {"-", "–"},
    };
    QString t = raw;
    for (const auto& rule : rules)
        t.replace(QString::fromUtf8(rule[0]), QString::fromUtf8(rule[1]));
    // A leading "1x" has no character before it for the rules to match.
    if (t.startsWith(QLatin1String("1x")))
        t.remove(0, 1);
    return t;
}

} // namespace plbtest
