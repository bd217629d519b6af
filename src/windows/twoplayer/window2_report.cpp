// The two-player report: printing it, which ends the game, and the hover texts of its button.

#include "core/runcontext.h"
#include "rules/practice/reportprinting.h"
#include "rules/practice/sessionreport.h"
#include "rules/twoplayer/twoplayerreport.h"
#include "rules/twoplayer/twoplayerrules.h"
#include "windows/twoplayer/window2.h"

using namespace twoplayer;

namespace {

void showScoreLines(Window2& w)
{
    w.RorWStaticText1.setText(report::scoreMessage(w.P1Score1));
    w.RorWStaticText2.setText(report::scoreMessage(w.P2Score1));
}

} // namespace

void Window2::PrintButton_Action()
{
    Module1& m = mod();
    report::printFromButton(ctx().printing(), m, {PrintButton, QuitButton, {ContinueButton1, ContinueButton2}},
                            m.N >= m.MaxNo, [&](plb::PrintJob& job) {
                                const PlayerReport one{Name1, Class1, Sn1, &P1N, P1Score, SBoard1, P1Score1};
                                const PlayerReport two{Name2, Class2, Sn2, &P2N, P2Score, SBoard2, P2Score1};
                                printTwoPlayerReport(job, m, one, two, ctx().options().inequalities());
                            });
    showScoreLines(*this);
}

// While the button is disabled the report is printed from the File menu; say so.
void Window2::PrintButton_MouseEnter()
{
    if (!PrintButton.enabled()) {
        RorWStaticText1.setText(QStringLiteral("Please print from the File Menu."));
        RorWStaticText2.setText(QStringLiteral("Please print from the File Menu."));
    }
}

void Window2::PrintButton_MouseExit()
{
    if (!PrintButton.enabled())
        showScoreLines(*this);
}
