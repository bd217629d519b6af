/*
 * Declares the practice window as a plb::Window whose controls are public value members and whose
 * handlers are public methods named Control_Event, with their bodies split across the answering,
 * options and question source files. Four protected overrides describe the window to the platform:
 * its design, its control table, its event bindings and attach, which receives the built controls.
 * Handlers share state through these members: Answer1_KeyDown, for instance, reads PopupMenu2's
 * list index each time a key arrives.
 */
#pragma once
// The practice window: the pupil's name and options, one question at a time, the score, the
// awards and the report. Its controls are public handles named as the controls, so that the
// menu commands and the other windows reach them by name (instance<Window1>().PopupMenu2).

#include "platform/window.h"

namespace plb {
// A forward declaration is enough because Graphics appears only by reference, in the two canvas
// paint handlers.
class Graphics;
}

// Because the class uses Q_OBJECT, Qt's meta-object compiler must process this header.
class Window1 : public plb::Window {
    Q_OBJECT
public:
    // ---- Controls, in creation order ----------------------------------------------------
    plb::Canvas Canvas2;
    // Its list index also steers answer entry: whether index 1 is chosen is passed to the key
    // filter as a flag, so reordering its items changes which characters Answer1 accepts.
    plb::PopupMenu PopupMenu2;
    plb::TextField NameField;
    plb::TextField ClassField;
    plb::RadioButton RadioButton1;
    plb::RadioButton RadioButton2;
    plb::StaticText StaticText10;
    plb::StaticText StaticText12;
    plb::StaticText StaticText11;
    plb::PushButton OKButton;
    plb::PushButton StartButton;
    plb::PushButton ContinueButton;
    plb::TextField Answer1;
    plb::TextField DateField;
    // The array is sized 7 so that code can index the six wells 1 to 6 without subtracting one.
    plb::ImageWell ImageWell1[7];   // members 1 to 6; there is no member 0
    plb::PushButton HelpButton;
    plb::StaticText ScoreText;
    plb::TimerControl Timer1;
    plb::StaticText TimerText;
    plb::StaticText RorWStaticText;
    plb::PushButton QuitButton;
    plb::PushButton InfoButton;
    plb::StaticText StaticText3;
    plb::StaticText StaticText4;
    plb::StaticText StaticText5;
    plb::RectangleControl Rectangle3;
    plb::StaticText EquationNumber;
    plb::RectangleControl Rectangle4;
    plb::Canvas Canvas1;
    plb::StaticText StaticText8;
    plb::StaticText StaticText9;
    plb::StaticText StaticText2;
    plb::StaticText StaticText6;
    plb::StaticText StaticText22;
    plb::LineControl Line4, Line5, Line6, Line7, Line8, Line9, Line10, Line11;
    plb::RectangleControl Rectangle1;
    plb::StaticText StaticText1;
    plb::StaticText StaticText7;
    plb::CheckBox CheckBox1;
    plb::CheckBox CheckBox2;
    plb::CheckBox CheckBox3;
    plb::CheckBox CheckBox4;
    plb::StaticText StaticText13;
    plb::StaticText StaticText14;
    plb::StaticText StaticText15;
    plb::StaticText StaticText17;
    plb::StaticText StaticText16;
    plb::LineControl Line1, Line2;
    plb::PushButton PrintButton;
    plb::CheckBox CheckBox5;
    plb::StaticText StaticText18;
    plb::StaticText StaticText35;
    plb::StaticText StaticText19;
    plb::LineControl Line3;
    plb::StaticText StaticText20;
    plb::RadioButton RadioButton0;
    plb::PopupMenu PopupMenu1;
    plb::PushButton PushButton1;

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
    void OKButton_Action();
    void ContinueButton_Action();
    // Returns answerrules::refusesKey's verdict, so true keeps the character out; the verdict
    // depends on the key, the decimal point from mod() and whether PopupMenu2 has item 1 chosen.
    bool Answer1_KeyDown(const QString& key);
    void HelpButton_Action();
    void Timer1_Action();
    void QuitButton_Action();
    void InfoButton_Action();
    void Canvas1_Paint(plb::Graphics& g);
    void Canvas2_Paint(plb::Graphics& g);
    void PrintButton_Action();
    void PrintButton_MouseEnter();
    void PrintButton_MouseExit();

protected:
    plb::WindowDesign design() const override;
    // Each ControlSpec carries at least a kind and isCancel and isDefault flags, which an override
    // may rewrite after taking the base table, as RevisionPage's override does for push buttons.
    std::vector<plb::ControlSpec> controlTable() const override;
    void bindEvents(plb::Bindings& b) override;
    void attach(const plb::BuiltControls& c) override;

};
