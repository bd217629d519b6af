#pragma once
// What a pupil sees of a tutorial page's worked examples, measured from the laid-out texts:
// inked glyphs that run into one another, and fraction or division bars that do not span the
// text under them.

#include <QStringList>

class TutorialPage;

namespace plbtest {

// Every pair of inked glyphs of two different texts that touch, and every glyph that leaves
// the window, each described for a failure message; empty when the page reads cleanly.
QStringList textClashes(const TutorialPage& p);

// Every underlined numerator whose bar does not cover the text under it or stands off its axis,
// and every red division bar that does not span its divisor; `bars` counts the bars checked.
QStringList barFaults(const TutorialPage& p, int& bars);

} // namespace plbtest
