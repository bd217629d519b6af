#pragma once
// The program's small dialogs: the two quit confirmations, the information box and the about
// box. Each is a modal window without a close box that closes itself; a closed dialog is built
// afresh from its design at its next opening.

#include "platform/window.h"

namespace plb {
class Graphics;
}

// The maker's web address, shown and opened by the about box.
extern const char* const MakerAddress;

// "Are you sure you want to Quit?" with the reminder to print first; opened by the practice
// window's Quit button before a report has been printed. Don't Quit puts back the practice
// window's frame buttons.
class QuitDialogBox : public plb::Window {
    Q_OBJECT
public:
    plb::PushButton Quit1;
    plb::PushButton DonQuitButton;
    plb::StaticText QuitDialogText;
    plb::StaticText StaticText1;

    void Quit1_Action();
    void DonQuitButton_Action();
    void Event_Paint(plb::Graphics& g);

protected:
    plb::WindowDesign design() const override;
    std::vector<plb::ControlSpec> controlTable() const override;
    void bindEvents(plb::Bindings& b) override;
    void attach(const plb::BuiltControls& c) override;
};

// The same question, opened by every refused close of the practice window, by the Quit button
// once a report has been printed and by the two-player window's Quit. It reminds the pupil to
// print only while there are questions and no printed report.
class QuitDialogBox2 : public QuitDialogBox {
    Q_OBJECT
public:
    void DonQuitButton_Action();
    void Event_Open();

protected:
    void bindEvents(plb::Bindings& b) override;
};

class InfoBox : public plb::Window {
    Q_OBJECT
public:
    plb::StaticText StaticText1;
    plb::StaticText StaticText4;
    plb::StaticText StaticText5;
    plb::PushButton AboutOKButton;
    plb::StaticText StaticText2;

    void AboutOKButton_Action();
    void Event_Close();
    bool Event_MouseDown(int x, int y);
    void Event_Open();

    static QString informationText();

protected:
    plb::WindowDesign design() const override;
    std::vector<plb::ControlSpec> controlTable() const override;
    void bindEvents(plb::Bindings& b) override;
    void attach(const plb::BuiltControls& c) override;
};

class AboutBox : public plb::Window {
    Q_OBJECT
public:
    plb::StaticText StaticText1;
    plb::PushButton PushButton1;
    plb::Canvas Canvas1;
    plb::StaticText StaticText2;
    plb::StaticText StaticText4;

    void PushButton1_Action();
    void StaticText2_MouseUp(int x, int y);
    void StaticText2_MouseExit();
    void StaticText2_MouseEnter();
    bool StaticText2_MouseDown(int x, int y);

protected:
    plb::WindowDesign design() const override;
    std::vector<plb::ControlSpec> controlTable() const override;
    void bindEvents(plb::Bindings& b) override;
    void attach(const plb::BuiltControls& c) override;
};
