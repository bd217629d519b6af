// The option panel of the practice window: level, name, date, kind of question, types and
// the hand-over to two players. The handlers read the panel from the controls, apply one of the
// option rules and write back what the rule changed.

#include <QLocale>

#include "core/runcontext.h"
#include "rules/practice/optionpanelcontrols.h"
#include "rules/practice/optionrules.h"
#include "windows/practice/window1.h"
#include "windows/twoplayer/window2.h"

using optionrules::OptionPanel;

// Each list repeats its first member at index 0, so indexes match the numbers used elsewhere:
// levels[1] is RadioButton0 (level 1), and numbers[5] is StaticText18 (box 5).
OptionPanelControls Window1::optionPanel() const
{
    return {{RadioButton0, RadioButton0, RadioButton1, RadioButton2},
            {StaticText20, StaticText20, StaticText11, StaticText12},
            {CheckBox1, CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5},
            {StaticText13, StaticText13, StaticText14, StaticText15, StaticText16, StaticText18},
            StaticText17, PopupMenu1, RorWStaticText};
}

namespace {

// Builds a fresh view of the controls on each call, reads the panel, and hands write both the
// state read and the rule's result for item n.
void applyRule(Window1& w, OptionPanel (*rule)(OptionPanel, int), int n)
{
    const OptionPanelControls panel = w.optionPanel();
    const OptionPanel was = panel.read();
    panel.write(was, rule(was, n));
}

// Acts only when the level read from the panel equals the level of the button pressed; otherwise
// nothing changes.
void chooseLevel(Window1& w, int level)
{
    const OptionPanelControls panel = w.optionPanel();
    const OptionPanel was = panel.read();
    if (was.level != level)
        return;
    panel.write(was, optionrules::chooseLevel(was, level));
    // NameField_TextChange tests this stored level against 0, and StartButton_Action requires it
    // to be 1 to 3.
    mod().Level = level;
    w.NameField.setEnabled(true);
    w.NameField.setFocus();
    // If the name was typed first, the buttons were left off while Level was 0; choosing Average
    // then sets Level to 2 and turns them on here.
    if (!w.NameField.text().isEmpty()) {
        w.StartButton.setEnabled(true);
        w.PushButton1.setEnabled(true);
    }
}

// Shows the hint only when the rule accepts the button's enabled state and the name text;
// hideStartHint hides it unconditionally.
void showStartHint(Window1& w, const plb::PushButton& button)
{
    if (optionrules::showStartHint(button.enabled(), w.NameField.text())) {
        w.Rectangle1.setVisible(true);
        w.StaticText1.setVisible(true);
    }
}

void hideStartHint(Window1& w)
{
    w.Rectangle1.setVisible(false);
    w.StaticText1.setVisible(false);
}

} // namespace

// ---- Name, date, kind of question -----------------------------------------------------------

void Window1::NameField_TextChange()
{
    // Both buttons are turned off first, so each branch starts from the off state.
    StartButton.setEnabled(false);
    PushButton1.setEnabled(false);
    if (optionrules::nameAllowed(NameField.text())) {
        StartButton.setEnabled(true);
        PushButton1.setEnabled(true);
    } else {
        // Emptying the field runs this rule once more, on the empty text.
        NameField.setText(QString());
    }
    // With no level chosen yet, both buttons stay off whatever the name is.
    if (mod().Level == 0) {
        StartButton.setEnabled(false);
        PushButton1.setEnabled(false);
    }
}

void Window1::DateField_Open()
{
    // Today's date is kept in Module1's da as well as shown in the field.
    mod().da = ctx().clock().today();
    DateField.setText(QLocale().toString(mod().da, QLocale::ShortFormat));
}

void Window1::PopupMenu2_Change()
{
    const bool inequalities = PopupMenu2.listIndex() == 1;
    StaticText22.setText(optionrules::questionCaption(inequalities));
    // Keeps the two-player window's captions matching the kind chosen here.
    plb::instance<Window2>().writeKindCaptions(inequalities);
    StaticText6.setText(optionrules::answerCaption(inequalities));
}

void Window1::StartButton_MouseEnter() { showStartHint(*this, StartButton); }
void Window1::StartButton_MouseExit() { hideStartHint(*this); }

// ---- Level ---------------------------------------------------------------------------------

void Window1::RadioButton0_Action() { chooseLevel(*this, 1); }
void Window1::RadioButton0_MouseEnter() { applyRule(*this, optionrules::enterLevel, 1); }
void Window1::RadioButton0_MouseExit() { applyRule(*this, optionrules::leaveLevel, 1); }
void Window1::RadioButton1_Action() { chooseLevel(*this, 2); }
void Window1::RadioButton1_MouseEnter() { applyRule(*this, optionrules::enterLevel, 2); }
void Window1::RadioButton1_MouseExit() { applyRule(*this, optionrules::leaveLevel, 2); }
void Window1::RadioButton2_Action() { chooseLevel(*this, 3); }
void Window1::RadioButton2_MouseEnter() { applyRule(*this, optionrules::enterLevel, 3); }
void Window1::RadioButton2_MouseExit() { applyRule(*this, optionrules::leaveLevel, 3); }

// ---- Two players ---------------------------------------------------------------------------

void Window1::PushButton1_Action()
{
    Module1& m = mod();
    m.Name = NameField.text();
    m.DateS = DateField.text();
    // The level text is built from the level, PopupMenu1's index and the boxes read from the
    // panel.
    m.L = optionrules::handOverLevelText(m.Level, PopupMenu1.listIndex(), optionPanel().read().boxes);

    // Level text, name and class are handed over before this window hides.
    plb::instance<Window2>().takeOver({m.L, m.Name, ClassField.text()});
    hide();
}

void Window1::PushButton1_MouseEnter() { showStartHint(*this, PushButton1); }
void Window1::PushButton1_MouseExit() { hideStartHint(*this); }

// ---- Type boxes ----------------------------------------------------------------------------

void Window1::CheckBox1_Action() { applyRule(*this, optionrules::clickBox, 1); }
// Clicks run clickBox and hovering runs enterBox or leaveBox, each with the box's number from 1 to
// 5.
void Window1::CheckBox1_MouseEnter() { applyRule(*this, optionrules::enterBox, 1); }
void Window1::CheckBox1_MouseExit() { applyRule(*this, optionrules::leaveBox, 1); }
void Window1::CheckBox2_Action() { applyRule(*this, optionrules::clickBox, 2); }
void Window1::CheckBox2_MouseEnter() { applyRule(*this, optionrules::enterBox, 2); }
void Window1::CheckBox2_MouseExit() { applyRule(*this, optionrules::leaveBox, 2); }
void Window1::CheckBox3_Action() { applyRule(*this, optionrules::clickBox, 3); }
void Window1::CheckBox3_MouseEnter() { applyRule(*this, optionrules::enterBox, 3); }
void Window1::CheckBox3_MouseExit() { applyRule(*this, optionrules::leaveBox, 3); }
void Window1::CheckBox4_Action() { applyRule(*this, optionrules::clickBox, 4); }
void Window1::CheckBox4_MouseEnter() { applyRule(*this, optionrules::enterBox, 4); }
void Window1::CheckBox4_MouseExit() { applyRule(*this, optionrules::leaveBox, 4); }
void Window1::CheckBox5_Action() { applyRule(*this, optionrules::clickBox, 5); }
void Window1::CheckBox5_MouseEnter() { applyRule(*this, optionrules::enterBox, 5); }
void Window1::CheckBox5_MouseExit() { applyRule(*this, optionrules::leaveBox, 5); }
