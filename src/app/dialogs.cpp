/*
 * Builds four small dialogs from tables. For each dialog, design() gives the window's size and
 * look, controlTable() lists its controls, bindEvents() links its handlers and attach() ties each
 * built control to its member. QuitDialogBox either quits the application or closes and gives the
 * practice window back its buttons. QuitDialogBox2 keeps the base bindings but only closes on
 * Don't Quit. InfoBox switches off the practice window's Help and Info buttons while it is open
 * and places its two notes from the text's laid-out lines, and AboutBox opens MakerAddress when
 * its address line is clicked.
 */
#include "app/dialogs.h"

#include "app/app.h"
#include "app/runcontext.h"
#include "platform/designfont.h"
#include "platform/graphics.h"
#include "platform/widgets.h"
#include "practice/window1.h"

using namespace plb;

// The about box both shows this text and opens it.
const char* const MakerAddress = "https://pellumbrastine.example/";

namespace {
// These are the same values as palette::Blue, but this file keeps its own copy.
const QColor Blue(24, 34, 205);
} // namespace

// ---- QuitDialogBox ----------------------------------------------------------------------------

WindowDesign QuitDialogBox::design() const
{
    return WindowDesign(QStringLiteral("Pellumbrastine"), 300, 86).dialog();
}

std::vector<ControlSpec> QuitDialogBox::controlTable() const
{
    const QString sys = QStringLiteral("System");
    // Only Don't Quit is marked as the cancel button. The trailing "\r" ends each label with a
    // line break.
    return {
        pushButton("Quit1", 200, 54, 78, 20, QStringLiteral("Quit")).fontOf(sys, 12),
        pushButton("DonQuitButton", 41, 54, 88, 20, QStringLiteral("Don't Quit")).fontOf(sys, 12).cancelButton(),
        staticText("QuitDialogText", 46, 5, 209, 37, QStringLiteral("Are you sure you want to Quit?\r")).fontOf(sys, 12),
        staticText("StaticText1", 46, 32, 255, 24, QStringLiteral("Don't quit if you want your results printed.\r")).fontOf(sys, 10).multi(),
    };
}

void QuitDialogBox::bindEvents(Bindings& b)
{
    PLB_BIND(b, Quit1_Action);
    PLB_BIND(b, DonQuitButton_Action);
    PLB_BIND(b, Event_Paint);
}

// Each name here matches a name given in controlTable().
void QuitDialogBox::attach(const BuiltControls& c)
{
    PLB_ATTACH(c, Quit1);
    PLB_ATTACH(c, DonQuitButton);
    PLB_ATTACH(c, QuitDialogText);
    PLB_ATTACH(c, StaticText1);
}

void QuitDialogBox::Quit1_Action()
{
    // The session is marked as quit before the application is asked to quit with status 0.
    mod().switch_ = 1;
    App::current().quit(0);
}

void QuitDialogBox::DonQuitButton_Action()
{
    closeWindow();
    // The dialog is closed first, and then the practice window's buttons are restored.
    Window1& w1 = plb::instance<Window1>();
    w1.PrintButton.setVisible(true);
    w1.QuitButton.setVisible(true);
    const Module1& m = mod();
    // Continue shows only while questions remain and flag2 is not 1. For example, N 10 with MaxNo
    // 10 hides it, while N 7 with MaxNo 10 and flag2 0 shows it.
    w1.ContinueButton.setVisible(!(m.N == m.MaxNo || m.flag2 == 1));
}

void QuitDialogBox::Event_Paint(Graphics& g)
{
    // The icon sits to the left of the text, which starts at x 46.
    g.drawCautionIcon(10, 10);
}

// ---- QuitDialogBox2 ---------------------------------------------------------------------------

void QuitDialogBox2::bindEvents(Bindings& b)
{
    // The base bindings (Quit, Paint) come first. This class's own Don't Quit handler and
    // Event_Open are bound after them.
    QuitDialogBox::bindEvents(b);
    PLB_BIND(b, DonQuitButton_Action);
    PLB_BIND(b, Event_Open);
}

