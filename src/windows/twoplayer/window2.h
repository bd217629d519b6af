/*
 * Declares the two-player window: one set of state per player, plus two rows of controls, player
 * 1's above the dividing line and player 2's below it. The slots share their work between the
 * players. Player 2's name goes in through NameField2 and PushButton5, and Start presses
 * ContinueButton1. Each Continue sets the module's Que to its player before GetSums writes a new
 * question into the shared store and records its index in P1N or P2N at that player's count. Each
 * OK marks the answer to the question recorded last for that player and updates that player's
 * right count, points and percentage. The state is public because free helper functions bind
 * references to it.
 */
#pragma once
// The two-player window: two pupils side by side, each answering their own questions. It is
// built hidden; the practice window's "2 Players" fills in player 1 and shows it.

#include <array>

#include "core/palette.h"
#include "platform/window.h"

namespace plb {
// Only named here, for the paint slots, which take a Graphics by reference.
class Graphics;
}

// What the practice window hands over when the pupils change to two players: the level and
// types in words, and player 1's name and class.
struct TwoPlayerHandover {
    // Already in words; takeOver puts "Type of Sums: " before it.
    QString typeOfSums;
    // Shown in NameText1; copied into Name1 only when player 2's name is accepted.
    QString name;
    // Shown in ClassText1; copied into Class1 at the same moment as the name.
    QString className;
};

// Event_Open leaves it hidden with player 2's prompt set; takeOver is what shows it.
class Window2 : public plb::Window {
    Q_OBJECT
public:
    // Defaulted: every field starts from its initialiser and each control from its design line
    // below.
    Window2();

    // ---- Each player's state (player 1, then player 2) --------------------------------------
    QString Name1, Name2;
    // Filled, like the names, only when PushButton5 accepts player 2; the report reads them from
    // here.
    QString Class1, Class2;
    // Percentage of right answers out of questions started, recomputed at each mark; the score box
    // turns ScoreGood at 50 or more, and the score sentences after printing are chosen from it.
    double P1Score1 = 0, P2Score1 = 0;
    // Points shown in the score box: ten per right answer, so 3 right gives 30.
    int SBoard1 = 0, SBoard2 = 0;
    std::array<int, 201> P1N{};   // the store index of each of player 1's questions, from 1
    // Player 1's right answers; points and percentage are both derived from it.
    int P1Score = 0;
    // Same layout as P1N for player 2; entry 0 is never written because the count is raised before
    // GetSums stores into it.
    std::array<int, 201> P2N{};
    // Player 2's right answers.
    int P2Score = 0;
    int Sn1 = 0, Sn2 = 0;         // questions started for each player
    int P1Do = 0, P2Do = 0;       // 1 while the player's question is drawn with stacked fractions

