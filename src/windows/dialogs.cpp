/*
 * Implements the quit, information and about dialogs. Quit ends the run through one shared
 * handler, and it first sets switch_ so that the practice window's close check lets the window go.
 * Don't Quit in the first quit box gives the practice window back its frame buttons, while the
 * second box only closes. The information box places its two blue notes against the measured
 * layout of its main text, and it turns off the practice window's Help and Info buttons while it
 * is open. The about box shows the maker's address and opens it when clicked.
 */
#include "windows/dialogs.h"

#include "core/runcontext.h"
#include "platform/designfont.h"
#include "platform/graphics.h"
#include "platform/widgets.h"
#include "windows/practice/window1.h"

using namespace plb;

// Shown by the about box and appended to the Support help text. Both read it with fromLatin1, so
// it must hold only Latin-1 characters.
const char* const MakerAddress = "https://pellumbrastine.example/";

// ---- QuitDialogBox ----------------------------------------------------------------------------

QuitDialogBox::QuitDialogBox() = default;

WindowDesign QuitDialogBox::design() const
{
    // A 300 by 86 dialog; the caution icon and the texts share this space.
    return WindowDesign(QStringLiteral("Pellumbrastine"), 300, 86).dialog();
}

void QuitDialogBox::Quit1_Action()
{
    // This is set before quitting because Window1::Event_CancelClose refuses any close while
    // switch_ is 0 and opens QuitDialogBox2 instead. Without it, quitting would loop back into
    // another quit box.
    mod().switch_ = 1;
    // An empty std::function would throw if called, so a missing handler stops the program here
    // with a message instead.
    if (!quitHandler())
        qFatal("No application object");
    quitHandler()(0);
}

std::function<void(int)>& QuitDialogBox::quitHandler()
{
    // A function-local static, so there is one handler for QuitDialogBox and for QuitDialogBox2,
    // which inherits this. It stays empty until the application assigns it.
    static std::function<void(int)> handler;
    return handler;
}

void QuitDialogBox::DonQuitButton_Action()
{
    closeWindow();
    // putBackFrameButtons shows Print and Quit again. It shows Continue unless N has reached MaxNo
    // or flag2 is 1.
    plb::instance<Window1>().putBackFrameButtons();
}

void QuitDialogBox::Event_Paint(Graphics& g)
{
    // The icon is drawn at 10,10, left of the question text, which starts at x 46.
    g.drawCautionIcon(10, 10);
}

// ---- QuitDialogBox2 ---------------------------------------------------------------------------

void QuitDialogBox2::DonQuitButton_Action()
{
    // This only closes the box. Unlike QuitDialogBox, it leaves the practice window's buttons as
    // they are.
    closeWindow();
}

void QuitDialogBox2::Event_Open()
{
    const Module1& m = mod();
    // The print reminder is hidden when no question has been asked (N is 0) or when flag2 is 1.
    if (m.N == 0 || m.flag2 == 1)
        StaticText1.setVisible(false);
}

// ---- InfoBox ----------------------------------------------------------------------------------

QString InfoBox::informationText()
{
    // Lines end in \r. The blank line after "and fractions." and the one after "Practise Now"."
    // are where controlsBuilt puts StaticText4 and StaticText5. Removing either blank line stops
    // the program at start-up.
    return QStringLiteral(
        "This program facilitates the learning of solving linear algebraic equations and inequalities with one unknown. It provides numerous examples for practice.\r"
        "\r"
        "LEVELS:\r"
        "Easy            - Equations of the type 2x + 5 = 11, or inequalities like 3x - 2 < 8, suitable for beginners. \r"
        "                       Equations or inequalities with simple fractions are optional.\r"
        "\r"
        "Average       - Equations or inequalities ranging from easy to average difficulty.\r"
        "                       Equations or inequalities with simple fractions are optional.\r"
        "\r"
        "Challenging - Equations or inequalities which are more challenging, including those with decimals \r"
        "                      and fractions.\r"
        "\r"
        "\r"
        "TUTORIAL:\r"
        "To learn the various methods, click on the \"Teach Me\" button before you click \"Practise Now\".\r"
        "\r"
        "\r"
        "\r"
        "SMART HELP:\r"
        "Click the \"Help Me\" button if you need help to solve the equation or inequality presented.\r"
        "\r"
        "SCORE:\r"
        "Correct answer:  10 marks (9 marks if you used Help.)\r"
        "Wrong answer:    0\r"
        "\r"
        "REPORT:\r"
        "After practising,  click \"Print Report\" to print a copy of the report. (Make sure the printer is on before doing this.) You can also print from the File Menu.\r"
        "\r"
        "To save a copy, click \"Print Report\", then select \"Print to File (PDF)\".");
}

