// The two-player game: player 2's name, the start, the turns, the answer boxes, marking and the
// drawing of the players' questions. Each player's handlers are twins: they run one routine on
// that player's row of controls and state.

#include "windows/twoplayer/window2.h"

#include "windows/dialogs.h"
#include "core/runcontext.h"
#include "platform/graphics.h"
#include "rules/practice/answerrules.h"
#include "rules/practice/optionrules.h"
#include "rules/twoplayer/twoplayerrules.h"

using namespace twoplayer;

namespace {

// One player's half of the window: the controls and the state that each role stands for.
struct PlayerRow {
    // 1 or 2; decides which Window2 fields the references below bind to.
    int player;
    // Raised before each question, so it is also the 1-based index in list of the question now
    // shown.
    int& questions;                  // Sn1 or Sn2
    std::array<int, 201>& list;      // P1N or P2N
    int& fractionLayout;             // P1Do or P2Do
    int& right;                      // P1Score or P2Score
    int& points;                     // SBoard1 or SBoard2
    double& percent;                 // P1Score1 or P2Score1
    plb::PushButton& continueButton;
    plb::PushButton& okButton;
    plb::TextField& answer;
    plb::StaticText& message;
    plb::StaticText& number;
    plb::Canvas& questionBox;
    plb::StaticText& heading;
    plb::StaticText& numberCaption;
    plb::StaticText& answerCaption;
    plb::StaticText& fractionHint;
    plb::StaticText& score;
    plb::StaticText& tag;
    plb::RectangleControl& tagFrame;
};

// Any player other than 1 gets player 2's row. The row holds references, so every copy of it still
// reads and writes the window's own fields.
PlayerRow rowOf(Window2& w, int player)
{
    if (player == 1)
        return {1, w.Sn1, w.P1N, w.P1Do, w.P1Score, w.SBoard1, w.P1Score1,
                w.ContinueButton1, w.OKButton1, w.Answer1, w.RorWStaticText1, w.EquationNumber1,
                w.Canvas1, w.StaticText6, w.StaticText10, w.StaticText12, w.StaticText2,
                w.ScoreText1, w.P1Text, w.P1Rectangle};
    return {2, w.Sn2, w.P2N, w.P2Do, w.P2Score, w.SBoard2, w.P2Score1,
            w.ContinueButton2, w.OKButton2, w.Answer2, w.RorWStaticText2, w.EquationNumber2,
            w.Canvas2, w.StaticText8, w.StaticText11, w.StaticText14, w.StaticText9,
            w.ScoreText2, w.P2Text, w.P2Rectangle};
}

// Lit marks the player whose move it is: focus on the answer box lights the tag, and a mark or a
// loss of focus unlights it.
void light(PlayerRow& r, bool lit)
{
    r.tag.setTextColour(lit ? palette::PlayerTagLitText : palette::PlayerTagUnlitText);
    r.tagFrame.setFillColour(lit ? palette::PlayerTagLitFill : palette::PlayerTagUnlitFill);
}

// Read at every call, so a change of kind applies from the next mark or key.
bool inequalities()
{
    return ctx().options().inequalities();
}

// A player's Continue: the next question for that player, unless the store is full.
void nextQuestion(Window2& w, int player)
{
    Module1& m = mod();
    PlayerRow r = rowOf(w, player);
    // Set before the limit check so that GetSums, called below, stores into this player's list.
    m.Que = player;
    // N counts the questions made for both players together. With MaxNo at 200, the call that
    // would make the 201st is refused here: it beeps and hides only this player's Continue.
    if (m.N >= m.MaxNo) {
        ctx().beeper().beep();
        r.message.setText(limitMessage(player));
        r.continueButton.setVisible(false);
        return;
    }
    // Raised first: player 1's first Continue makes Sn1 1, and GetSums writes the new store index
    // into P1N[1].
    ++r.questions;
    // GetSums only ever sets the layout to 1, so it is cleared here in case the new question has
    // no stacked fractions.
    r.fractionLayout = 0;
    r.questionBox.setBackdrop(QPixmap());
    r.number.setText(QString::number(r.questions));
    // Print and Quit stay hidden while any question is unmarked; markAnswer shows them again.
    w.PrintButton.setVisible(false);
    r.continueButton.setVisible(false);
    w.QuitButton.setVisible(false);
    r.answer.setReadOnly(false);
    r.answer.setText(QString());
    r.message.setTextColour(palette::TwoPlayerAnswerPrompt);
    r.message.setText(answerrules::AnswerPrompt);

    w.GetSums();
    // At the start of a game player 2's first question follows player 1's at once.
    if (player == 1 && w.Sn2 == 0)
        w.ContinueButton2.press();

    r.okButton.setVisible(true);
    r.answer.setEnabled(true);
    r.answer.setVisible(true);
    r.answer.setFocus();
    r.heading.setVisible(true);
    r.numberCaption.setVisible(true);
    r.answerCaption.setVisible(true);
    // Level 3 adds the hint to convert fractions to decimals.
    if (m.Level == 3)
        r.fractionHint.setVisible(true);
    // Help use is counted per question, so it starts again at 0.
    m.HelpUse = 0;
}

// A player's OK: marks the typed answer of the player's current question.
void markAnswer(Window2& w, int player)
{
    Module1& m = mod();
    PlayerRow r = rowOf(w, player);
    PlayerRow other = rowOf(w, 3 - player);
    // Marks the question recorded last for this player at its count; the other player's questions
    // do not move it.
    SumRecord& q = m.rec(r.list.at(static_cast<std::size_t>(r.questions)));

    // The raw text is stored in the record before marking, even when the marking then refuses it.
    m.Y1 = r.answer.text();
    q.Y1a = m.Y1;
    const bool ineq = inequalities();
    const answerrules::Marking marking =
        answerrules::mark(m.Y1, q.Ans1, q.sd2, ineq, m.DecPt, /*leadingPlus=*/true);
    // An empty box changes only the message: OK stays up and the counts are unchanged.
    if (marking.refusal == answerrules::Refusal::Empty) {
        r.answer.setFocus();
        r.message.setTextColour(palette::TwoPlayerNoAnswer);
        r.message.setText(answerrules::NoAnswerMessage);
        return;
    }
    // An answer refused for a missing sign beeps and moves the caret to the start of the text;
    // nothing is counted.
    if (marking.refusal == answerrules::Refusal::MissingSign) {
        ctx().beeper().beep();
        r.message.setTextColour(palette::TwoPlayerNoSign);
        r.message.setText(answerrules::MissingSignMessage);
        r.answer.setSelStart(0);
        r.answer.setFocus();
        return;
    }
    // From here on, the text as the marking read it replaces the raw one.
    m.Y1 = marking.typed;

    r.okButton.setVisible(false);
    r.answer.setEnabled(false);
    // The other player is still answering while their OK shows. Print and Quit return only when
    // neither is, for example not when player 1 is marked while player 2 has a question open.
    const bool otherAnswering = other.okButton.visible();
    if (!otherAnswering)
        w.PrintButton.setVisible(true);
    // flag2 at 1 hides both Continues, so no further question can be started; otherwise only this
    // player's Continue returns.
    if (m.flag2 == 1) {
        w.ContinueButton1.setVisible(false);
        w.ContinueButton2.setVisible(false);
    } else {
        r.continueButton.setVisible(true);
    }
    if (!otherAnswering)
        w.QuitButton.setVisible(true);

    m.Ans1s = marking.expected;
    const bool right = marking.right;
    if (right) {
        m.RorW = answerrules::RightWord;
        q.r2 = m.Tik;
        ++r.right;
    } else {
        m.RorW = answerrules::WrongWord;
        q.r2 = m.Cros;
    }
    // For example, 3 right answers give 30 points; the percentage comes from right answers over
    // questions started.
    r.points = r.right * 10;
    answerrules::updateScoreboard(m);
    r.percent = percentage(r.right, r.questions);
    r.score.setTextColour(r.percent >= 50 ? palette::ScoreGood : palette::ScorePoor);
    r.score.setText(QString::number(r.points));

    // A uniform random draw picks the message number that the feedback wording uses.
    m.R = answerrules::messageNumber(ctx().random().uniform());
    // A wrong inequality answer shows the expected answer rebuilt with its sign.
    if (!right && ineq)
        m.Ans1s = answerrules::shownAnswer(q.Ans1, q.sd2, ineq);
    m.RW = answerrules::feedback(right, m.R, m.Ans1s);
    r.message.setTextColour(palette::TwoPlayerFeedback);
    r.message.setText(m.RW);

    // The mark ends this player's move: the tag goes dark, and the focus passes to the other
    // player's box if that box is still enabled.
    light(r, false);
    if (other.answer.enabled())
        other.answer.setFocus();
}

// A player's question box: the one-line text, and the stacked fractions over it when the
// player's question has them.
void drawQuestion(Window2& w, int player, plb::Graphics& g)
{
    PlayerRow r = rowOf(w, player);
    g.setTextFont(QStringLiteral("Helvetica"));
    g.setTextSize(16);
    g.setBold(true);
    const SumRecord& q = mod().rec(r.list.at(static_cast<std::size_t>(r.questions)));
    // A question text of "=" alone starts at Dist1; any other text starts at the left edge.
    if (q.Eq == QLatin1String("="))
        g.drawString(q.Eq, q.Dist1, 20);
    else
        g.drawString(q.Eq, 0, 20);
    // Stacked fractions are drawn only for a question GetSums flagged with layout 1.
    if (r.fractionLayout != 1)
        return;
    g.setTextFont(QStringLiteral("Helvetica"));
    g.setBold(true);
    g.setTextSize(12);
    // Each column, at x 0, Dist1 and Dist2, has a numerator at y 13, underlined to form the
    // fraction bar, and a denominator at y 25.
    const struct { const QString& text; int x; int y; bool bar; } parts[] = {
        {q.Af1, 0, 13, true},        {q.Af2, 0, 25, false},
        {q.Bf1, q.Dist1, 13, true},  {q.Bf2, q.Dist1, 25, false},
        {q.Cf1, q.Dist2, 13, true},  {q.Cf2, q.Dist2, 25, false},
    };
    for (const auto& p : parts) {
        // Set for every part, so a numerator's bar never carries over to a denominator.
        g.setUnderline(p.bar);
        g.drawString(p.text, p.x, p.y);
    }
}

// Sets every text attribute it uses, so it draws the same whatever the canvas was left with.
void drawSignHint(plb::Graphics& g)
{
    g.setTextFont(QStringLiteral("Helvetica"));
    g.setTextSize(12);
    g.setBold(false);
    g.setUnderline(false);
    g.setForeColor(palette::TwoPlayerSignHint);
    // Names the key combinations that type the two signs.
    g.drawString(QStringLiteral("Press Alt + < for \u2264"), 0, 12);
    g.drawString(QStringLiteral("and Alt + > for \u2265"), 10, 26);
}

// Reads the decimal point and the kind again for every key.
bool keyRefused(const QString& key)
{
    return answerrules::refusesKey(key, mod().DecPt, inequalities());
}

} // namespace

