// Coming from the practice window and leaving for it again.

#include "windows/practice/window1.h"
#include "windows/twoplayer/window2.h"

void Window2::takeOver(const TwoPlayerHandover& from)
{
    StaticText3.setText(QStringLiteral("Type of Sums: ") + from.typeOfSums);
    NameText1.setText(from.name);
    ClassText1.setText(from.className);
    show();
}

void Window2::PushButton2_Action()
{
    // The practice window was only hidden: it shows the name and options as the pupil left them.
    plb::instance<Window1>().show();
    closeWindow();
}
