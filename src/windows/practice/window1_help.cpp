// "Teach Me" and "Help Me": the practice window's way into the tutorial.

#include "windows/practice/window1.h"

#include "core/module1.h"
#include "core/runcontext.h"
#include "pages/tutorialpage.h"

// Opens the start of the tutorial before any question, else the page of the current question's
// form, and records the use of help for the marking of the current answer.
void Window1::HelpButton_Action()
{
    Module1& m = mod();
    showPage(helpPageFor(m.w, currentTutorialOptions()));
    if (m.N == 0)
        m.Helpmarks = 0;
    else
        m.HelpUse = 1;
}
