// What every fraction question shares: the line's font, the padded numerator and the
// right side written as a whole number, a mixed number or a proper fraction.

// Texts are joined in one allocation each.
#define QT_USE_QSTRINGBUILDER

#include <cmath>

#include "core/module1.h"
#include "rules/generators/fractionparts.h"
#include "rules/generators/fractionsums.h"

namespace plb {

using namespace fractionparts;

FontStyle questionLineFont()
{
    FontStyle font;
    font.family = QStringLiteral("Helvetica");
    font.size = 16;
    font.bold = true;
    return font;
}

void padRightNumerator(QString& numerator, const QString& denominator)
{
    if (numerator.size() < denominator.size())
        numerator = Blank + numerator + Blank;
}

namespace {

bool isWhole(double v)
{
    return v == std::round(v);
}

// Divides c1 and c2 by each divisor from top down to 2 that divides both, each divisor tried once.
void reduce(double& c1, double& c2, int top)
{
    for (int d = top; d >= 2; --d) {
        if (isWhole(c1 / d) && isWhole(c2 / d)) {
            c1 /= d;
            c2 /= d;
        }
    }
}

} // namespace

void buildRightSide(SumRecord& q, int ai, int ani, int topDivisor)
{
    if (ai == 0) {
        q.C = 0;
        q.Cs = QStringLiteral("0");
        q.Cs1.clear();
        q.Cs2.clear();
        return;
    }
    const int size = std::abs(ai);
    if (size % ani == 0) {
        q.C = ai / ani;
        q.Cs = wholeText(q.C);
        q.Cs1.clear();
        q.Cs2.clear();
        return;
    }
    if (size > ani) {
        // The whole part is taken toward zero and keeps the sign: -7/2 is -3 and a half.
        q.C = ai / ani;
        q.C1 = size - std::abs(q.C) * ani;
        q.Cs = wholeText(q.C);
    } else {
        q.C = 0;
        q.C1 = size;
        q.Cs = ai < 0 ? EnDash + Blank : QString();
    }
    q.C2 = ani;
    reduce(q.C1, q.C2, topDivisor);
    q.Cs1 = wholeText(q.C1);
    q.Cs2 = wholeText(q.C2);
}

} // namespace plb
