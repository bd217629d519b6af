/*
 * Builds the two-player window: its design, a table of every control with position, font, colour
 * and initial visibility, the binding of each handler, and the attaching of each built control to
 * its member. The table, the member list in the class and attach follow one order, and every name
 * given to PLB_ATTACH is a name in the table. Player 1 fills the top half above Line1 and player 2
 * the bottom half, each player's controls repeated about 260 pixels lower. Event_Open then writes
 * player 2's first prompt and, when the practice window already chose inequalities, the question
 * captions.
 */
#include "twoplayer/window2.h"

#include "practice/optionrules.h"
#include "practice/window1.h"

using namespace plb;

namespace {
// Builds a QColor from a "#rrggbb" string through QColor's name parsing.
QColor hex(const char* code) { return QColor(QLatin1String(code)); }
} // namespace

// Nothing is set here; player state starts from the member initialisers in the class.
Window2::Window2() = default;

WindowDesign Window2::design() const
{
    // Built hidden and with no close box; the title matches the StaticText1 heading, and the 733
    // width is the span Line1 draws across.
    return WindowDesign(QStringLiteral("Pellumbrastine"), 733, 550).withoutCloseBox().hidden().withMenuBar().colour(hex("#0091c7"));
}

// Returns the controls in the order attach and the class declare them. Player 1's name and class
// are static texts (NameText1, ClassText1) shown inside rectangles, while player 2 types into
// NameField2 and ClassField2, capped at 30 and 12 characters.
std::vector<ControlSpec> Window2::controlTable() const
{
    // Two font families: System for the buttons and score figures, Helvetica for the texts and
    // fields.
    const QString sys = QStringLiteral("System");
    const QString helv = QStringLiteral("Helvetica");
    // One note shared by both players' StaticText2 and StaticText9, placed under each question box
    // and starting hidden.
    const QString fractionNote = QStringLiteral("[Please convert answers in fractions to decimals.]");
    // Shared shades: panel fills the name and class boxes, caption colours the field labels, and
    // faint colours the notes, "(Optional)" and Line1.
    const QColor panel = hex("#e6e6e6");
    // box fills the question, number and answer rectangles; for inequalities GetSums rewrites the
    // hidden "x =" captions to end in "x" and shows Canvas3 and Canvas4 beside the answer boxes.
    const QColor box = hex("#dcdcdc");
    const QColor caption = hex("#333333");
    const QColor faint = hex("#cccccc");
    // Each control placed in() a rectangle comes after that rectangle, as Rectangle10 before
    // Answer2. Both answer boxes start disabled and take at most 8 characters. The name tags start
    // with player 2 lit and player 1 unlit, in the same values as twoplayer's TagLit and TagUnlit
    // colours.
    return {
        textField("NameField2", 220, 295, 380, 24).fontOf(helv, 12).colour(Qt::black).fill(panel).limit(30),
        textField("ClassField2", 220, 326, 120, 22).fontOf(helv, 12).colour(Qt::black).fill(panel).limit(12),
        rectangle("Rectangle10", 315, 442, 104, 34).fill(box).border(1, Qt::black),
        textField("Answer2", 318, 446, 98, 26).fontOf(helv, 15, true).colour(Qt::black).fill(box).limit(8).disabled().in(QStringLiteral("Rectangle10")),
        rectangle("Rectangle9", 315, 182, 104, 34).fill(box).border(1, Qt::black),
        textField("Answer1", 318, 186, 98, 26).fontOf(helv, 15, true).colour(Qt::black).fill(box).limit(8).disabled().in(QStringLiteral("Rectangle9")),
        rectangle("P2Rectangle", 30, 294, 76, 26).fill(hex("#fff8f1")).border(1, Qt::black),
        staticText("P2Text", 30, 298, 76, 20, QStringLiteral("Player 2")).fontOf(helv, 15, true).centred().colour(hex("#ff0000")).in(QStringLiteral("P2Rectangle")),
        rectangle("P1Rectangle", 30, 34, 76, 26).fill(hex("#f8f8f8")).border(1, Qt::black),
        staticText("P1Text", 30, 38, 76, 20, QStringLiteral("Player 1")).fontOf(helv, 15, true).centred().colour(hex("#f0d5c3")).in(QStringLiteral("P1Rectangle")),
        pushButton("QuitButton", 633, 514, 76, 20, QStringLiteral("Quit")).fontOf(sys, 12),
        staticText("StaticText1", 265, 3, 201, 30, QStringLiteral("Pellumbrastine")).fontOf(helv, 16, true).centred().colour(hex("#f3d865")),
        pushButton("PushButton2", 13, 248, 120, 20, QStringLiteral("Back To 1 Player")).fontOf(sys, 12),
        line("Line1", 0, 281, 733, 281).border(3, faint),
        staticText("StaticText4", 148, 37, 66, 23, QStringLiteral("Name:")).fontOf(helv, 14).right().colour(caption),
        staticText("StaticText15", 138, 68, 75, 21, QStringLiteral("Class:")).fontOf(helv, 14).right().colour(caption),
        staticText("StaticText16", 347, 328, 111, 21, QStringLiteral("(Optional)")).fontOf(helv, 12).colour(faint),
        staticText("StaticText5", 148, 296, 66, 23, QStringLiteral("Name:")).fontOf(helv, 14).right().colour(caption),
        rectangle("Rectangle3", 220, 35, 380, 24).fill(panel).border(1, Qt::black),
        staticText("NameText1", 225, 38, 375, 21, QStringLiteral("Name:")).fontOf(helv, 12).in(QStringLiteral("Rectangle3")),
        staticText("StaticText7", 138, 327, 75, 21, QStringLiteral("Class:")).fontOf(helv, 14).right().colour(caption),
        rectangle("Rectangle4", 220, 67, 120, 22).fill(panel).border(1, Qt::black),
        staticText("ClassText1", 223, 68, 115, 21, QStringLiteral("Class:")).fontOf(helv, 12).in(QStringLiteral("Rectangle4")),
        rectangle("Rectangle5", 265, 123, 287, 32).fill(box).border(1, Qt::black),
        canvas("Canvas1", 272, 125, 278, 28).in(QStringLiteral("Rectangle5")),
        rectangle("Rectangle6", 220, 123, 40, 32).fill(box).border(1, Qt::black),
        staticText("EquationNumber1", 225, 131, 32, 20).fontOf(helv, 16, true).in(QStringLiteral("Rectangle6")),
        staticText("StaticText10", 58, 129, 155, 20, QStringLiteral("Question Number:")).fontOf(helv, 14).right().colour(hex("#cbcbcb")).hidden(),
        rectangle("Rectangle7", 265, 382, 287, 32).fill(box).border(1, Qt::black),
        canvas("Canvas2", 272, 384, 278, 28).in(QStringLiteral("Rectangle7")),
        rectangle("Rectangle8", 220, 382, 40, 32).fill(box).border(1, Qt::black),
        staticText("EquationNumber2", 225, 390, 32, 20).fontOf(helv, 16, true).in(QStringLiteral("Rectangle8")),
        staticText("StaticText11", 57, 388, 155, 20, QStringLiteral("Question Number:")).fontOf(helv, 14).right().colour(hex("#cbcbcb")).hidden(),
        staticText("StaticText12", 159, 187, 148, 23, QStringLiteral("Player 1 answer: x =")).fontOf(helv, 14, true).right().colour(panel).hidden(),
        staticText("StaticText14", 152, 447, 155, 23, QStringLiteral("Player 2 answer: x =")).fontOf(helv, 14, true).right().colour(panel).hidden(),
        staticText("RorWStaticText1", 52, 227, 631, 23).fontOf(helv, 14, true).centred().multi().colour(hex("#000080")),
        staticText("RorWStaticText2", 52, 487, 631, 23).fontOf(helv, 14, true).centred().multi().colour(hex("#000080")),
        pushButton("ContinueButton1", 634, 187, 76, 20, QStringLiteral("Continue")).fontOf(sys, 12).hidden(),
        pushButton("OKButton1", 633, 187, 76, 20, QStringLiteral("OK")).fontOf(sys, 12).hidden(),
        pushButton("ContinueButton2", 634, 446, 76, 20, QStringLiteral("Continue")).fontOf(sys, 12).hidden(),
        pushButton("OKButton2", 633, 446, 76, 20, QStringLiteral("OK")).fontOf(sys, 12).hidden(),
        pushButton("PushButton5", 633, 296, 76, 20, QStringLiteral("OK")).fontOf(sys, 12).defaultButton(),
        rectangle("Rectangle11", 635, 98, 66, 29).fill(Qt::white).border(2, Qt::black),
        staticText("ScoreText1", 642, 101, 51, 21).fontOf(sys, 20, true).right().multi().in(QStringLiteral("Rectangle11")),
        rectangle("Rectangle12", 635, 357, 66, 29).fill(Qt::white).border(2, Qt::black),
        staticText("ScoreText2", 642, 360, 51, 21).fontOf(sys, 20, true).right().multi().in(QStringLiteral("Rectangle12")),
        staticText("StaticText20", 610, 76, 118, 21, QStringLiteral("Scoreboard 1")).fontOf(helv, 14).centred().colour(hex("#f6f6f6")),
        staticText("StaticText21", 610, 335, 118, 21, QStringLiteral("Scoreboard 2")).fontOf(helv, 14).centred().colour(hex("#f6f6f6")),
        pushButton("StartButton", 633, 246, 76, 20, QStringLiteral("Start")).fontOf(sys, 12).hidden(),
        staticText("StaticText3", 31, 8, 260, 19).fontOf(helv, 10).colour(hex("#004080")),
        staticText("StaticText6", 267, 105, 188, 21, QStringLiteral("Solve the Equation")).fontOf(helv, 12).colour(faint).hidden(),
        staticText("StaticText8", 267, 364, 188, 21, QStringLiteral("Solve the Equation")).fontOf(helv, 12).colour(faint).hidden(),
        pushButton("PrintButton", 621, 271, 100, 20, QStringLiteral("Print Reports")).fontOf(sys, 12).hidden(),
        staticText("StaticText2", 273, 163, 285, 17, fractionNote).fontOf(helv, 12).multi().colour(faint).hidden(),
        staticText("StaticText9", 273, 423, 285, 17, fractionNote).fontOf(helv, 12).multi().colour(faint).hidden(),
        canvas("Canvas3", 428, 445, 149, 29).hidden(),
        canvas("Canvas4", 428, 185, 149, 29).hidden(),
    };
}

