/*
 * Declares the practice window as a plb::Window whose controls are members built from PLB_CONTROL
 * declarations, each giving the control's initial place, size and look. Its slots are handlers
 * named Control_Event after the control and event they serve. The handlers share state through
 * mod(), which holds the level, the question count N and the current question's record. They also
 * read the controls themselves as state: OKButton's visibility, PopupMenu2's index and the radio
 * and check values.
 */
#pragma once
// The practice window: the pupil's name and options, one question at a time, the score, the
// awards and the report. Its controls are public handles named as the controls. Outside its own
// files only the menu commands of App use them, reading its buttons to offer the commands and
// pressing them as the pupil would (instance<Window1>().PrintButton.press()), and the tests. The
// other windows never touch them: the dialogs give its buttons back through putBackFrameButtons()
// and offerHelpAndInfo(), the two-player window only shows it again, and its options are read
// as PracticeOptions through ctx().options() (Window1Options, set when its controls are built).

#include "core/palette.h"
#include "pages/navigation.h"
#include "platform/window.h"
#include "rules/practice/optionpanelcontrols.h"

namespace plb {
// A forward declaration is enough because the paint slots take Graphics only by reference.
class Graphics;
}

// The controls are public so that code outside the window can read and press them; each slot
// handles one event of the control it is named after.
class Window1 : public plb::Window {
    Q_OBJECT
public:
    Window1();

