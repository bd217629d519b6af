// Leaving the two-player window for the practice window.

#include "twoplayer/window2.h"

void Window2::PushButton2_Action() {}
