// Answering in the practice window: the key filter, marking, the clock, drawing the question,
// continuing and the tutorial pages.

#include "practice/window1.h"

#include "app/runcontext.h"
#include "platform/graphics.h"
#include "practice/answerrules.h"

void Window1::OKButton_MouseMove(int, int) {}
void Window1::OKButton_Action() {}
void Window1::ContinueButton_Action() {}
void Window1::Timer1_Action() {}
void Window1::Canvas1_Paint(plb::Graphics&) {}
void Window1::Canvas2_Paint(plb::Graphics&) {}

// ---- Answer entry ------------------------------------------------------------------------------

// Every character that reaches the answer field, typed, pasted or dropped, comes through here.
bool Window1::Answer1_KeyDown(const QString& key)
{
    return answerrules::refusesKey(key, mod().DecPt, PopupMenu2.listIndex() == 1);
}