    // ---- Controls, in creation order ----------------------------------------------------
    PLB_CONTROL(Canvas, Canvas2, canvas(422, 373, 149, 29).hidden());
    // Index 1 means inequalities and index 0 means equations; the handlers test listIndex() == 1
    // to choose the key rule, the marking, the captions and the report heading.
    PLB_CONTROL(PopupMenu, PopupMenu2, popupMenu(45, 80, 145, 20, {QStringLiteral("Equations"), QStringLiteral("Inequalities")}).fontOf(System, 12));
    // Each change runs NameField_TextChange, which decides whether Start and "2 Players" can be
    // pressed.
    PLB_CONTROL(TextField, NameField, textField(228, 163, 380, 22).fontOf(System, 12).colour(Qt::black).fill(Qt::white).limit(40));
    PLB_CONTROL(TextField, ClassField, textField(420, 213, 120, 22).fontOf(System, 12).colour(Qt::black).fill(Qt::white).limit(12));
    PLB_CONTROL(RadioButton, RadioButton1, radioButton(52, 161, 18, 18));
    PLB_CONTROL(RadioButton, RadioButton2, radioButton(52, 187, 18, 18));
    PLB_CONTROL(StaticText, StaticText10, staticText(61, 104, 115, 28, QStringLiteral("Select Type:")).fontOf(Helvetica, 14).colour(palette::Blue));
    PLB_CONTROL(StaticText, StaticText12, staticText(76, 185, 86, 19, QStringLiteral("Challenging")).fontOf(Helvetica, 12).colour(palette::DesignLevelGrey));
    PLB_CONTROL(StaticText, StaticText11, staticText(77, 161, 73, 19, QStringLiteral("Average")).fontOf(Helvetica, 12).colour(palette::DesignLevelGrey));
    // Hidden until a question is shown; Timer1_Action stops moving the clock once OKButton_Action
    // hides this button.
    PLB_CONTROL(PushButton, OKButton, pushButton(599, 375, 75, 20, QStringLiteral("OK")).fontOf(System, 12).hidden().defaultButton());
    // Starts disabled until a level and an allowed name are present; after the first question it
    // is only hidden, because ContinueButton_Action presses it.
    PLB_CONTROL(PushButton, StartButton, pushButton(586, 214, 98, 20, QStringLiteral("Practise Now")).fontOf(System, 12).disabled().defaultButton());
    // Shown after marking unless Module1's flag2 is 1.
    PLB_CONTROL(PushButton, ContinueButton, pushButton(599, 377, 75, 20, QStringLiteral("Continue")).fontOf(System, 12).hidden());
    // Every character is filtered by Answer1_KeyDown; the field is enabled from the moment a
    // question is shown until it is marked.
    PLB_CONTROL(TextField, Answer1, textField(321, 377, 88, 22).fontOf(Helvetica, 16, true).colour(Qt::black).fill(palette::BoxGrey).disabled().limit(8));
    // Filled with today's date in the short locale format when the window opens; the limit of 11
    // bounds what the pupil can type over it.
    PLB_CONTROL(TextField, DateField, textField(261, 213, 85, 22).fontOf(System, 12).colour(Qt::black).fill(Qt::white).limit(11));
    // Seven members so that award wells are addressed by the numbers 1 to 6; OKButton_Action
    // ignores any well number outside that range.
    PLB_CONTROL_ARRAY(ImageWell, ImageWell1, 7,   // members 1 to 6; there is no member 0
        imageWell(1, 208, 485, 32, 32, QStringLiteral("colour1")),
        imageWell(2, 266, 485, 32, 32, QStringLiteral("colour2")),
        imageWell(3, 323, 485, 32, 32, QStringLiteral("colour3")),
        imageWell(4, 379, 485, 32, 32, QStringLiteral("colour4")),
        imageWell(5, 435, 485, 32, 32, QStringLiteral("colour5")),
        imageWell(6, 492, 485, 32, 32, QStringLiteral("colour6")));
    // Starts with no caption; lockOptionPanel sets it to "Help Me".
    PLB_CONTROL(PushButton, HelpButton, pushButton(601, 488, 76, 20, QString()).fontOf(System, 12));
    // Shows SBoard, coloured good when score1 is at least 50: a score1 of 50 is good, 49 is poor.
    PLB_CONTROL(StaticText, ScoreText, staticText(612, 107, 50, 24).fontOf(System, 20).right().multi());
    // Each firing recomputes the elapsed time from the clock's ticks, taken as 60 per second, so a
    // late or skipped firing cannot make the display drift.
    PLB_CONTROL(TimerControl, Timer1, timer(1000));
    // Shown as minutes, " : " and two-digit seconds: with s1 = 75, Timer1_Action writes "1 : 15".
    // It is reset to "0 : 00" for each question.
    PLB_CONTROL(StaticText, TimerText, staticText(607, 304, 60, 16).fontOf(System, 16).centred().multi());
    // A single message line shared by the answer prompt, refusals, right/wrong feedback, the limit
    // message and the print hints, so each writer overwrites the last.
    PLB_CONTROL(StaticText, RorWStaticText, staticText(59, 423, 625, 27).fontOf(Helvetica, 14, true).centred().multi());
    // Hidden until an answer is marked.
    PLB_CONTROL(PushButton, QuitButton, pushButton(599, 36, 76, 20, QStringLiteral("Quit")).fontOf(System, 12).hidden());
    PLB_CONTROL(PushButton, InfoButton, pushButton(48, 36, 76, 20, QStringLiteral("Info")).fontOf(System, 12));
    PLB_CONTROL(StaticText, StaticText3, staticText(170, 212, 86, 22, QStringLiteral("Date:")).fontOf(Helvetica, 14).right().colour(palette::Blue));
    PLB_CONTROL(StaticText, StaticText4, staticText(228, 133, 350, 22, QStringLiteral("Please type in your name:")).fontOf(Geneva, 14).colour(Qt::white));
    // This label and the question prompts below start hidden; lockOptionPanel shows them once
    // practising begins.
    PLB_CONTROL(StaticText, StaticText5, staticText(75, 302, 144, 22, QStringLiteral("Question Number:")).fontOf(Helvetica, 14).right().colour(palette::Blue).hidden());
    PLB_CONTROL(RectangleControl, Rectangle3, rectangle(224, 297, 43, 31).fill(palette::BoxGrey).border(1, Qt::black));
    PLB_CONTROL(StaticText, EquationNumber, staticText(228, 303, 35, 22).fontOf(Helvetica, 16, true).in(QStringLiteral("Rectangle3")));
    PLB_CONTROL(RectangleControl, Rectangle4, rectangle(278, 297, 286, 31).fill(palette::BoxGrey).border(1, Qt::black));
    PLB_CONTROL(Canvas, Canvas1, canvas(284, 298, 278, 28).in(QStringLiteral("Rectangle4")));
    PLB_CONTROL(StaticText, StaticText8, staticText(579, 81, 115, 18, QStringLiteral("Scoreboard")).fontOf(Helvetica, 14).centred().colour(palette::PracticeGold));
    PLB_CONTROL(StaticText, StaticText9, staticText(593, 278, 86, 18, QStringLiteral("Timer")).fontOf(Helvetica, 14).centred().colour(palette::Blue));
    PLB_CONTROL(StaticText, StaticText2, staticText(108, 487, 86, 26, QStringLiteral("Awards:")).fontOf(Helvetica, 14).right().colour(palette::PracticeGold));
    // PopupMenu2_Change replaces this caption with answerCaption() for the chosen kind.
    PLB_CONTROL(StaticText, StaticText6, staticText(174, 375, 133, 25, QStringLiteral("Your answer:  x =")).fontOf(Helvetica, 14).right().colour(palette::Blue).hidden());
    PLB_CONTROL(StaticText, StaticText22, staticText(279, 278, 169, 22, QStringLiteral("Solve the equation")).fontOf(Helvetica, 14).multi().colour(palette::PracticePrompt).hidden());
    PLB_CONTROL(LineControl, Line4, line(278, 296, 563, 296, Qt::black));
    PLB_CONTROL(LineControl, Line5, line(277, 296, 277, 327, Qt::black));
    PLB_CONTROL(LineControl, Line6, line(278, 329, 563, 329, Qt::white));
    PLB_CONTROL(LineControl, Line7, line(564, 296, 564, 327, Qt::white));
    PLB_CONTROL(LineControl, Line8, line(223, 296, 223, 327, Qt::black));
    PLB_CONTROL(LineControl, Line9, line(223, 296, 266, 296, Qt::black));
    PLB_CONTROL(LineControl, Line10, line(223, 328, 266, 328, Qt::white));
    PLB_CONTROL(LineControl, Line11, line(268, 296, 268, 327, Qt::white));
    // Together with StaticText1, this forms the "Click a Button Below" hint shown while the
    // pointer is over Start or "2 Players".
    PLB_CONTROL(RectangleControl, Rectangle1, rectangle(32, 59, 53, 48).fill(Qt::white).border(3, palette::PracticeClickBox).hidden());
    PLB_CONTROL(StaticText, StaticText1, staticText(32, 66, 53, 48, QStringLiteral("Click a\rButton\rBelow")).fontOf(Helvetica, 12, true).centred().multi().colour(palette::PracticeClickBox).hidden());
    // Shown only when the chosen level is 3.
    PLB_CONTROL(StaticText, StaticText7, staticText(280, 336, 285, 17, QStringLiteral("[Please convert answers in fractions to decimals.]")).fontOf(Helvetica, 12).multi().colour(palette::PracticeDecimalNote).hidden());
    // The five type boxes start disabled; their state is changed through the option rules via
    // optionPanel(), and lockOptionPanel disables them all.
    PLB_CONTROL(CheckBox, CheckBox1, checkBox(73, 203, 18, 18).disabled());
    PLB_CONTROL(CheckBox, CheckBox2, checkBox(95, 203, 18, 18).disabled());
    PLB_CONTROL(CheckBox, CheckBox3, checkBox(117, 203, 18, 18).disabled());
    PLB_CONTROL(CheckBox, CheckBox4, checkBox(139, 203, 18, 18).disabled());
    // The number labels 1 to 5 under the boxes are StaticText13, 14, 15, 16 and 18 in that order;
    // lockOptionPanel greys those outside the type in force.
    PLB_CONTROL(StaticText, StaticText13, staticText(78, 218, 15, 15, QStringLiteral("1")).fontOf(System, 12).colour(palette::DesignNumberGrey));
    PLB_CONTROL(StaticText, StaticText14, staticText(100, 218, 15, 15, QStringLiteral("2")).fontOf(System, 12).colour(palette::DesignNumberGrey));
    PLB_CONTROL(StaticText, StaticText15, staticText(122, 218, 15, 15, QStringLiteral("3")).fontOf(System, 12).colour(palette::DesignNumberGrey));
    // Holds the type name written by the option rules; it has no caption when built.
    PLB_CONTROL(StaticText, StaticText17, staticText(52, 244, 130, 22).fontOf(Helvetica, 10).centred().multi().colour(palette::TypeName));
    PLB_CONTROL(StaticText, StaticText16, staticText(144, 218, 15, 15, QStringLiteral("4")).fontOf(System, 12).colour(palette::DesignNumberGrey));
    PLB_CONTROL(LineControl, Line1, line(48, 155, 183, 155, Qt::black));
    PLB_CONTROL(LineControl, Line2, line(48, 129, 183, 129, Qt::black));
    // Shown after marking; while it is disabled, hovering over it points the pupil to the File
    // menu instead.
    PLB_CONTROL(PushButton, PrintButton, pushButton(574, 214, 100, 20, QStringLiteral("Print  Report")).fontOf(System, 12).hidden());
    PLB_CONTROL(CheckBox, CheckBox5, checkBox(161, 203, 18, 18).disabled());
    PLB_CONTROL(StaticText, StaticText18, staticText(166, 218, 15, 15, QStringLiteral("5")).fontOf(System, 12).colour(palette::DesignNumberGrey));
    PLB_CONTROL(StaticText, StaticText35, staticText(362, 212, 53, 22, QStringLiteral("Class:")).fontOf(Helvetica, 14).right().colour(palette::Blue));
    PLB_CONTROL(StaticText, StaticText19, staticText(431, 238, 98, 17, QStringLiteral("(Optional)")).fontOf(Helvetica, 12).centred().colour(palette::Blue));
    PLB_CONTROL(LineControl, Line3, line(48, 180, 183, 180, Qt::black));
    PLB_CONTROL(StaticText, StaticText20, staticText(77, 134, 73, 19, QStringLiteral("Easy")).fontOf(Helvetica, 12).colour(palette::DesignLevelGrey));
    // Level 1, declared after RadioButton1 and RadioButton2, which are levels 2 and 3.
    PLB_CONTROL(RadioButton, RadioButton0, radioButton(52, 135, 18, 18));
    // Index 1 means "Without Fractions", both for the tutorial options and for the two-player
    // hand-over.
    PLB_CONTROL(PopupMenu, PopupMenu1, popupMenu(48, 245, 140, 20, {QStringLiteral("With Simple Fractions"), QStringLiteral("Without Fractions")}).fontOf(System, 10).hidden());
    // Enabled under the same conditions as StartButton.
    PLB_CONTROL(PushButton, PushButton1, pushButton(48, 274, 89, 20, QStringLiteral("2 Players")).fontOf(System, 12).disabled());