// Binds each of the handlers the class declares, the same set and in the order of their
// declarations.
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

// Attaches each built control to the member of the same name, one line per table entry in table
// order, so a control added to the table also takes a member in the class and a line here.
void Window2::attach(const BuiltControls& c)
{
    PLB_ATTACH(c, NameField2);
    PLB_ATTACH(c, ClassField2);
    PLB_ATTACH(c, Rectangle10);
    PLB_ATTACH(c, Answer2);
    PLB_ATTACH(c, Rectangle9);
    PLB_ATTACH(c, Answer1);
    PLB_ATTACH(c, P2Rectangle);
    PLB_ATTACH(c, P2Text);
    PLB_ATTACH(c, P1Rectangle);
    PLB_ATTACH(c, P1Text);
    PLB_ATTACH(c, QuitButton);
    PLB_ATTACH(c, StaticText1);
    PLB_ATTACH(c, PushButton2);
    PLB_ATTACH(c, Line1);
    PLB_ATTACH(c, StaticText4);
    PLB_ATTACH(c, StaticText15);
    PLB_ATTACH(c, StaticText16);
    PLB_ATTACH(c, StaticText5);
    PLB_ATTACH(c, Rectangle3);
    PLB_ATTACH(c, NameText1);
    PLB_ATTACH(c, StaticText7);
    PLB_ATTACH(c, Rectangle4);
    PLB_ATTACH(c, ClassText1);
    PLB_ATTACH(c, Rectangle5);
    PLB_ATTACH(c, Canvas1);
    PLB_ATTACH(c, Rectangle6);
    PLB_ATTACH(c, EquationNumber1);
    PLB_ATTACH(c, StaticText10);
    PLB_ATTACH(c, Rectangle7);
    PLB_ATTACH(c, Canvas2);
    PLB_ATTACH(c, Rectangle8);
    PLB_ATTACH(c, EquationNumber2);
    PLB_ATTACH(c, StaticText11);
    PLB_ATTACH(c, StaticText12);
    PLB_ATTACH(c, StaticText14);
    PLB_ATTACH(c, RorWStaticText1);
    PLB_ATTACH(c, RorWStaticText2);
    PLB_ATTACH(c, ContinueButton1);
    PLB_ATTACH(c, OKButton1);
    PLB_ATTACH(c, ContinueButton2);
    PLB_ATTACH(c, OKButton2);
    PLB_ATTACH(c, PushButton5);
    PLB_ATTACH(c, Rectangle11);
    PLB_ATTACH(c, ScoreText1);
    PLB_ATTACH(c, Rectangle12);
    PLB_ATTACH(c, ScoreText2);
    PLB_ATTACH(c, StaticText20);
    PLB_ATTACH(c, StaticText21);
    PLB_ATTACH(c, StartButton);
    PLB_ATTACH(c, StaticText3);
    PLB_ATTACH(c, StaticText6);
    PLB_ATTACH(c, StaticText8);
    PLB_ATTACH(c, PrintButton);
    PLB_ATTACH(c, StaticText2);
    PLB_ATTACH(c, StaticText9);
    PLB_ATTACH(c, Canvas3);
    PLB_ATTACH(c, Canvas4);
}

// Reads the practice window's menu only if a Window1 already exists; with none, the captions keep
// the table's "Solve the Equation".
void Window2::Event_Open()
{
    // Player 2 starts at name entry: PushButton5, the table's default button, is the OK beside
    // NameField2 at y 296.
    RorWStaticText2.setText(QStringLiteral("Player 2: Please key in your name and click 'OK'."));
    // A window built while inequalities are chosen names them, as a change of the kind does.
    if (Window1* w1 = plb::existing<Window1>(); w1 && w1->PopupMenu2.listIndex() == 1)
        writeKindCaptions(true);
}

// Writes the same optionrules::questionCaption text into StaticText6 and StaticText8, the hidden
// captions over the two question boxes, so both players' boxes always name the same kind.
void Window2::writeKindCaptions(bool inequalities)
{
    StaticText6.setText(optionrules::questionCaption(inequalities));
    StaticText8.setText(optionrules::questionCaption(inequalities));
}
