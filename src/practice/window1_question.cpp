// The question flow of the practice window: one question per press of the start button.

#include "practice/window1.h"

void Window1::StartButton_Action() {}