    // ---- Controls, in creation order ----------------------------------------------------
    PLB_CONTROL(TextField, NameField2, textField(220, 295, 380, 24).fontOf(Helvetica, 12).colour(Qt::black).fill(palette::TwoPlayerPanel).limit(30));
    // Optional, as StaticText16 says, and capped at 12 characters; it is read into Class2 but
    // never checked.
    PLB_CONTROL(TextField, ClassField2, textField(220, 326, 120, 22).fontOf(Helvetica, 12).colour(Qt::black).fill(palette::TwoPlayerPanel).limit(12));
    // Frame for Answer2, which is placed in it by name.
    PLB_CONTROL(RectangleControl, Rectangle10, rectangle(315, 442, 104, 34).fill(palette::TwoPlayerBox).border(1, Qt::black));
    // Starts disabled; each of player 2's Continues enables it and the mark disables it again. At
    // most eight characters.
    PLB_CONTROL(TextField, Answer2, textField(318, 446, 98, 26).fontOf(Helvetica, 15, true).colour(Qt::black).fill(palette::TwoPlayerBox).limit(8).disabled().in(QStringLiteral("Rectangle10")));
    PLB_CONTROL(RectangleControl, Rectangle9, rectangle(315, 182, 104, 34).fill(palette::TwoPlayerBox).border(1, Qt::black));
    PLB_CONTROL(TextField, Answer1, textField(318, 186, 98, 26).fontOf(Helvetica, 15, true).colour(Qt::black).fill(palette::TwoPlayerBox).limit(8).disabled().in(QStringLiteral("Rectangle9")));
    // Player 2's tag frame; light() swaps its fill and P2Text's colour between the lit and unlit
    // palette entries.
    PLB_CONTROL(RectangleControl, P2Rectangle, rectangle(30, 294, 76, 26).fill(palette::Player2Fill).border(1, Qt::black));
    PLB_CONTROL(StaticText, P2Text, staticText(30, 298, 76, 20, QStringLiteral("Player 2")).fontOf(Helvetica, 15, true).centred().colour(palette::Player2Name).in(QStringLiteral("P2Rectangle")));
    PLB_CONTROL(RectangleControl, P1Rectangle, rectangle(30, 34, 76, 26).fill(palette::Player1Fill).border(1, Qt::black));
    PLB_CONTROL(StaticText, P1Text, staticText(30, 38, 76, 20, QStringLiteral("Player 1")).fontOf(Helvetica, 15, true).centred().colour(palette::Player1Name).in(QStringLiteral("P1Rectangle")));
    // Hidden while either player has an unmarked question; shown again when a mark leaves neither
    // answering.
    PLB_CONTROL(PushButton, QuitButton, pushButton(633, 514, 76, 20, QStringLiteral("Quit")).fontOf(System, 12));
    PLB_CONTROL(StaticText, StaticText1, staticText(265, 3, 201, 30, QStringLiteral("Pellumbrastine")).fontOf(Helvetica, 16, true).centred().colour(palette::TwoPlayerTitle));
    // Returns to the practice window; hidden for good once player 2's name is accepted.
    PLB_CONTROL(PushButton, PushButton2, pushButton(13, 248, 120, 20, QStringLiteral("Back To 1 Player")).fontOf(System, 12));
    // Three-pixel rule at y 281 that divides player 1's half, above, from player 2's half, below.
    PLB_CONTROL(LineControl, Line1, line(0, 281, 733, 281).border(3, palette::TwoPlayerFaint));
    PLB_CONTROL(StaticText, StaticText4, staticText(148, 37, 66, 23, QStringLiteral("Name:")).fontOf(Helvetica, 14).right().colour(palette::TwoPlayerCaption));
    PLB_CONTROL(StaticText, StaticText15, staticText(138, 68, 75, 21, QStringLiteral("Class:")).fontOf(Helvetica, 14).right().colour(palette::TwoPlayerCaption));
    PLB_CONTROL(StaticText, StaticText16, staticText(347, 328, 111, 21, QStringLiteral("(Optional)")).fontOf(Helvetica, 12).colour(palette::TwoPlayerFaint));
    PLB_CONTROL(StaticText, StaticText5, staticText(148, 296, 66, 23, QStringLiteral("Name:")).fontOf(Helvetica, 14).right().colour(palette::TwoPlayerCaption));
    PLB_CONTROL(RectangleControl, Rectangle3, rectangle(220, 35, 380, 24).fill(palette::TwoPlayerPanel).border(1, Qt::black));
    // Player 1's name as handed over. PushButton5 reads Name1 back from this control, so its text,
    // not the handover, is what counts.
    PLB_CONTROL(StaticText, NameText1, staticText(225, 38, 375, 21, QStringLiteral("Name:")).fontOf(Helvetica, 12).in(QStringLiteral("Rectangle3")));
    PLB_CONTROL(StaticText, StaticText7, staticText(138, 327, 75, 21, QStringLiteral("Class:")).fontOf(Helvetica, 14).right().colour(palette::TwoPlayerCaption));
    PLB_CONTROL(RectangleControl, Rectangle4, rectangle(220, 67, 120, 22).fill(palette::TwoPlayerPanel).border(1, Qt::black));
    PLB_CONTROL(StaticText, ClassText1, staticText(223, 68, 115, 21, QStringLiteral("Class:")).fontOf(Helvetica, 12).in(QStringLiteral("Rectangle4")));
    PLB_CONTROL(RectangleControl, Rectangle5, rectangle(265, 123, 287, 32).fill(palette::TwoPlayerBox).border(1, Qt::black));
    // Player 1's question box, painted from the question at P1N[Sn1]; GetSums clears its backdrop
    // for each question.
    PLB_CONTROL(Canvas, Canvas1, canvas(272, 125, 278, 28).in(QStringLiteral("Rectangle5")));
    PLB_CONTROL(RectangleControl, Rectangle6, rectangle(220, 123, 40, 32).fill(palette::TwoPlayerBox).border(1, Qt::black));
    // Shows Sn1, player 1's own question count, not the store index.
    PLB_CONTROL(StaticText, EquationNumber1, staticText(225, 131, 32, 20).fontOf(Helvetica, 16, true).in(QStringLiteral("Rectangle6")));
    // Hidden at design; the player's first Continue shows it.
    PLB_CONTROL(StaticText, StaticText10, staticText(58, 129, 155, 20, QStringLiteral("Question Number:")).fontOf(Helvetica, 14).right().colour(palette::TwoPlayerQuestionNumber).hidden());
    PLB_CONTROL(RectangleControl, Rectangle7, rectangle(265, 382, 287, 32).fill(palette::TwoPlayerBox).border(1, Qt::black));
    PLB_CONTROL(Canvas, Canvas2, canvas(272, 384, 278, 28).in(QStringLiteral("Rectangle7")));
    PLB_CONTROL(RectangleControl, Rectangle8, rectangle(220, 382, 40, 32).fill(palette::TwoPlayerBox).border(1, Qt::black));
    PLB_CONTROL(StaticText, EquationNumber2, staticText(225, 390, 32, 20).fontOf(Helvetica, 16, true).in(QStringLiteral("Rectangle8")));
    PLB_CONTROL(StaticText, StaticText11, staticText(57, 388, 155, 20, QStringLiteral("Question Number:")).fontOf(Helvetica, 14).right().colour(palette::TwoPlayerQuestionNumber).hidden());
    // GetSums drops the trailing "=" when inequalities are chosen, because the sign is then typed
    // with the answer.
    PLB_CONTROL(StaticText, StaticText12, staticText(159, 187, 148, 23, QStringLiteral("Player 1 answer: x =")).fontOf(Helvetica, 14, true).right().colour(palette::TwoPlayerPanel).hidden());
    PLB_CONTROL(StaticText, StaticText14, staticText(152, 447, 155, 23, QStringLiteral("Player 2 answer: x =")).fontOf(Helvetica, 14, true).right().colour(palette::TwoPlayerPanel).hidden());
    // Player 1's message line: prompts, refusals, feedback and, after printing, the score
    // sentence.
    PLB_CONTROL(StaticText, RorWStaticText1, staticText(52, 227, 631, 23).fontOf(Helvetica, 14, true).centred().multi().colour(palette::TwoPlayerVerdict));
    PLB_CONTROL(StaticText, RorWStaticText2, staticText(52, 487, 631, 23).fontOf(Helvetica, 14, true).centred().multi().colour(palette::TwoPlayerVerdict));
    // Shares its place with OKButton1: the Continue shows after a mark, the OK while a question
    // waits.
    PLB_CONTROL(PushButton, ContinueButton1, pushButton(634, 187, 76, 20, QStringLiteral("Continue")).fontOf(System, 12).hidden());
    PLB_CONTROL(PushButton, OKButton1, pushButton(633, 187, 76, 20, QStringLiteral("OK")).fontOf(System, 12).hidden());
    PLB_CONTROL(PushButton, ContinueButton2, pushButton(634, 446, 76, 20, QStringLiteral("Continue")).fontOf(System, 12).hidden());
    PLB_CONTROL(PushButton, OKButton2, pushButton(633, 446, 76, 20, QStringLiteral("OK")).fontOf(System, 12).hidden());
    // Default button for player 2's name; once it accepts the name it hides, and StartButton
    // appears.
    PLB_CONTROL(PushButton, PushButton5, pushButton(633, 296, 76, 20, QStringLiteral("OK")).fontOf(System, 12).defaultButton());
    PLB_CONTROL(RectangleControl, Rectangle11, rectangle(635, 98, 66, 29).fill(Qt::white).border(2, Qt::black));
    // Player 1's points, coloured by the percentage.
    PLB_CONTROL(StaticText, ScoreText1, staticText(642, 101, 51, 21).fontOf(System, 20, true).right().multi().in(QStringLiteral("Rectangle11")));
    PLB_CONTROL(RectangleControl, Rectangle12, rectangle(635, 357, 66, 29).fill(Qt::white).border(2, Qt::black));
    PLB_CONTROL(StaticText, ScoreText2, staticText(642, 360, 51, 21).fontOf(System, 20, true).right().multi().in(QStringLiteral("Rectangle12")));
    PLB_CONTROL(StaticText, StaticText20, staticText(610, 76, 118, 21, QStringLiteral("Scoreboard 1")).fontOf(Helvetica, 14).centred().colour(palette::TwoPlayerScoreboard));
    PLB_CONTROL(StaticText, StaticText21, staticText(610, 335, 118, 21, QStringLiteral("Scoreboard 2")).fontOf(Helvetica, 14).centred().colour(palette::TwoPlayerScoreboard));
    // Shown only after PushButton5 accepts; whether it is enabled follows NameField2's rule.
    PLB_CONTROL(PushButton, StartButton, pushButton(633, 246, 76, 20, QStringLiteral("Start")).fontOf(System, 12).hidden());
    // "Type of Sums: " followed by the practice window's description, set by takeOver.
    PLB_CONTROL(StaticText, StaticText3, staticText(31, 8, 260, 19).fontOf(Helvetica, 10).colour(palette::TwoPlayerMessage));
    // Heading over player 1's question; writeKindCaptions rewrites it, together with StaticText8,
    // for the chosen kind.
    PLB_CONTROL(StaticText, StaticText6, staticText(267, 105, 188, 21, QStringLiteral("Solve the Equation")).fontOf(Helvetica, 12).colour(palette::TwoPlayerFaint).hidden());
    PLB_CONTROL(StaticText, StaticText8, staticText(267, 364, 188, 21, QStringLiteral("Solve the Equation")).fontOf(Helvetica, 12).colour(palette::TwoPlayerFaint).hidden());
    // Shown when a mark leaves neither player answering and hidden by the next Continue; while it
    // is disabled, hovering over it points to the File menu.
    PLB_CONTROL(PushButton, PrintButton, pushButton(621, 271, 100, 20, QStringLiteral("Print Reports")).fontOf(System, 12).hidden());
    // Player 1's fraction hint, shown with each question only when Level is 3.
    PLB_CONTROL(StaticText, StaticText2, staticText(273, 163, 285, 17, QStringLiteral("[Please convert answers in fractions to decimals.]")).fontOf(Helvetica, 12).multi().colour(palette::TwoPlayerFaint).hidden());
    PLB_CONTROL(StaticText, StaticText9, staticText(273, 423, 285, 17, QStringLiteral("[Please convert answers in fractions to decimals.]")).fontOf(Helvetica, 12).multi().colour(palette::TwoPlayerFaint).hidden());
    // Sign-key hint beside Answer2 (Canvas4 is the one beside Answer1); GetSums shows both when
    // inequalities are chosen.
    PLB_CONTROL(Canvas, Canvas3, canvas(428, 445, 149, 29).hidden());
    PLB_CONTROL(Canvas, Canvas4, canvas(428, 185, 149, 29).hidden());

public slots:
    // ---- Handlers ----------------------------------------------------------------------------
    void NameField2_TextChange();
    // Both focus slots relight a tag only while this window is active.
    void Answer2_LostFocus();
    void Answer2_GotFocus();
    // Returns keyRefused for the key: whether answerrules refuses it, given the decimal point and
    // the chosen kind.
    bool Answer2_KeyDown(const QString& key);
    void Answer1_LostFocus();
    void Answer1_GotFocus();
    bool Answer1_KeyDown(const QString& key);
    // Beeps and opens QuitDialogBox2, whatever state the game is in.
    void QuitButton_Action();
    void PushButton2_Action();
    void Canvas1_Paint(plb::Graphics& g);
    void Canvas2_Paint(plb::Graphics& g);
    void ContinueButton1_Action();
    void OKButton1_Action();
    void ContinueButton2_Action();
    void OKButton2_Action();
    // Accepts player 2 after two checks: a name is given, and it differs from player 1's.
    void PushButton5_Action();
    // Sets the question limit, then starts player 1 and, through player 1, player 2.
    void StartButton_Action();
    // Both hover slots act only while PrintButton is disabled.
    void PrintButton_MouseEnter();
    void PrintButton_MouseExit();
    // Prints both players' report, then shows each player's score sentence.
    void PrintButton_Action();
    void Canvas3_Paint(plb::Graphics& g);
    void Canvas4_Paint(plb::Graphics& g);
    // Sets player 2's prompt and, under inequalities, the kind captions.
    void Event_Open();

public:
    // Takes over from the practice window: fills in player 1 and shows the window.
    void takeOver(const TwoPlayerHandover& from);

    // Names the kind of question over both players' question boxes.
    void writeKindCaptions(bool inequalities);

    // Makes the next question of the player whose turn it is (Module1.Que).
    void GetSums();

protected:
    // Hidden, with no close box and with the shared menu bar, so it is left through its buttons or
    // the menu.
    plb::WindowDesign design() const override;
};
