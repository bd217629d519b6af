// The question flow of the practice window: one question per press of the start button. The
// pupil presses "Practise Now" for the first question; Continue presses the button for every
// later one. Each press locks the option panel, numbers the question, makes it until it is new in
// this run, shows it and starts its clock.

#include <algorithm>

#include "core/runcontext.h"
#include "rules/practice/answerrules.h"
#include "rules/practice/optionpanelcontrols.h"
#include "rules/practice/optionrules.h"
#include "rules/practice/questionflow.h"
#include "windows/practice/window1.h"

namespace {

// The practising state of the window, for good: the options can no longer change, the options
// not chosen are greyed, the start and "2 Players" buttons go and the question area appears.
// From the second question on it changes nothing that can be seen.
void lockOptionPanel(Window1& w, int level)
{
    w.HelpButton.setCaption(QStringLiteral("Help Me"));
    w.StaticText4.setText(QStringLiteral("Name:"));
    w.StaticText10.setText(QStringLiteral("Type of Sums"));

    // The first level button that is on keeps its label's colour; the other two grey.
    const plb::RadioButton levels[] = {w.RadioButton0, w.RadioButton1, w.RadioButton2};
    plb::StaticText levelLabels[] = {w.StaticText20, w.StaticText11, w.StaticText12};
    for (int chosen = 0; chosen < 3; ++chosen) {
        if (!levels[chosen].value())
            continue;
        for (int other = 0; other < 3; ++other)
            if (other != chosen)
                levelLabels[other].setTextColour(palette::LockedLevelGrey);
        break;
    }

    for (plb::Control c : {plb::Control(w.CheckBox1), plb::Control(w.CheckBox2), plb::Control(w.CheckBox3),
                           plb::Control(w.CheckBox4), plb::Control(w.CheckBox5), plb::Control(w.PopupMenu1),
                           plb::Control(w.PopupMenu2)})
        c.setEnabled(false);

    // The number labels of the type in force keep their colour; the others grey.
    const std::vector<int> kept = optionrules::boxesOf(optionrules::typeInForce(
        w.CheckBox2.value(), w.CheckBox3.value(), w.CheckBox4.value(), w.CheckBox5.value()));
    for (int box = 1; box <= 5; ++box)
        if (std::find(kept.begin(), kept.end(), box) == kept.end())
            w.optionPanel().numbers[box].setTextColour(palette::NumberOutOfPlay);

    for (plb::Control c : {plb::Control(w.RadioButton0), plb::Control(w.RadioButton1),
                           plb::Control(w.RadioButton2), plb::Control(w.DateField)})
        c.setEnabled(false);
    // Hidden, never disabled: Continue presses it while it is hidden.
    w.StartButton.setVisible(false);
    w.NameField.setEnabled(false);
    w.ClassField.setEnabled(false);
    w.StaticText19.setVisible(false);
    w.Answer1.setEnabled(false);
    w.StaticText22.setVisible(true);
    w.StaticText5.setVisible(true);
    w.StaticText6.setVisible(true);
    if (level == 3)
        w.StaticText7.setVisible(true);
    w.PushButton1.setVisible(false);
}

} // namespace

void Window1::StartButton_Action()
{
    Module1& m = mod();
    // Without a level there is nothing to make (the button stays disabled until one is chosen).
    if (m.Level < 1 || m.Level > 3)
        return;
    // The store ends at question 200; a two-player game may have filled it already.
    if (m.N >= Module1::MaxQuestions) {
        ctx().beeper().beep();
        RorWStaticText.setText(answerrules::LimitMessage);
        return;
    }

    lockOptionPanel(*this, m.Level);
    m.MaxNo = Module1::MaxQuestions;
    m.N += 1;
    SumRecord& q = m.cur();
    q.QN = m.N;
    if (PopupMenu2.listIndex() == 1) {
        Canvas2.setVisible(true);
        q.sd1 = plb::relationSign(ctx().random().inRange(1, 4));
    }

    plb::makeNewQuestion(m, plb::PracticeWindowPolicy);

    // Show the question and start its clock.
    EquationNumber.setText(QString::number(m.N));
    Canvas1.setBackdrop(QPixmap());
    Canvas1.refresh();
    Answer1.setEnabled(true);
    OKButton.setVisible(true);
    RorWStaticText.setTextColour(palette::PracticeAnswerPrompt);
    RorWStaticText.setText(answerrules::AnswerPrompt);
    Answer1.setFocus();
    TimerText.setText(QStringLiteral("0 : 00"));
    m.s = static_cast<int>(ctx().clock().ticks() / 60);
    // The clock counts this question from 0, whatever the last one's answer took.
    m.s1 = 0;
    m.RFresh = 1;
}
