#pragma once
// The program's small dialogs: the two quit confirmations, the information box and the about
// box. Each is a modal window without a close box that closes itself; a closed dialog is built
// afresh from its design at its next opening.

#include <functional>

#include "core/palette.h"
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
    QuitDialogBox();

    PLB_CONTROL(PushButton, Quit1, pushButton(200, 54, 78, 20, QStringLiteral("Quit")).fontOf(System, 12));
    PLB_CONTROL(PushButton, DonQuitButton, pushButton(41, 54, 88, 20, QStringLiteral("Don't Quit")).fontOf(System, 12).cancelButton());
    PLB_CONTROL(StaticText, QuitDialogText, staticText(46, 5, 209, 37, QStringLiteral("Are you sure you want to Quit?\r")).fontOf(System, 12));
    PLB_CONTROL(StaticText, StaticText1, staticText(46, 32, 255, 24, QStringLiteral("Don't quit if you want your results printed.\r")).fontOf(System, 10).multi());

public slots:
    void Quit1_Action();
    void DonQuitButton_Action();
    void Event_Paint(plb::Graphics& g);

public:
    // How Quit ends the run: the application's quitting, put here while the application exists.
    static std::function<void(int)>& quitHandler();

protected:
    plb::WindowDesign design() const override;
};

// The same question, opened by every refused close of the practice window, by the Quit button
// once a report has been printed and by the two-player window's Quit. It reminds the pupil to
// print only while there are questions and no printed report.
class QuitDialogBox2 : public QuitDialogBox {
    Q_OBJECT
public slots:
    void DonQuitButton_Action();
    void Event_Open();
};

class InfoBox : public plb::Window {
    Q_OBJECT
public:
    InfoBox();

    PLB_CONTROL(StaticText, StaticText1, staticText(35, 37, 583, 405, informationText()).fontOf(Helvetica, 12).multi());
    PLB_CONTROL(StaticText, StaticText4, staticText(109, 184, 444, 26, QStringLiteral("[Click the Check Boxes to select the types of sums to include or exclude for your practice.]")).fontOf(Helvetica, 10).multi().colour(palette::Blue));
    PLB_CONTROL(StaticText, StaticText5, staticText(38, 233, 571, 25, QStringLiteral("[You may click the Radio Buttons or Check Boxes to select the types of sums to include or exclude for your tutorial.]")).fontOf(Helvetica, 10).multi().colour(palette::Blue));
    PLB_CONTROL(PushButton, AboutOKButton, pushButton(558, 448, 60, 20, QStringLiteral("OK")).fontOf(System, 12).defaultButton().cancelButton());
    PLB_CONTROL(StaticText, StaticText2, staticText(222, 7, 190, 26, QStringLiteral("Pellumbrastine")).fontOf(System, 16).centred().multi().colour(palette::Blue));

public slots:
    void AboutOKButton_Action();
    void Event_Close();
    bool Event_MouseDown(int x, int y);
    void Event_Open();

public:
    static QString informationText();

protected:
    plb::WindowDesign design() const override;
    void controlsBuilt(const plb::BuiltControls& c) override;
};

class AboutBox : public plb::Window {
    Q_OBJECT
public:
    AboutBox();

    PLB_CONTROL(StaticText, StaticText1, staticText(93, 75, 201, 30, QStringLiteral("Pellumbrastine")).fontOf(Helvetica, 16, true).centred().colour(palette::Blue));
    PLB_CONTROL(PushButton, PushButton1, pushButton(299, 298, 69, 20, QStringLiteral("Close")).fontOf(System, 12).defaultButton().cancelButton());
    PLB_CONTROL(Canvas, Canvas1, canvas(167, 24, 48, 48).withPicture(QStringLiteral("Plbicon")));
    PLB_CONTROL(StaticText, StaticText2, staticText(125, 246, 143, 17, QString::fromLatin1(MakerAddress)).fontOf(System, 10).centred().underline().colour(palette::AboutAddress));
    PLB_CONTROL(StaticText, StaticText4, staticText(121, 100, 143, 23, QStringLiteral("Version 3.1")).fontOf(Helvetica, 11).centred().colour(palette::AboutVersion));

public slots:
    void PushButton1_Action();
    void StaticText2_MouseUp(int x, int y);
    void StaticText2_MouseExit();
    void StaticText2_MouseEnter();
    bool StaticText2_MouseDown(int x, int y);

protected:
    plb::WindowDesign design() const override;
};
