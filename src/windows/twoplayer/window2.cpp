#include "windows/twoplayer/window2.h"

#include "core/runcontext.h"
#include "rules/practice/optionrules.h"

using namespace plb;

Window2::Window2() = default;

WindowDesign Window2::design() const
{
    return WindowDesign(QStringLiteral("Pellumbrastine"), 733, 550).withoutCloseBox().hidden().withMenuBar().colour(palette::TwoPlayerBackground);
}

void Window2::Event_Open()
{
    RorWStaticText2.setText(QStringLiteral("Player 2: Please key in your name and click 'OK'."));
    // A window built while inequalities are chosen names them, as a change of the kind does.
    if (ctx().options().inequalities())
        writeKindCaptions(true);
}

void Window2::writeKindCaptions(bool inequalities)
{
    StaticText6.setText(optionrules::questionCaption(inequalities));
    StaticText8.setText(optionrules::questionCaption(inequalities));
}
