/*
 * Draws a question's line and, when asked, its stacked fractions into a question box, and draws a
 * grey two-line hint on typing the two relation signs.
 */
#include "rules/practice/questiondrawing.h"

#include "core/module1.h"
#include "platform/graphics.h"

namespace questiondrawing {

void drawQuestion(plb::Graphics& g, const SumRecord& q, bool fractions)
{
    g.setTextFont(QStringLiteral("Helvetica"));
    g.setTextSize(16);
    g.setBold(true);
    // Only a line that is exactly "=" moves to Dist1; any other line starts at x 0.
    if (q.Eq == QLatin1String("="))
        g.drawString(q.Eq, q.Dist1, 20);
    else
        g.drawString(q.Eq, 0, 20);
    // Without fractions only the line is drawn, and the graphics stay at size 16 bold.
    if (!fractions)
        return;

    g.setTextFont(QStringLiteral("Helvetica"));
    g.setBold(true);
    g.setTextSize(12);
    const struct { const QString& numerator; const QString& denominator; int x; } fractionSlots[] = {
        {q.Af1, q.Af2, 0}, {q.Bf1, q.Bf2, q.Dist1}, {q.Cf1, q.Cf2, q.Dist2}};
    // An empty text draws nothing, not even its bar.
    for (const auto& s : fractionSlots) {
        // The underline is switched on for each numerator and off for its denominator. It ends off
        // after the loop.
        g.setUnderline(true);
        if (!s.numerator.isEmpty())
            g.drawString(s.numerator, s.x, 13);
        g.setUnderline(false);
        if (!s.denominator.isEmpty())
            g.drawString(s.denominator, s.x, 25);
    }
}

void drawSignHint(plb::Graphics& g, const QColor& grey)
{
    g.setTextFont(QStringLiteral("Helvetica"));
    g.setTextSize(12);
    // The fore colour is set here and not restored.
    g.setForeColor(grey);
    g.drawString(QStringLiteral("Press Alt + < for \u2264"), 0, 12);
    g.drawString(QStringLiteral("and Alt + > for \u2265"), 10, 26);
}

} // namespace questiondrawing
