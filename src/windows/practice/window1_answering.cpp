// Answering in the practice window: the key rule of the answer field, marking with the score,
// awards and bombs, the clock, drawing the question, and moving on to the next question.

#include "windows/practice/window1.h"

#include "core/pictures.h"
#include "core/runcontext.h"
#include "platform/graphics.h"
#include "platform/numbertext.h"
#include "rules/practice/answerrules.h"
#include "rules/practice/questiondrawing.h"
#include "rules/practice/questionflow.h"

using namespace answerrules;

namespace {
QPixmap pictureOf(Picture p)
{
    switch (p) {
    case Picture::Star: return Pictures::star();
    case Picture::Medal: return Pictures::Medal();
    case Picture::Cup: return Pictures::Cup();
    case Picture::Bomb: return Pictures::bomb();
    }
    return {};
}
} // namespace

// ---- Answer entry ------------------------------------------------------------------------------

// Every character that reaches the answer field, typed, pasted or dropped, comes through here.
bool Window1::Answer1_KeyDown(const QString& key)
{
    return refusesKey(key, mod().DecPt, PopupMenu2.listIndex() == 1);
}

void Window1::OKButton_MouseMove(int, int)
{
    Answer1.setFocus();
}

// ---- Marking -----------------------------------------------------------------------------------

void Window1::OKButton_Action()
{
    Module1& m = mod();
    SumRecord& q = m.cur();
    const bool inequalities = PopupMenu2.listIndex() == 1;

    m.Y1 = Answer1.text();
    q.Y1a = m.Y1;
    const Marking marking = mark(m.Y1, q.Ans1, q.sd2, inequalities, m.DecPt);
    if (marking.refusal == Refusal::Empty) {
        Answer1.setFocus();
        RorWStaticText.setTextColour(palette::PracticeRefusal);
        RorWStaticText.setText(NoAnswerMessage);
        m.RFresh = 1;
        return;
    }
    if (marking.refusal == Refusal::MissingSign) {
        ctx().beeper().beep();
        RorWStaticText.setTextColour(palette::PracticeRefusal);
        RorWStaticText.setText(MissingSignMessage);
        Answer1.setSelStart(0);
        Answer1.setFocus();
        m.RFresh = 1;
        return;
    }
    m.Y1 = marking.typed;
    m.L = levelText(m.Level, ctx().options(), m.L);

    // The question closes: its clock stops with the OK button.
    OKButton.setVisible(false);
    Answer1.setEnabled(false);
    PrintButton.setVisible(true);
    ContinueButton.setVisible(m.flag2 != 1);
    m.Ans1s = marking.expected;
    QuitButton.setVisible(true);

    WellChange well;
    if (marking.right) {
        m.RorW = RightWord;
        q.r2 = m.Tik;
        well = scoreRight(m);
    } else {
        m.RorW = WrongWord;
        q.r2 = m.Cros;
        well = scoreWrong(m);
    }
    if (well.well >= 1 && well.well <= 6)
        ImageWell1[well.well].setPicture(pictureOf(well.picture));

    updateScoreboard(m);
    ScoreText.setTextColour(m.score1 >= 50 ? palette::ScoreGood : palette::ScorePoor);
    ScoreText.setText(QString::number(m.SBoard));

    m.DateS = DateField.text();
    m.R = messageNumber(ctx().random().uniform());
    if (!marking.right)
        m.Ans1s = shownAnswer(q.Ans1, q.sd2, inequalities);
    m.RW = feedback(m.RorW == RightWord, m.R, m.Ans1s);
    m.TotalSec += m.s1;
    RorWStaticText.setTextColour(palette::PracticeFeedback);
    RorWStaticText.setText(m.RW);
    m.RFresh = 1;
}

// ---- Moving on ---------------------------------------------------------------------------------

void Window1::ContinueButton_Action()
{
    Module1& m = mod();
    // The store ends at question 200: at the limit, or past it, nothing more is made.
    if (m.N >= m.MaxNo) {
        ctx().beeper().beep();
        RorWStaticText.setText(answerrules::LimitMessage);
        ContinueButton.setVisible(false);
    } else {
        PrintButton.setVisible(false);
        ContinueButton.setVisible(false);
        QuitButton.setVisible(false);
        StartButton.setEnabled(true);
        Answer1.setReadOnly(false);
        Answer1.setText(QString());
        RorWStaticText.setText(QString());
        StartButton.press();
        OKButton.setVisible(true);
        m.HelpUse = 0;
    }
    m.RFresh = 1;
}

// ---- The clock ---------------------------------------------------------------------------------

void Window1::Timer1_Action()
{
    Module1& m = mod();
    if (m.s == 0 || !OKButton.visible())
        return;
    m.s1 = static_cast<int>(static_cast<double>(ctx().clock().ticks()) / 60 - m.s);
    m.m = static_cast<int>(m.s1 / 60.0);
    const int seconds = m.s1 - 60 * m.m;
    TimerText.setText(QString::number(m.m) + QStringLiteral(" : ") + plb::formatNumber(seconds, QStringLiteral("00")));
}

// ---- Drawing -----------------------------------------------------------------------------------

void Window1::Canvas1_Paint(plb::Graphics& g)
{
    Module1& m = mod();
    // The stacked fractions of the questions that the question flow sent to a fraction maker.
    const bool fractions = plb::hasStackedFractions(m.Level, m.b, plb::PracticeWindowPolicy);
    questiondrawing::drawQuestion(g, m.cur(), fractions);
    if (m.RFresh == 1) {
        // The whole window is painted once more after this paint, never inside it (one update
        // of the window covers every control in it).
        update();
        m.RFresh = 0;
    }
}

void Window1::Canvas2_Paint(plb::Graphics& g)
{
    if (mod().N < 4)
        questiondrawing::drawSignHint(g, palette::PracticeSignHint);
}