void QuitDialogBox2::DonQuitButton_Action()
{
    // Only the dialog closes; the practice window's buttons stay as they are.
    closeWindow();
}

void QuitDialogBox2::Event_Open()
{
    const Module1& m = mod();
    // The print reminder is hidden when no question has been asked yet (N is 0) or when flag2 is
    // 1.
    if (m.N == 0 || m.flag2 == 1)
        StaticText1.setVisible(false);
}

// ---- InfoBox ----------------------------------------------------------------------------------

QString InfoBox::informationText()
{
    // Lines are separated by "\r". The blank lines after "and fractions." and after "\"Practise
    // Now\"." are where attach() places the two blue notes, so any edit must keep those paragraph
    // endings and the blank lines after them.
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

WindowDesign InfoBox::design() const
{
    // The background has the same values as palette::InfoBackground.
    return WindowDesign(QStringLiteral("Pellumbrastine"), 640, 480).dialog().colour(QColor(163, 244, 255));
}

std::vector<ControlSpec> InfoBox::controlTable() const
{
    const QString helv = QStringLiteral("Helvetica");
    // The notes StaticText4 and StaticText5 overlap StaticText1. Their tops are moved in attach(),
    // and only their left, width and height are used as designed.
    return {
        staticText("StaticText1", 35, 37, 583, 405, informationText()).fontOf(helv, 12).multi(),
        staticText("StaticText4", 109, 184, 444, 26, QStringLiteral("[Click the Check Boxes to select the types of sums to include or exclude for your practice.]")).fontOf(helv, 10).multi().colour(Blue),
        staticText("StaticText5", 38, 233, 571, 25, QStringLiteral("[You may click the Radio Buttons or Check Boxes to select the types of sums to include or exclude for your tutorial.]")).fontOf(helv, 10).multi().colour(Blue),
        pushButton("AboutOKButton", 558, 448, 60, 20, QStringLiteral("OK")).fontOf(QStringLiteral("System"), 12).defaultButton().cancelButton(),
        staticText("StaticText2", 222, 7, 190, 26, QStringLiteral("Pellumbrastine")).fontOf(QStringLiteral("System"), 16).centred().multi().colour(Blue),
    };
}

void InfoBox::bindEvents(Bindings& b)
{
    PLB_BIND(b, AboutOKButton_Action);
    PLB_BIND(b, Event_Close);
    PLB_BIND(b, Event_MouseDown);
    PLB_BIND(b, Event_Open);
}

void InfoBox::attach(const BuiltControls& c)
{
    PLB_ATTACH(c, StaticText1);
    PLB_ATTACH(c, StaticText4);
    PLB_ATTACH(c, StaticText5);
    PLB_ATTACH(c, AboutOKButton);
    PLB_ATTACH(c, StaticText2);

    // Each note sits on the first blank line after its paragraph, wherever this machine's
    // line spacing puts that line.
    const auto lines = StaticText1.label()->layoutLines();
    // The top of the text's design box is the origin for the line baselines used below.
    const QRect textBox = StaticText1.label()->designBox();
    auto placeAfter = [&](StaticText note, const QString& paragraphEnd) {
        // A paragraph ending on the last line has no line after it, so the last line is not
        // tested.
        for (int i = 0; i + 1 < lines.size(); ++i) {
            // The match is made on the laid-out line. The phrase must therefore end a line, which
            // it does wherever the text has "\r" after it.
            if (!lines.at(i).text.endsWith(paragraphEnd))
                continue;
            for (int j = i + 1; j < lines.size(); ++j) {
                // A line that holds only spaces also counts as blank.
                if (lines.at(j).text.trimmed().isEmpty()) {
                    QRect box = note.label()->designBox();
                    // The note's top is set so that its first baseline falls on the blank line's
                    // baseline. For example, with a text top of 37, a blank-line baseline of 210
                    // and a note ascent of 10, the new top is 237.
                    box.moveTop(textBox.top() + lines.at(j).baseline - designAscent(note.textSize()));
                    note.label()->setDesignBox(box);
                    // Only the first blank line is used. If the phrase or a blank line is not
                    // found, the note keeps its designed position.
                    return;
                }
            }
        }
    };
    placeAfter(StaticText4, QStringLiteral("and fractions."));
    placeAfter(StaticText5, QStringLiteral("\"Practise Now\"."));
}

void InfoBox::AboutOKButton_Action()
{
    closeWindow();
}

void InfoBox::Event_Open()
{
    Window1& w1 = plb::instance<Window1>();
    // Both buttons are switched back on by Event_Close.
    w1.HelpButton.setEnabled(false);
    w1.InfoButton.setEnabled(false);
}

void InfoBox::Event_Close()
{
    // While the program quits the practice window may already be gone; nothing to give back.
    if (Window1* w1 = plb::existing<Window1>()) {
        w1->HelpButton.setEnabled(true);
        w1->InfoButton.setEnabled(true);
    }
}

bool InfoBox::Event_MouseDown(int, int)
{
    // A click anywhere on the box closes it, just as OK does.
    closeWindow();
    return false;
}

// ---- AboutBox ---------------------------------------------------------------------------------

WindowDesign AboutBox::design() const
{
    // An empty title gives the box no caption. The background has the same values as
    // palette::AboutBackground.
    return WindowDesign(QString(), 388, 328).dialog().colour(QColor(140, 255, 239));
}

std::vector<ControlSpec> AboutBox::controlTable() const
{
    ControlSpec icon = canvas("Canvas1", 167, 24, 48, 48);
    // The picture is named by its accessor name, as Pictures::byName expects.
    icon.picture = QStringLiteral("Plbicon");
    return {
        staticText("StaticText1", 93, 75, 201, 30, QStringLiteral("Pellumbrastine")).fontOf(QStringLiteral("Helvetica"), 16, true).centred().colour(Blue),
        pushButton("PushButton1", 299, 298, 69, 20, QStringLiteral("Close")).fontOf(QStringLiteral("System"), 12).defaultButton().cancelButton(),
        icon,
        staticText("StaticText2", 125, 246, 143, 17, QString::fromLatin1(MakerAddress)).fontOf(QStringLiteral("System"), 10).centred().underline().colour(0, 0, 255),
        staticText("StaticText4", 121, 100, 143, 23, QStringLiteral("Version 3.1")).fontOf(QStringLiteral("Helvetica"), 11).centred().colour(0, 0, 255),
    };
}

void AboutBox::bindEvents(Bindings& b)
{
    PLB_BIND(b, PushButton1_Action);
    PLB_BIND(b, StaticText2_MouseUp);
    PLB_BIND(b, StaticText2_MouseExit);
    PLB_BIND(b, StaticText2_MouseEnter);
    PLB_BIND(b, StaticText2_MouseDown);
}

void AboutBox::attach(const BuiltControls& c)
{
    PLB_ATTACH(c, StaticText1);
    PLB_ATTACH(c, PushButton1);
    PLB_ATTACH(c, Canvas1);
    PLB_ATTACH(c, StaticText2);
    PLB_ATTACH(c, StaticText4);
}

void AboutBox::PushButton1_Action()
{
    closeWindow();
}

void AboutBox::StaticText2_MouseEnter()
{
    // The address turns red while the pointer is over it.
    StaticText2.setTextColour(QColor(255, 0, 0));
}

void AboutBox::StaticText2_MouseExit()
{
    // The address returns to blue, its designed colour, when the pointer leaves.
    StaticText2.setTextColour(QColor(0, 0, 255));
}

bool AboutBox::StaticText2_MouseDown(int, int)
{
    return true;
}

void AboutBox::StaticText2_MouseUp(int, int)
{
    // The address is opened through the run context's URL service, on release rather than on
    // press.
    ctx().urls().open(QString::fromLatin1(MakerAddress));
}
