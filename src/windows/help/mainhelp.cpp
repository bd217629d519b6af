/*
 * Implements the help window. The helpers build control specs for the Practice tab's panel and the
 * Awards pictures. Each option-panel handler runs one helprules function through apply: the
 * current controls are read into a HelpPanel, the rule returns the new state, and writePanel
 * changes only the controls and description that differ. The rules do no work on the controls
 * themselves; this file is the only place the panel is read or written.
 */
#include "windows/help/mainhelp.h"

using namespace plb;
using helprules::HelpPanel;

MainHelp::MainHelp() = default;

// The type boxes are 15 pixels square and all at top 225, each disabled and inside Rectangle1. The
// callers space their left edges 22 apart, from 83 to 171.
ControlSpec MainHelp::typeBox(int left)
{
    return inPanel(checkBox(left, 225, 15, 15).fontOf(Arial, 12).disabled().tip(QStringLiteral("This checkbox is for illustration only. Click to see notes.")));
}

ControlSpec MainHelp::numberLabel(int left, const char* number)
{
    // Each number label sits 15 pixels below its box and 4 to the right of it.
    return onTab(staticText(left, 240, 15, 15, QString::fromLatin1(number)).fontOf(Helvetica, 12, true).colour(palette::DesignNumberGrey), Practice);
}

ControlSpec MainHelp::picture(int left, int top, const char* name)
{
    return onTab(imageWell(-1, left, top, 32, 32, QString::fromLatin1(name)), Awards);
}

QString MainHelp::illustrationOnly()
{
    return QStringLiteral("This button is for illustration only.");
}

QString MainHelp::seeNotes()
{
    return QStringLiteral("This button is for illustration only. Click to see notes.");
}

WindowDesign MainHelp::design() const
{
    return WindowDesign(QStringLiteral("Pellumbrastine Help"), 600, 450);
}

// ---- The option panel: read the controls, apply a rule, write back what changed ----------------

OptionPanelControls MainHelp::optionPanel() const
{
    // Each list repeats its first control at index 0, so index n is level n or box n as the
    // handlers pass it. Level 1 is RadioButton0 and box 1 is CheckBox1.
    return {{RadioButton0, RadioButton0, RadioButton1, RadioButton2},
            {StaticText3, StaticText3, StaticText11, StaticText12},
            {CheckBox1, CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5},
            {StaticText13, StaticText13, StaticText14, StaticText15, StaticText16, StaticText18},
            StaticText17, PopupMenu1, {}};
}

HelpPanel MainHelp::readPanel() const
{
    // The panel's state is read from the controls, and the description is read from StaticText4's
    // current text.
    return {optionPanel().read(), StaticText4.text()};
}

void MainHelp::writePanel(const HelpPanel& h)
{
    // The present state is read first, so that write can compare old with new and touch only what
    // changed.
    const HelpPanel was = readPanel();
    optionPanel().write(was.panel, h.panel);
    // StaticText4 is reset only when the rule returned a different description.
    if (h.description != was.description)
        StaticText4.setText(h.description);
}

template <class Rule> void MainHelp::apply(Rule rule)
{
    // The rule receives the panel by value and returns the new state, so the controls are
    // untouched until the write. For example, a click on CheckBox3 runs clickBox(p, 3).
    writePanel(rule(readPanel()));
}

void MainHelp::PushButton1_Action() { closeWindow(); }

// Only levels 2 and 3 react to the pointer entering and leaving; RadioButton0 has no hover
// handlers.
void MainHelp::RadioButton0_Action() { apply([](HelpPanel p) { return helprules::chooseLevel(p, 1); }); }
void MainHelp::RadioButton1_Action() { apply([](HelpPanel p) { return helprules::chooseLevel(p, 2); }); }
void MainHelp::RadioButton2_Action() { apply([](HelpPanel p) { return helprules::chooseLevel(p, 3); }); }
void MainHelp::RadioButton1_MouseEnter() { apply([](HelpPanel p) { return helprules::enterLevel(p, 2); }); }
void MainHelp::RadioButton2_MouseEnter() { apply([](HelpPanel p) { return helprules::enterLevel(p, 3); }); }
void MainHelp::RadioButton1_MouseExit() { apply([](HelpPanel p) { return helprules::leaveLevel(p, 2); }); }
void MainHelp::RadioButton2_MouseExit() { apply([](HelpPanel p) { return helprules::leaveLevel(p, 3); }); }

void MainHelp::CheckBox1_Action() { apply([](HelpPanel p) { return helprules::clickBox(p, 1); }); }
void MainHelp::CheckBox2_Action() { apply([](HelpPanel p) { return helprules::clickBox(p, 2); }); }
void MainHelp::CheckBox3_Action() { apply([](HelpPanel p) { return helprules::clickBox(p, 3); }); }
void MainHelp::CheckBox4_Action() { apply([](HelpPanel p) { return helprules::clickBox(p, 4); }); }
void MainHelp::CheckBox5_Action() { apply([](HelpPanel p) { return helprules::clickBox(p, 5); }); }
void MainHelp::CheckBox1_MouseEnter() { apply([](HelpPanel p) { return helprules::enterBox(p, 1); }); }
void MainHelp::CheckBox2_MouseEnter() { apply([](HelpPanel p) { return helprules::enterBox(p, 2); }); }
void MainHelp::CheckBox3_MouseEnter() { apply([](HelpPanel p) { return helprules::enterBox(p, 3); }); }
void MainHelp::CheckBox4_MouseEnter() { apply([](HelpPanel p) { return helprules::enterBox(p, 4); }); }
void MainHelp::CheckBox5_MouseEnter() { apply([](HelpPanel p) { return helprules::enterBox(p, 5); }); }
void MainHelp::CheckBox1_MouseExit() { apply([](HelpPanel p) { return helprules::leaveBox(p, 1); }); }
void MainHelp::CheckBox2_MouseExit() { apply([](HelpPanel p) { return helprules::leaveBox(p, 2); }); }
void MainHelp::CheckBox3_MouseExit() { apply([](HelpPanel p) { return helprules::leaveBox(p, 3); }); }
void MainHelp::CheckBox4_MouseExit() { apply([](HelpPanel p) { return helprules::leaveBox(p, 4); }); }
void MainHelp::CheckBox5_MouseExit() { apply([](HelpPanel p) { return helprules::leaveBox(p, 5); }); }
