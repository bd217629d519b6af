/*
 * Defines the main practice window: its design (a menu bar over a background picture), its control
 * table, the handlers it binds by name and the code that sets its member handles. attach also
 * installs Window1Options, so the question makers read the popup menus and check boxes from this
 * window whenever one exists. Event_Open sets the decimal separator and the tick and cross marks
 * that the report prints, then shows the opening prompt. A close is refused while switch_ is 0,
 * and the Quit button opens one of two quit dialogs depending on flag2.
 */
#include "practice/window1.h"

#include "app/dialogs.h"
#include "app/practiceoptions.h"
#include "app/runcontext.h"
#include "platform/numbertext.h"

using namespace plb;

namespace {
// Blue is for prompts, LevelGrey for the level names, NumberGrey for the numbers under the check
// boxes, and BoxGrey fills the answer field and the question boxes.
const QColor Blue(24, 34, 205);
const QColor LevelGrey(170, 170, 170);
const QColor NumberGrey(178, 178, 178);
const QColor BoxGrey(240, 240, 240);

// The faces whose tick and cross marks the report prints; the last one is this system's
// Dingbats face.
bool isGlyphFont(const QString& name)
{
    // Exact, case-sensitive matches against names from the installed font list.
    return name == QLatin1String("Zapf Dingbats") || name == QLatin1String("Monotype Sorts")
        || name == QLatin1String("D050000L");
}
} // namespace

