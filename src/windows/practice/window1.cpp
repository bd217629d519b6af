#include "windows/practice/window1.h"

#include "windows/dialogs.h"
#include "core/practiceoptions.h"
#include "core/runcontext.h"
#include "platform/designfont.h"
#include "platform/numbertext.h"

using namespace plb;

namespace {
// The faces whose tick and cross marks the report prints; the last one is this system's
// Dingbats face. The font list may name a family with its foundry, "D050000L [urw]".
bool isGlyphFont(const QString& name)
{
    const QString family = familyWithoutFoundry(name);
    return family == QLatin1String("Zapf Dingbats") || family == QLatin1String("Monotype Sorts")
        || family == QLatin1String("D050000L");
}
} // namespace

// The options the question makers read, taken from the practice window's controls at each
// call; the design values while no practice window exists.
class Window1Options : public PracticeOptions {
public:
    int popupMenu2() const override
    {
        const Window1* w = plb::existing<Window1>();
        return w ? w->PopupMenu2.listIndex() : 0;
    }
    int popupMenu1() const override
    {
        const Window1* w = plb::existing<Window1>();
        return w ? w->PopupMenu1.listIndex() : 0;
    }
    bool checkBox(int n) const override
    {
        const Window1* w = plb::existing<Window1>();
        if (!w)
            return false;
        switch (n) {
        case 1: return w->CheckBox1.value();
        case 2: return w->CheckBox2.value();
        case 3: return w->CheckBox3.value();
        case 4: return w->CheckBox4.value();
        case 5: return w->CheckBox5.value();
        default: return false;
        }
    }
};

Window1::Window1() = default;

WindowDesign Window1::design() const
{
    return WindowDesign(QStringLiteral("Pellumbrastine"), 733, 550).withMenuBar().picture(QStringLiteral("PlbBack45"));
}

void Window1::controlsBuilt(const BuiltControls&)
{
    // From now on the question makers read the options from this window.
    static Window1Options options;
    ctx().setOptions(&options);
}

// ---- The window's own events ------------------------------------------------------------------

void Window1::Event_Open()
{
    Module1& m = mod();
    // The separator that the answers are written and compared with.
    const QString eight = formatNumber(8.0, QStringLiteral("-#.#"));
    m.DecPt = eight.right(1);

    // The marks of the report: real tick and cross glyphs when a Dingbats face is installed,
    // the later one in the font list winning.
    const QStringList fonts = ctx().fonts().installedFonts();
    for (int i = fonts.size() - 1; i >= 0; --i) {
        if (isGlyphFont(fonts.at(i))) {
            m.Fon = fonts.at(i);
            m.Tik = QStringLiteral("\u2713");
            m.Cros = QStringLiteral("\u2717");
            break;
        }
    }
    if (m.Tik.isEmpty()) {
        m.Fon = QStringLiteral("Geneva");
        m.Tik = QStringLiteral("\u221A");
        m.Cros = QStringLiteral("X");
    }

    HelpButton.setCaption(QStringLiteral("Teach Me"));
    RorWStaticText.setTextColour(palette::PracticeGreeting);
    RorWStaticText.setText(QStringLiteral("To begin, enter your name or click a button for more info."));
    m.w = 0;
    // What the pupil types first is their name; it must not go into the kind-of-question pop-up
    // above the name field, whose items answer to typed letters.
    NameField.setFocus();
}

bool Window1::Event_CancelClose(bool)
{
    if (mod().switch_ == 0) {
        ctx().beeper().beep();
        plb::instance<QuitDialogBox2>();
        return true;
    }
    return false;
}

void Window1::Event_Activate()
{
    mod().RFresh = 1;
}

void Window1::Event_Deactivate()
{
    mod().RFresh = 1;
}

void Window1::QuitButton_Action()
{
    ctx().beeper().beep();
    if (mod().flag2 == 1)
        plb::instance<QuitDialogBox2>();
    else
        plb::instance<QuitDialogBox>();
}

void Window1::InfoButton_Action()
{
    plb::instance<InfoBox>();
}

void Window1::putBackFrameButtons()
{
    PrintButton.setVisible(true);
    QuitButton.setVisible(true);
    const Module1& m = mod();
    ContinueButton.setVisible(!(m.N == m.MaxNo || m.flag2 == 1));
}

void Window1::offerHelpAndInfo(bool offered)
{
    HelpButton.setEnabled(offered);
    InfoButton.setEnabled(offered);
}
