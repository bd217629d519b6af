#pragma once
// What a pupil sees of a page's worked examples, measured pixel by pixel from the texts as they
// paint themselves: inked glyphs of two texts that touch, ink that leaves the window or lies on
// the row of buttons, and fraction or division bars that do not span the text under them.

#include <QList>
#include <QString>

class TutorialPage;

namespace plbtest {

// One fault of a page's ink. `first` and `second` name the two controls concerned (`second` is
// empty where one text alone is at fault); `what` says what is wrong, for a failure message.
// `overlap`: the two texts ink a pixel in common, rather than only pixels side by side.
struct InkFault {
    QString first;
    QString second;
    QString what;
    bool overlap = false;
};

// Every pair of shown texts whose inked pixels overlap or are neighbours (across an edge or a
// corner), each pair once, with the names in page order and `overlap` set where they overlap; then every text whose ink leaves the
// window or reaches the buttons (on pages whose buttons stand in their own row: below the top of
// that row; elsewhere: on a button itself). Empty when the page reads cleanly.
QList<InkFault> textClashes(const TutorialPage& p);

// Every underlined numerator whose bar leaves a pixel of the ink under it uncovered or stands
// off its axis, and every coloured division bar that leaves a pixel of its divisor uncovered
// (`first` the bar, `second` the text under it); `bars` counts the bars checked.
QList<InkFault> barFaults(const TutorialPage& p, int& bars);

// The faults as one line each, for a failure message.
QString describe(const QList<InkFault>& faults);

} // namespace plbtest
