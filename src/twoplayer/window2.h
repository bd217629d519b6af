#pragma once
// The two-player window: two pupils side by side, each answering their own questions. It is
// built hidden; the practice window's "2 Players" fills in player 1 and shows it.

#include <array>

#include "platform/window.h"

namespace plb {
class Graphics;
}

class Window2 : public plb::Window {
    Q_OBJECT
public:
    Window2();

    // ---- Each player's state (player 1, then player 2) --------------------------------------
    QString Name1, Name2;
    QString Class1, Class2;
    double P1Score1 = 0, P2Score1 = 0;
    int SBoard1 = 0, SBoard2 = 0;
    std::array<int, 201> P1N{};   // the store index of each of player 1's questions, from 1
    int P1Score = 0;
    std::array<int, 201> P2N{};
    int P2Score = 0;
    int Sn1 = 0, Sn2 = 0;         // questions started for each player
    int P1Do = 0, P2Do = 0;       // 1 while the player's question is drawn with stacked fractions

    // ---- Controls, in creation order ----------------------------------------------------
    plb::TextField NameField2;
    plb::TextField ClassField2;
    plb::RectangleControl Rectangle10;
    plb::TextField Answer2;
    plb::RectangleControl Rectangle9;
    plb::TextField Answer1;
    plb::RectangleControl P2Rectangle;
    plb::StaticText P2Text;
    plb::RectangleControl P1Rectangle;
    plb::StaticText P1Text;
    plb::PushButton QuitButton;
    plb::StaticText StaticText1;
    plb::PushButton PushButton2;
    plb::LineControl Line1;
    plb::StaticText StaticText4;
    plb::StaticText StaticText15;
    plb::StaticText StaticText16;
    plb::StaticText StaticText5;
    plb::RectangleControl Rectangle3;
    plb::StaticText NameText1;
    plb::StaticText StaticText7;
    plb::RectangleControl Rectangle4;
    plb::StaticText ClassText1;
    plb::RectangleControl Rectangle5;
    plb::Canvas Canvas1;
    plb::RectangleControl Rectangle6;
    plb::StaticText EquationNumber1;
    plb::StaticText StaticText10;
    plb::RectangleControl Rectangle7;
    plb::Canvas Canvas2;
    plb::RectangleControl Rectangle8;
    plb::StaticText EquationNumber2;
    plb::StaticText StaticText11;
    plb::StaticText StaticText12;
    plb::StaticText StaticText14;
    plb::StaticText RorWStaticText1;
    plb::StaticText RorWStaticText2;
    plb::PushButton ContinueButton1;
    plb::PushButton OKButton1;
    plb::PushButton ContinueButton2;
    plb::PushButton OKButton2;
    plb::PushButton PushButton5;
    plb::RectangleControl Rectangle11;
    plb::StaticText ScoreText1;
    plb::RectangleControl Rectangle12;
    plb::StaticText ScoreText2;
    plb::StaticText StaticText20;
    plb::StaticText StaticText21;
    plb::PushButton StartButton;
    plb::StaticText StaticText3;
    plb::StaticText StaticText6;
    plb::StaticText StaticText8;
    plb::PushButton PrintButton;
    plb::StaticText StaticText2;
    plb::StaticText StaticText9;
    plb::Canvas Canvas3;
    plb::Canvas Canvas4;

    // ---- Handlers ----------------------------------------------------------------------------
    void NameField2_TextChange();
    void Answer2_LostFocus();
    void Answer2_GotFocus();
    bool Answer2_KeyDown(const QString& key);
    void Answer1_LostFocus();
    void Answer1_GotFocus();
    bool Answer1_KeyDown(const QString& key);
    void QuitButton_Action();
    void PushButton2_Action();
    void Canvas1_Paint(plb::Graphics& g);
    void Canvas2_Paint(plb::Graphics& g);
    void ContinueButton1_Action();
    void OKButton1_Action();
    void ContinueButton2_Action();
    void OKButton2_Action();
    void PushButton5_Action();
    void StartButton_Action();
    void PrintButton_MouseEnter();
    void PrintButton_MouseExit();
    void PrintButton_Action();
    void Canvas3_Paint(plb::Graphics& g);
    void Canvas4_Paint(plb::Graphics& g);
    void Event_Open();

    // Names the kind of question over both players' question boxes.
    void writeKindCaptions(bool inequalities);

    // Makes the next question of the player whose turn it is (Module1.Que).
    void GetSums();

protected:
    plb::WindowDesign design() const override;
    std::vector<plb::ControlSpec> controlTable() const override;
    void bindEvents(plb::Bindings& b) override;
    void attach(const plb::BuiltControls& c) override;
};
