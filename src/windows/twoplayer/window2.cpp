#include "windows/twoplayer/window2.h"

#include "core/runcontext.h"
#include "rules/practice/optionrules.h"

using namespace plb;

Window2::Window2() = default;

WindowDesign Window2::design() const
{
    return WindowDesign(QStringLiteral("Pellumbrastine"), 733, 550).withoutCloseBox().hidden().withMenuBar().colour(QColor(0, 145, 199));
}

void Window2::bindEvents(Bindings& b)
{
    PLB_BIND(b, NameField2_TextChange);
    PLB_BIND(b, Answer2_LostFocus);
    PLB_BIND(b, Answer2_GotFocus);
    PLB_BIND(b, Answer2_KeyDown);
    PLB_BIND(b, Answer1_LostFocus);
    PLB_BIND(b, Answer1_GotFocus);
    PLB_BIND(b, Answer1_KeyDown);
    PLB_BIND(b, QuitButton_Action);
    PLB_BIND(b, PushButton2_Action);
    PLB_BIND(b, Canvas1_Paint);
    PLB_BIND(b, Canvas2_Paint);
    PLB_BIND(b, ContinueButton1_Action);
    PLB_BIND(b, OKButton1_Action);
    PLB_BIND(b, ContinueButton2_Action);
    PLB_BIND(b, OKButton2_Action);
    PLB_BIND(b, PushButton5_Action);
    PLB_BIND(b, StartButton_Action);
    PLB_BIND(b, PrintButton_MouseEnter);
    PLB_BIND(b, PrintButton_MouseExit);
    PLB_BIND(b, PrintButton_Action);
    PLB_BIND(b, Canvas3_Paint);
    PLB_BIND(b, Canvas4_Paint);
    PLB_BIND(b, Event_Open);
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
