// Answering in the practice window: the key filter, marking, the clock, drawing the question,
// continuing and the tutorial pages.

#include "practice/window1.h"

#include "platform/graphics.h"

void Window1::OKButton_MouseMove(int, int) {}
void Window1::OKButton_Action() {}
void Window1::ContinueButton_Action() {}
bool Window1::Answer1_KeyDown(const QString&) { return false; }
void Window1::HelpButton_Action() {}
void Window1::Timer1_Action() {}
void Window1::Canvas1_Paint(plb::Graphics&) {}
void Window1::Canvas2_Paint(plb::Graphics&) {}
