#pragma once
// Drawing a question into a question box, as the practice window and the two-player window both
// do: the line in Helvetica 16 bold with its baseline at 20, and, for the questions laid out with
// stacked fractions, up to three fractions over the blanks the line leaves for them: numerators
// underlined (the underline is the fraction bar) with their baseline at 13, denominators at 25,
// the first at x 0, the second at Dist1, the third at Dist2. A line that is only "=" (a fraction
// equal to a fraction) stands at Dist1.

#include <QColor>

struct SumRecord;

namespace plb {
class Graphics;
}

namespace questiondrawing {

void drawQuestion(plb::Graphics& g, const SumRecord& q, bool fractions);

// The two-line hint on typing "≤" and "≥", in grey.
void drawSignHint(plb::Graphics& g, const QColor& grey);

} // namespace questiondrawing
