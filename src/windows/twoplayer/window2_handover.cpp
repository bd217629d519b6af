// Leaving the two-player window for the practice window.

#include "windows/practice/window1.h"
#include "windows/twoplayer/window2.h"

void Window2::PushButton2_Action()
{
    // The practice window was only hidden: it shows the name and options as the pupil left them.
    plb::instance<Window1>().show();
    closeWindow();
}
