// "Teach Me" and "Help Me": the practice window's way into the tutorial.

#include "windows/practice/window1.h"

#include "core/module1.h"
#include "core/runcontext.h"
#include "pages/tutorialpage.h"

TutorialOptions Window1::tutorialOptions() const
{
    TutorialOptions o;
    o.N = mod().N;
    o.easy = RadioButton0.value();
    o.average = RadioButton1.value();
    o.withoutFractions = PopupMenu1.listIndex() == 1;
    o.type2 = CheckBox2.value();
    o.type3 = CheckBox3.value();
    o.type4 = CheckBox4.value();
    o.type5 = CheckBox5.value();
    o.inequalities = PopupMenu2.listIndex() == 1;
    return o;
}

// Opens the start of the tutorial before any question, else the page of the current question's
// form, and records the use of help for the marking of the current answer.
void Window1::HelpButton_Action()
{
    Module1& m = mod();
    const TutorialOptions options = tutorialOptions();
    showPage(helpPageFor(m.w, options), options);
    if (m.N == 0)
        m.Helpmarks = 0;
    else
        m.HelpUse = 1;
}