InfoBox::InfoBox() = default;

WindowDesign InfoBox::design() const
{
    // The text is 640 by 480 on the information background colour.
    return WindowDesign(QStringLiteral("Pellumbrastine"), 640, 480).dialog().colour(palette::InfoBackground);
}

void InfoBox::controlsBuilt(const BuiltControls&)
{
    // Each note sits on the first blank line after its paragraph, wherever this machine's
    // line spacing puts that line.
    const auto lines = StaticText1.label()->layoutLines();
    // Line baselines are measured from the top of this box, so a note's top is this box's top plus
    // a baseline, less the note's ascent.
    const QRect textBox = StaticText1.label()->designBox();
    // The lambda finds a line ending in paragraphEnd, then the first blank line after it, and
    // moves the note so that its baseline meets that blank line's baseline. For example, a box top
    // of 37, a baseline of 190 and an ascent of 10 give a top of 217. If no match has a blank line
    // after it, the scan carries on to the next match before failing.
    auto placeAfter = [&](StaticText note, const QString& paragraphEnd) {
        for (int i = 0; i + 1 < lines.size(); ++i) {
            if (!lines.at(i).text.endsWith(paragraphEnd))
                continue;
            for (int j = i + 1; j < lines.size(); ++j) {
                if (lines.at(j).text.trimmed().isEmpty()) {
                    QRect box = note.label()->designBox();
                    box.moveTop(textBox.top() + lines.at(j).baseline - designAscent(note.textSize()));
                    note.label()->setDesignBox(box);
                    return;
                }
            }
        }
        // The text changed and the note has lost its place.
        qFatal("InfoBox: no blank line after \"%s\"", qPrintable(paragraphEnd));
    };
    // The check-box note goes under the Challenging paragraph, and the tutorial note under the
    // TUTORIAL paragraph.
    placeAfter(StaticText4, QStringLiteral("and fractions."));
    placeAfter(StaticText5, QStringLiteral("\"Practise Now\"."));
}

void InfoBox::AboutOKButton_Action()
{
    closeWindow();
}

void InfoBox::Event_Open()
{
    // While the box is open, the practice window's Help and Info buttons are disabled.
    plb::instance<Window1>().offerHelpAndInfo(false);
}

void InfoBox::Event_Close()
{
    // While the program quits the practice window may already be gone; nothing to give back.
    if (Window1* w1 = plb::existing<Window1>())
        w1->offerHelpAndInfo(true);
}

// A press anywhere on the box's own surface closes it, just as OK does.
bool InfoBox::Event_MouseDown(int, int)
{
    closeWindow();
    return false;
}

// ---- AboutBox ---------------------------------------------------------------------------------

AboutBox::AboutBox() = default;

WindowDesign AboutBox::design() const
{
    // The about box has no title.
    return WindowDesign(QString(), 388, 328).dialog().colour(palette::AboutBackground);
}

void AboutBox::PushButton1_Action()
{
    closeWindow();
}

void AboutBox::StaticText2_MouseEnter()
{
    // The address changes colour while the pointer is over it, and changes back on exit.
    StaticText2.setTextColour(palette::AboutAddressHovered);
}

void AboutBox::StaticText2_MouseExit()
{
    StaticText2.setTextColour(palette::AboutAddressLeft);
}

bool AboutBox::StaticText2_MouseDown(int, int)
{
    // This answers true for every press. The address opens on release, in StaticText2_MouseUp.
    return true;
}

void AboutBox::StaticText2_MouseUp(int, int)
{
    // The run context's URL opener opens the address.
    ctx().urls().open(QString::fromLatin1(MakerAddress));
}
