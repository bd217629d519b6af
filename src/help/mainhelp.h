#pragma once
// The program help window: five tabs that explain the program, and on the Practice tab a working
// copy of the practice window's option panel that names and describes each option as the pupil
// points at it or clicks it. It touches no other window and no session state.

#include "help/helprules.h"
#include "platform/window.h"

class MainHelp : public plb::Window {
    Q_OBJECT
public:
    plb::PushButton PushButton1;
    plb::TabPanel TabPanel1;
    plb::RadioButton RadioButton0, RadioButton1, RadioButton2;
    plb::StaticText StaticText3, StaticText11, StaticText12;      // level labels
    plb::CheckBox CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5;
    plb::StaticText StaticText13, StaticText14, StaticText15, StaticText16, StaticText18;
    plb::StaticText StaticText17;   // the type's name
    plb::StaticText StaticText4;    // the option's description
    plb::PopupMenu PopupMenu1;
    plb::PopupMenu PopupMenu2;
    plb::PushButton StartButton;

    void PushButton1_Action();
    void RadioButton0_Action();
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton1_MouseEnter();
    void RadioButton1_MouseExit();
    void RadioButton2_MouseEnter();
    void RadioButton2_MouseExit();
    void CheckBox1_Action();
    void CheckBox2_Action();
    void CheckBox3_Action();
    void CheckBox4_Action();
    void CheckBox5_Action();
    void CheckBox1_MouseEnter();
    void CheckBox2_MouseEnter();
    void CheckBox3_MouseEnter();
    void CheckBox4_MouseEnter();
    void CheckBox5_MouseEnter();
    void CheckBox1_MouseExit();
    void CheckBox2_MouseExit();
    void CheckBox3_MouseExit();
    void CheckBox4_MouseExit();
    void CheckBox5_MouseExit();

protected:
    plb::WindowDesign design() const override;
    std::vector<plb::ControlSpec> controlTable() const override;
    void bindEvents(plb::Bindings& b) override;
    void attach(const plb::BuiltControls& c) override;

private:
    helprules::HelpPanel readPanel() const;
    void writePanel(const helprules::HelpPanel& p);
    template <class Rule> void apply(Rule rule);
};