    // The option panel's controls, for its rules.
    OptionPanelControls optionPanel() const;
    // What the tutorial is shown under: Module1.N and the options chosen in this window.
    TutorialOptions tutorialOptions() const;
    // After a quit the pupil took back: Print, Quit and (while more questions may come) Continue
    // show again.
    void putBackFrameButtons();
    // The information box takes the Help and Info buttons while it is up.
    void offerHelpAndInfo(bool offered);

public slots:
    // ---- The window's own events ----------------------------------------------------------
    void Event_Open();
    bool Event_CancelClose(bool appQuitting);
    void Event_Activate();
    void Event_Deactivate();

    // ---- Option panel: level, name, date, kind of question, types, two players -------------
    void PopupMenu2_Change();
    void NameField_TextChange();
    void DateField_Open();
    void RadioButton0_Action();
    void RadioButton0_MouseEnter();
    void RadioButton0_MouseExit();
    void RadioButton1_Action();
    void RadioButton1_MouseEnter();
    void RadioButton1_MouseExit();
    void RadioButton2_Action();
    void RadioButton2_MouseEnter();
    void RadioButton2_MouseExit();
    void StartButton_MouseEnter();
    void StartButton_MouseExit();
    void PushButton1_Action();
    void PushButton1_MouseEnter();
    void PushButton1_MouseExit();
    void CheckBox1_Action();
    void CheckBox1_MouseEnter();
    void CheckBox1_MouseExit();
    void CheckBox2_Action();
    void CheckBox2_MouseEnter();
    void CheckBox2_MouseExit();
    void CheckBox3_Action();
    void CheckBox3_MouseEnter();
    void CheckBox3_MouseExit();
    void CheckBox4_Action();
    void CheckBox4_MouseEnter();
    void CheckBox4_MouseExit();
    void CheckBox5_Action();
    void CheckBox5_MouseEnter();
    void CheckBox5_MouseExit();

    // ---- Question flow -----------------------------------------------------------------------
    void StartButton_Action();

    // ---- Answering, clock, drawing, report, frame buttons -----------------------------------
    void OKButton_MouseMove(int x, int y);
    // Empty answers and answers missing a sign are refused without closing the question; any other
    // answer closes it, scores it and shows feedback.
    void OKButton_Action();
    void ContinueButton_Action();
    // Returns the result of refusesKey for the key, the decimal-point setting and the kind of
    // question.
    bool Answer1_KeyDown(const QString& key);
    void HelpButton_Action();
    void Timer1_Action();
    void QuitButton_Action();
    void InfoButton_Action();
    // Draws the current question and, when RFresh is 1, asks for one update of the whole window,
    // then clears the flag.
    void Canvas1_Paint(plb::Graphics& g);
    void Canvas2_Paint(plb::Graphics& g);
    void PrintButton_Action();
    void PrintButton_MouseEnter();
    void PrintButton_MouseExit();

protected:
    plb::WindowDesign design() const override;
    void controlsBuilt(const plb::BuiltControls& c) override;
};
