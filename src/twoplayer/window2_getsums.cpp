// The questions of the two-player game.

#include "twoplayer/window2.h"

void Window2::GetSums() {}
