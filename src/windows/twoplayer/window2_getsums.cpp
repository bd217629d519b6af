// The questions of the two-player game: one question for the player whose turn it is, made into
// the question store that the practice window uses too, never one asked before in the run. The
// making itself is the practice window's, with the two-player choices of the policy.

#include "windows/twoplayer/window2.h"

#include "core/runcontext.h"
#include "rules/practice/questionflow.h"

void Window2::GetSums()
{
    Module1& m = mod();

    // The caller has checked the limit; the store refuses an index past its end all the same.
    ++m.N;
    SumRecord& q = m.cur();
    q.QN = m.N;

    if (ctx().options().inequalities()) {
        Canvas3.setVisible(true);
        Canvas4.setVisible(true);
        StaticText12.setText(QStringLiteral("Player 1 answer: x"));
        StaticText14.setText(QStringLiteral("Player 2 answer: x"));
        q.sd1 = plb::relationSign(ctx().random().inRange(1, 4));
    }

    plb::makeNewQuestion(m, plb::TwoPlayerPolicy);

    const bool first = m.Que == 1;
    (first ? P1N : P2N).at(static_cast<std::size_t>(first ? Sn1 : Sn2)) = m.N;
    (first ? Canvas1 : Canvas2).setBackdrop(QPixmap());
    if (plb::hasStackedFractions(m.Level, m.b, plb::TwoPlayerPolicy))
        (first ? P1Do : P2Do) = 1;
    (first ? OKButton1 : OKButton2).setVisible(true);
}