// ---- Player 2's name, the start, leaving and quitting --------------------------------------

void Window2::NameField2_TextChange()
{
    // Disabled first, so every path ends disabled unless the name passes and Level is not 0.
    StartButton.setEnabled(false);
    if (optionrules::nameAllowed(NameField2.text()))
        StartButton.setEnabled(true);
    else
        NameField2.setText(QString());   // runs this rule once more, on the empty text
    // Level 0 keeps Start disabled whatever the name.
    if (mod().Level == 0)
        StartButton.setEnabled(false);
}

void Window2::PushButton5_Action()
{
    // The names are copied before the checks, so a refused attempt still leaves its text in Name2
    // and Class2.
    Name2 = NameField2.text();
    Class2 = ClassField2.text();
    Name1 = NameText1.text();
    Class1 = ClassText1.text();
    if (NameField2.text().isEmpty()) {
        ctx().beeper().beep();
        RorWStaticText2.setText(QStringLiteral("Please enter a name for Player 2."));
        NameField2.setFocus();
        return;
    }
    // The comparison is exact, so names that differ only in case or spacing are accepted.
    if (Name1 == Name2) {
        ctx().beeper().beep();
        RorWStaticText2.setText(QStringLiteral("The two names should not be the same. Please enter a different name."));
        NameField2.setFocus();
        return;
    }
    // From here the button back to one player is gone.
    PushButton2.setVisible(false);
    RorWStaticText2.setText(QString());
    RorWStaticText1.setText(QStringLiteral("When both players are ready, click 'Start' to begin."));
    PlayerRow one = rowOf(*this, 1);
    // Player 1 is lit as the first to move.
    light(one, true);
    NameField2.setEnabled(false);
    ClassField2.setEnabled(false);
    PushButton5.setVisible(false);
    StartButton.setVisible(true);
}