// The options the question makers read, taken from the practice window's controls at each
// call; the design values while no practice window exists.
class Window1Options : public PracticeOptions {
public:
    // Each call looks the window up again. Once it has closed and been forgotten, the options fall
    // back to index 0 and unchecked boxes, so no deleted window is ever read.
    int popupMenu2() const override
    {
        const Window1* w = plb::existing<Window1>();
        // listIndex counts from zero in the table's item order: 0 is Equations, 1 is Inequalities.
        return w ? w->PopupMenu2.listIndex() : 0;
    }
    int popupMenu1() const override
    {
        const Window1* w = plb::existing<Window1>();
        // 0 is With Simple Fractions, 1 is Without Fractions.
        return w ? w->PopupMenu1.listIndex() : 0;
    }
    bool checkBox(int n) const override
    {
        const Window1* w = plb::existing<Window1>();
        if (!w)
            return false;
        // Only boxes 1 to 5 exist; any other n, 0 included, reads false.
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

WindowDesign Window1::design() const
{
    // The content area is a fixed 733 by 550. The menu bar comes from the program's factory and
    // the picture from the window's picture loader.
    return WindowDesign(QStringLiteral("Pellumbrastine"), 733, 550).withMenuBar().picture(QStringLiteral("PlbBack45"));
}

std::vector<ControlSpec> Window1::controlTable() const
{
    // The font names are spelt out here; they match the base's System and Helvetica constants.
    const QString sys = QStringLiteral("System");
    const QString helv = QStringLiteral("Helvetica");
    // Table order is creation order, and EquationNumber and Canvas1 come after the rectangles they
    // name in in(). OKButton and StartButton are both default buttons. Return presses the first
    // one that is shown and enabled, so at first it presses neither, since OK is hidden and Start
    // is disabled. Line4 to Line7 edge Rectangle4 black above and left, white below and right;
    // Line8 to Line11 do the same for Rectangle3. The six ImageWell1 entries share one name and
    // carry indices 1 to 6.
    return {
        canvas("Canvas2", 422, 373, 149, 29).hidden(),
        popupMenu("PopupMenu2", 45, 80, 145, 20, {QStringLiteral("Equations"), QStringLiteral("Inequalities")}).fontOf(sys, 12),
        textField("NameField", 228, 163, 380, 22).fontOf(sys, 12).colour(Qt::black).fill(Qt::white).limit(40),
        textField("ClassField", 420, 213, 120, 22).fontOf(sys, 12).colour(Qt::black).fill(Qt::white).limit(12),
        radioButton("RadioButton1", 52, 161, 18, 18),
        radioButton("RadioButton2", 52, 187, 18, 18),
        staticText("StaticText10", 61, 104, 115, 28, QStringLiteral("Select Type:")).fontOf(helv, 14).colour(Blue),
        staticText("StaticText12", 76, 185, 86, 19, QStringLiteral("Challenging")).fontOf(helv, 12).colour(LevelGrey),
        staticText("StaticText11", 77, 161, 73, 19, QStringLiteral("Average")).fontOf(helv, 12).colour(LevelGrey),
        pushButton("OKButton", 599, 375, 75, 20, QStringLiteral("OK")).fontOf(sys, 12).hidden().defaultButton(),
        pushButton("StartButton", 586, 214, 98, 20, QStringLiteral("Practise Now")).fontOf(sys, 12).disabled().defaultButton(),
        pushButton("ContinueButton", 599, 377, 75, 20, QStringLiteral("Continue")).fontOf(sys, 12).hidden(),
        textField("Answer1", 321, 377, 88, 22).fontOf(helv, 16, true).colour(Qt::black).fill(BoxGrey).disabled().limit(8),
        textField("DateField", 261, 213, 85, 22).fontOf(sys, 12).colour(Qt::black).fill(Qt::white).limit(11),
        imageWell("ImageWell1", 1, 208, 485, 32, 32, QStringLiteral("colour1")),
        imageWell("ImageWell1", 2, 266, 485, 32, 32, QStringLiteral("colour2")),
        imageWell("ImageWell1", 3, 323, 485, 32, 32, QStringLiteral("colour3")),
        imageWell("ImageWell1", 4, 379, 485, 32, 32, QStringLiteral("colour4")),
        imageWell("ImageWell1", 5, 435, 485, 32, 32, QStringLiteral("colour5")),
        imageWell("ImageWell1", 6, 492, 485, 32, 32, QStringLiteral("colour6")),
        pushButton("HelpButton", 601, 488, 76, 20, QString()).fontOf(sys, 12),
        staticText("ScoreText", 612, 107, 50, 24).fontOf(sys, 20).right().multi(),
        timer("Timer1", 1000),
        staticText("TimerText", 607, 304, 60, 16).fontOf(sys, 16).centred().multi(),
        staticText("RorWStaticText", 59, 423, 625, 27).fontOf(helv, 14, true).centred().multi(),
        pushButton("QuitButton", 599, 36, 76, 20, QStringLiteral("Quit")).fontOf(sys, 12).hidden(),
        pushButton("InfoButton", 48, 36, 76, 20, QStringLiteral("Info")).fontOf(sys, 12),
        staticText("StaticText3", 170, 212, 86, 22, QStringLiteral("Date:")).fontOf(helv, 14).right().colour(Blue),
        staticText("StaticText4", 228, 133, 350, 22, QStringLiteral("Please type in your name:")).fontOf(QStringLiteral("Geneva"), 14).colour(Qt::white),
        staticText("StaticText5", 75, 302, 144, 22, QStringLiteral("Question Number:")).fontOf(helv, 14).right().colour(Blue).hidden(),
        rectangle("Rectangle3", 224, 297, 43, 31).fill(BoxGrey).border(1, Qt::black),
        staticText("EquationNumber", 228, 303, 35, 22).fontOf(helv, 16, true).in(QStringLiteral("Rectangle3")),
        rectangle("Rectangle4", 278, 297, 286, 31).fill(BoxGrey).border(1, Qt::black),
        canvas("Canvas1", 284, 298, 278, 28).in(QStringLiteral("Rectangle4")),
        staticText("StaticText8", 579, 81, 115, 18, QStringLiteral("Scoreboard")).fontOf(helv, 14).centred().colour(255, 204, 24),
        staticText("StaticText9", 593, 278, 86, 18, QStringLiteral("Timer")).fontOf(helv, 14).centred().colour(Blue),
        staticText("StaticText2", 108, 487, 86, 26, QStringLiteral("Awards:")).fontOf(helv, 14).right().colour(255, 204, 24),
        staticText("StaticText6", 174, 375, 133, 25, QStringLiteral("Your answer:  x =")).fontOf(helv, 14).right().colour(Blue).hidden(),
        staticText("StaticText22", 279, 278, 169, 22, QStringLiteral("Solve the equation")).fontOf(helv, 14).multi().colour(0, 128, 255).hidden(),
        line("Line4", 278, 296, 563, 296, Qt::black),
        line("Line5", 277, 296, 277, 327, Qt::black),
        line("Line6", 278, 329, 563, 329, Qt::white),
        line("Line7", 564, 296, 564, 327, Qt::white),
        line("Line8", 223, 296, 223, 327, Qt::black),
        line("Line9", 223, 296, 266, 296, Qt::black),
        line("Line10", 223, 328, 266, 328, Qt::white),
        line("Line11", 268, 296, 268, 327, Qt::white),
        rectangle("Rectangle1", 32, 59, 53, 48).fill(Qt::white).border(3, QColor(246, 63, 27)).hidden(),
        staticText("StaticText1", 32, 66, 53, 48, QStringLiteral("Click a\rButton\rBelow")).fontOf(helv, 12, true).centred().multi().colour(246, 63, 27).hidden(),
        staticText("StaticText7", 280, 336, 285, 17, QStringLiteral("[Please convert answers in fractions to decimals.]")).fontOf(helv, 12).multi().colour(153, 153, 153).hidden(),
        checkBox("CheckBox1", 73, 203, 18, 18).disabled(),
        checkBox("CheckBox2", 95, 203, 18, 18).disabled(),
        checkBox("CheckBox3", 117, 203, 18, 18).disabled(),
        checkBox("CheckBox4", 139, 203, 18, 18).disabled(),
        staticText("StaticText13", 78, 218, 15, 15, QStringLiteral("1")).fontOf(sys, 12).colour(NumberGrey),
        staticText("StaticText14", 100, 218, 15, 15, QStringLiteral("2")).fontOf(sys, 12).colour(NumberGrey),
        staticText("StaticText15", 122, 218, 15, 15, QStringLiteral("3")).fontOf(sys, 12).colour(NumberGrey),
        staticText("StaticText17", 52, 244, 130, 22).fontOf(helv, 10).centred().multi().colour(172, 16, 229),
        staticText("StaticText16", 144, 218, 15, 15, QStringLiteral("4")).fontOf(sys, 12).colour(NumberGrey),
        line("Line1", 48, 155, 183, 155, Qt::black),
        line("Line2", 48, 129, 183, 129, Qt::black),
        pushButton("PrintButton", 574, 214, 100, 20, QStringLiteral("Print  Report")).fontOf(sys, 12).hidden(),
        checkBox("CheckBox5", 161, 203, 18, 18).disabled(),
        staticText("StaticText18", 166, 218, 15, 15, QStringLiteral("5")).fontOf(sys, 12).colour(NumberGrey),
        staticText("StaticText35", 362, 212, 53, 22, QStringLiteral("Class:")).fontOf(helv, 14).right().colour(Blue),
        staticText("StaticText19", 431, 238, 98, 17, QStringLiteral("(Optional)")).fontOf(helv, 12).centred().colour(Blue),
        line("Line3", 48, 180, 183, 180, Qt::black),
        staticText("StaticText20", 77, 134, 73, 19, QStringLiteral("Easy")).fontOf(helv, 12).colour(LevelGrey),
        radioButton("RadioButton0", 52, 135, 18, 18),
        popupMenu("PopupMenu1", 48, 245, 140, 20, {QStringLiteral("With Simple Fractions"), QStringLiteral("Without Fractions")}).fontOf(sys, 10).hidden(),
        pushButton("PushButton1", 48, 274, 89, 20, QStringLiteral("2 Players")).fontOf(sys, 12).disabled(),
    };
}

void Window1::bindEvents(Bindings& b)
{
    // Each name must match a control event or a window event of this window, or build stops the
    // program. No Event_Close is bound, so an accepted close runs nothing of this window's own.
    PLB_BIND(b, Canvas2_Paint);
    PLB_BIND(b, PopupMenu2_Change);
    PLB_BIND(b, NameField_TextChange);
    PLB_BIND(b, DateField_Open);
    PLB_BIND(b, RadioButton0_Action);
    PLB_BIND(b, RadioButton0_MouseEnter);
    PLB_BIND(b, RadioButton0_MouseExit);
    PLB_BIND(b, RadioButton1_Action);
    PLB_BIND(b, RadioButton1_MouseEnter);
    PLB_BIND(b, RadioButton1_MouseExit);
    PLB_BIND(b, RadioButton2_Action);
    PLB_BIND(b, RadioButton2_MouseEnter);
    PLB_BIND(b, RadioButton2_MouseExit);
    PLB_BIND(b, StartButton_MouseEnter);
    PLB_BIND(b, StartButton_MouseExit);
    PLB_BIND(b, StartButton_Action);
    PLB_BIND(b, PushButton1_Action);
    PLB_BIND(b, PushButton1_MouseEnter);
    PLB_BIND(b, PushButton1_MouseExit);
    PLB_BIND(b, CheckBox1_Action);
    PLB_BIND(b, CheckBox1_MouseEnter);
    PLB_BIND(b, CheckBox1_MouseExit);
    PLB_BIND(b, CheckBox2_Action);
    PLB_BIND(b, CheckBox2_MouseEnter);
    PLB_BIND(b, CheckBox2_MouseExit);
    PLB_BIND(b, CheckBox3_Action);
    PLB_BIND(b, CheckBox3_MouseEnter);
    PLB_BIND(b, CheckBox3_MouseExit);
    PLB_BIND(b, CheckBox4_Action);
    PLB_BIND(b, CheckBox4_MouseEnter);
    PLB_BIND(b, CheckBox4_MouseExit);
    PLB_BIND(b, CheckBox5_Action);
    PLB_BIND(b, CheckBox5_MouseEnter);
    PLB_BIND(b, CheckBox5_MouseExit);
    PLB_BIND(b, OKButton_MouseMove);
    PLB_BIND(b, OKButton_Action);
    PLB_BIND(b, ContinueButton_Action);
    PLB_BIND(b, Answer1_KeyDown);
    PLB_BIND(b, HelpButton_Action);
    PLB_BIND(b, Timer1_Action);
    PLB_BIND(b, QuitButton_Action);
    PLB_BIND(b, InfoButton_Action);
    PLB_BIND(b, Canvas1_Paint);
    PLB_BIND(b, PrintButton_Action);
    PLB_BIND(b, PrintButton_MouseEnter);
    PLB_BIND(b, PrintButton_MouseExit);
    // Runs after ControlBuilder::open, so the control Open handlers such as DateField_Open have
    // already run.
    PLB_BIND(b, Event_Open);
    PLB_BIND(b, Event_CancelClose);
    PLB_BIND(b, Event_Activate);
    PLB_BIND(b, Event_Deactivate);
}

void Window1::attach(const BuiltControls& c)
{
    // Each handle is found by name among the built controls.
    PLB_ATTACH(c, Canvas2);
    PLB_ATTACH(c, PopupMenu2);
    PLB_ATTACH(c, NameField);
    PLB_ATTACH(c, ClassField);
    PLB_ATTACH(c, RadioButton1);
    PLB_ATTACH(c, RadioButton2);
    PLB_ATTACH(c, StaticText10);
    PLB_ATTACH(c, StaticText12);
    PLB_ATTACH(c, StaticText11);
    PLB_ATTACH(c, OKButton);
    PLB_ATTACH(c, StartButton);
    PLB_ATTACH(c, ContinueButton);
    PLB_ATTACH(c, Answer1);
    PLB_ATTACH(c, DateField);
    // The image wells are numbered 1 to 6, as in the table; slot 0 of the array is left untouched.
    for (int i = 1; i <= 6; ++i)
        ImageWell1[i] = c.get<ImageWell>("ImageWell1", i);
    PLB_ATTACH(c, HelpButton);
    PLB_ATTACH(c, ScoreText);
    PLB_ATTACH(c, Timer1);
    PLB_ATTACH(c, TimerText);
    PLB_ATTACH(c, RorWStaticText);
    PLB_ATTACH(c, QuitButton);
    PLB_ATTACH(c, InfoButton);
    PLB_ATTACH(c, StaticText3);
    PLB_ATTACH(c, StaticText4);
    PLB_ATTACH(c, StaticText5);
    PLB_ATTACH(c, Rectangle3);
    PLB_ATTACH(c, EquationNumber);
    PLB_ATTACH(c, Rectangle4);
    PLB_ATTACH(c, Canvas1);
    PLB_ATTACH(c, StaticText8);
    PLB_ATTACH(c, StaticText9);
    PLB_ATTACH(c, StaticText2);
    PLB_ATTACH(c, StaticText6);
    PLB_ATTACH(c, StaticText22);
    PLB_ATTACH(c, Line4);
    PLB_ATTACH(c, Line5);
    PLB_ATTACH(c, Line6);
    PLB_ATTACH(c, Line7);
    PLB_ATTACH(c, Line8);
    PLB_ATTACH(c, Line9);
    PLB_ATTACH(c, Line10);
    PLB_ATTACH(c, Line11);
    PLB_ATTACH(c, Rectangle1);
    PLB_ATTACH(c, StaticText1);
    PLB_ATTACH(c, StaticText7);
    PLB_ATTACH(c, CheckBox1);
    PLB_ATTACH(c, CheckBox2);
    PLB_ATTACH(c, CheckBox3);
    PLB_ATTACH(c, CheckBox4);
    PLB_ATTACH(c, StaticText13);
    PLB_ATTACH(c, StaticText14);
    PLB_ATTACH(c, StaticText15);
    PLB_ATTACH(c, StaticText17);
    PLB_ATTACH(c, StaticText16);
    PLB_ATTACH(c, Line1);
    PLB_ATTACH(c, Line2);
    PLB_ATTACH(c, PrintButton);
    PLB_ATTACH(c, CheckBox5);
    PLB_ATTACH(c, StaticText18);
    PLB_ATTACH(c, StaticText35);
    PLB_ATTACH(c, StaticText19);
    PLB_ATTACH(c, Line3);
    PLB_ATTACH(c, StaticText20);
    PLB_ATTACH(c, RadioButton0);
    PLB_ATTACH(c, PopupMenu1);
    PLB_ATTACH(c, PushButton1);

    // From now on the question makers read the options from this window.
    static Window1Options options;
    // One options object serves the whole run. A later Window1 can share it, because it looks up
    // the live window afresh on every call.
    ctx().setOptions(&options);
}

// ---- The window's own events ------------------------------------------------------------------

void Window1::Event_Open()
{
    // Module state shared with the rest of the program, set again each time the window opens.
    Module1& m = mod();
    // The separator that the answers are written and compared with.
    const QString eight = formatNumber(8.0, QStringLiteral("-#.#"));
    // Only the last character of the formatted eight is kept, as DecPt.
    m.DecPt = eight.right(1);

    // The marks of the report: real tick and cross glyphs when a Dingbats face is installed,
    // the later one in the font list winning.
    const QStringList fonts = ctx().fonts().installedFonts();
    // The loop walks from the end, so of several matching faces the last in the list is taken.
    for (int i = fonts.size() - 1; i >= 0; --i) {
        if (isGlyphFont(fonts.at(i))) {
            m.Fon = fonts.at(i);
            m.Tik = QStringLiteral("\u2713");
            m.Cros = QStringLiteral("\u2717");
            break;
        }
    }
    // Without a Dingbats face the marks fall back to Geneva and plain characters. This branch runs
    // only while Tik is empty, so marks set at an earlier opening are kept.
    if (m.Tik.isEmpty()) {
        m.Fon = QStringLiteral("Geneva");
        m.Tik = QStringLiteral("\u221A");
        m.Cros = QStringLiteral("X");
    }

    // The caption and the prompt replace the empty caption and text given in the table.
    HelpButton.setCaption(QStringLiteral("Teach Me"));
    RorWStaticText.setTextColour(QColor(255, 255, 255));
    RorWStaticText.setText(QStringLiteral("To begin, enter your name or click a button for more info."));
    m.w = 0;
}

bool Window1::Event_CancelClose(bool)
{
    // The quitting flag is not read. While switch_ is 0, every close request, whether from the
    // close box or from the program quitting, beeps, opens the quit dialog and is refused.
    if (mod().switch_ == 0) {
        ctx().beeper().beep();
        // instance builds and shows the dialog on first use; a dialog already open is returned as
        // it stands and is not shown again.
        plb::instance<QuitDialogBox2>();
        return true;
    }
    return false;
}

void Window1::Event_Activate()
{
    // Gaining focus and losing it both set RFresh to 1.
    mod().RFresh = 1;
}

void Window1::Event_Deactivate()
{
    mod().RFresh = 1;
}

void Window1::QuitButton_Action()
{
    ctx().beeper().beep();
    // A flag2 of 1 picks QuitDialogBox2; any other value picks QuitDialogBox.
    if (mod().flag2 == 1)
        plb::instance<QuitDialogBox2>();
    else
        plb::instance<QuitDialogBox>();
}

void Window1::InfoButton_Action()
{
    // Builds the info box on first use; while it exists, another click leaves it as it is.
    plb::instance<InfoBox>();
}