void Window2::StartButton_Action()
{
    // The limit covers both players' questions together.
    mod().MaxNo = Module1::MaxQuestions;
    // Player 1's Continue also starts player 2's first question, because Sn2 is still 0. Player
    // 2's tag is then unlit, since the focus ended on player 1's box.
    ContinueButton1.press();
    PlayerRow two = rowOf(*this, 2);
    light(two, false);
    StartButton.setVisible(false);
}

void Window2::QuitButton_Action()
{
    ctx().beeper().beep();
    // The second quit dialog opens whatever the game's state.
    plb::instance<QuitDialogBox2>();
}

// ---- Turns and marking -----------------------------------------------------------------------

void Window2::ContinueButton1_Action() { nextQuestion(*this, 1); }
void Window2::ContinueButton2_Action() { nextQuestion(*this, 2); }
void Window2::OKButton1_Action() { markAnswer(*this, 1); }
void Window2::OKButton2_Action() { markAnswer(*this, 2); }

// ---- Answer boxes ------------------------------------------------------------------------------

bool Window2::Answer1_KeyDown(const QString& key) { return keyRefused(key); }
bool Window2::Answer2_KeyDown(const QString& key) { return keyRefused(key); }

// A tag follows its player's own focus changes inside this window; the focus leaving with the
// whole window, when a dialog or another window comes to the front, leaves it as it is.
void Window2::Answer1_GotFocus() { if (isActiveWindow()) { PlayerRow r = rowOf(*this, 1); light(r, true); } }
void Window2::Answer1_LostFocus() { if (isActiveWindow()) { PlayerRow r = rowOf(*this, 1); light(r, false); } }
void Window2::Answer2_GotFocus() { if (isActiveWindow()) { PlayerRow r = rowOf(*this, 2); light(r, true); } }
void Window2::Answer2_LostFocus() { if (isActiveWindow()) { PlayerRow r = rowOf(*this, 2); light(r, false); } }

// ---- Drawing -----------------------------------------------------------------------------------

void Window2::Canvas1_Paint(plb::Graphics& g) { drawQuestion(*this, 1, g); }
void Window2::Canvas2_Paint(plb::Graphics& g) { drawQuestion(*this, 2, g); }
// Both sign-hint canvases draw the same text.
void Window2::Canvas3_Paint(plb::Graphics& g) { drawSignHint(g); }
void Window2::Canvas4_Paint(plb::Graphics& g) { drawSignHint(g); }
