/*
 * Defines the help window's controls and handlers, including a working copy of an option panel on
 * the Practice tab. Small helpers build repeated controls at fixed positions and return shared tip
 * texts. Every option event goes through apply. apply reads the level buttons, check boxes, label
 * colours, type label, description and one popup's visibility into a HelpPanel, hands that to a
 * helprules function, and has writePanel set only what changed. PushButton1 closes the window.
 */
#include "help/mainhelp.h"

using namespace plb;
using helprules::HelpPanel;

MainHelp::MainHelp() = default;

ControlSpec MainHelp::typeBox(int left)
{
    // Builds a disabled 15 by 15 check box at the given left and a fixed top of 225, in Arial 12,
    // placed through inPanel; its tip sends the pupil to the notes.
    return inPanel(checkBox(left, 225, 15, 15).fontOf(Arial, 12).disabled().tip(QStringLiteral("This checkbox is for illustration only. Click to see notes.")));
}

ControlSpec MainHelp::numberLabel(int left, const char* number)
{
    // Digit label at a fixed top of 240, in bold Helvetica 12 and DesignNumberGrey, on the
    // Practice tab; number is read as Latin-1 text.
    return onTab(staticText(left, 240, 15, 15, QString::fromLatin1(number)).fontOf(Helvetica, 12, true).colour(palette::DesignNumberGrey), Practice);
}

ControlSpec MainHelp::picture(int left, int top, const char* name)
{
    // A 32 by 32 image well on the Awards tab showing the named picture at the given position.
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

void MainHelp::bindEvents(Bindings& b)
{
    // All 23 handlers declared in the header are bound here; RadioButton0 has only an Action
    // handler, while buttons 1 and 2 also react to the mouse entering and leaving.
    PLB_BIND(b, PushButton1_Action);
    PLB_BIND(b, RadioButton1_MouseExit);
    PLB_BIND(b, RadioButton1_MouseEnter);
    PLB_BIND(b, RadioButton1_Action);
    PLB_BIND(b, RadioButton2_MouseExit);
    PLB_BIND(b, RadioButton2_MouseEnter);
    PLB_BIND(b, RadioButton2_Action);
    PLB_BIND(b, CheckBox1_MouseExit);
    PLB_BIND(b, CheckBox1_MouseEnter);
    PLB_BIND(b, CheckBox1_Action);
    PLB_BIND(b, CheckBox2_Action);
    PLB_BIND(b, CheckBox2_MouseEnter);
    PLB_BIND(b, CheckBox2_MouseExit);
    PLB_BIND(b, CheckBox3_Action);
    PLB_BIND(b, CheckBox3_MouseEnter);
    PLB_BIND(b, CheckBox3_MouseExit);
    PLB_BIND(b, CheckBox4_Action);
    PLB_BIND(b, CheckBox4_MouseEnter);
    PLB_BIND(b, CheckBox4_MouseExit);
    PLB_BIND(b, CheckBox5_MouseExit);
    PLB_BIND(b, CheckBox5_MouseEnter);
    PLB_BIND(b, CheckBox5_Action);
    PLB_BIND(b, RadioButton0_Action);
}

// ---- The option panel: read the controls, apply a rule, write back what changed ----------------

HelpPanel MainHelp::readPanel() const
{
    // Index i of each array is panel item i + 1, so RadioButton0 is level 1 and StaticText18 is
    // the number beside CheckBox5.
    const RadioButton levels[] = {RadioButton0, RadioButton1, RadioButton2};
    const StaticText levelLabels[] = {StaticText3, StaticText11, StaticText12};
    const CheckBox boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};
    const StaticText numbers[] = {StaticText13, StaticText14, StaticText15, StaticText16, StaticText18};

    HelpPanel h;
    auto& p = h.panel;
    // The first ticked button in the order 0, 1, 2 sets the level (1 to 3), and once p.level is
    // non-zero the later buttons are ignored. Slot 0 of the level and box arrays is not written
    // here.
    for (int l = 1; l <= 3; ++l) {
        if (p.level == 0 && levels[l - 1].value())
            p.level = l;
        p.levelEnabled[l] = levels[l - 1].enabled();
        p.levelColour[l] = levelLabels[l - 1].textColour();
    }
    for (int i = 1; i <= 5; ++i) {
        p.boxes.ticked[i] = boxes[i - 1].value();
        p.boxes.enabled[i] = boxes[i - 1].enabled();
        p.numberColour[i] = numbers[i - 1].textColour();
    }
    p.typeLabel = StaticText17.text();
    // Only PopupMenu1's visibility goes into the panel, not its chosen item; PopupMenu2 is not
    // read at all.
    p.fractionsShown = PopupMenu1.visible();
    h.description = StaticText4.text();
    return h;
}

void MainHelp::writePanel(const HelpPanel& h)
{
    StaticText levelLabels[] = {StaticText3, StaticText11, StaticText12};
    CheckBox boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};
    StaticText numbers[] = {StaticText13, StaticText14, StaticText15, StaticText16, StaticText18};
    // A fresh read is compared with the rule's result so that only differing controls are set; a
    // rule that returns its input unchanged writes nothing.
    const HelpPanel was = readPanel();
    const auto& p = h.panel;

    // The level choice and the level buttons' enabled states are read but not written back here;
    // only the level label colours are.
    for (int l = 1; l <= 3; ++l)
        if (p.levelColour[l] != was.panel.levelColour[l])
            levelLabels[l - 1].setTextColour(p.levelColour[l]);
    for (int i = 1; i <= 5; ++i) {
        if (p.boxes.ticked[i] != was.panel.boxes.ticked[i])
            boxes[i - 1].setValue(p.boxes.ticked[i]);
        if (p.boxes.enabled[i] != was.panel.boxes.enabled[i])
            boxes[i - 1].setEnabled(p.boxes.enabled[i]);
        if (p.numberColour[i] != was.panel.numberColour[i])
            numbers[i - 1].setTextColour(p.numberColour[i]);
    }
    if (p.typeLabel != was.panel.typeLabel)
        StaticText17.setText(p.typeLabel);
    if (p.fractionsShown != was.panel.fractionsShown)
        PopupMenu1.setVisible(p.fractionsShown);
    if (h.description != was.description)
        StaticText4.setText(h.description);
}

// Read, change a copy, write back the differences. The rule takes a HelpPanel by value and returns
// the panel to be written.
template <class Rule> void MainHelp::apply(Rule rule)
{
    writePanel(rule(readPanel()));
}

void MainHelp::PushButton1_Action() { closeWindow(); }

// RadioButton0 to 2 pass levels 1 to 3, the same numbering readPanel uses.
void MainHelp::RadioButton0_Action() { apply([](HelpPanel p) { return helprules::chooseLevel(p, 1); }); }
void MainHelp::RadioButton1_Action() { apply([](HelpPanel p) { return helprules::chooseLevel(p, 2); }); }
void MainHelp::RadioButton2_Action() { apply([](HelpPanel p) { return helprules::chooseLevel(p, 3); }); }
void MainHelp::RadioButton1_MouseEnter() { apply([](HelpPanel p) { return helprules::enterLevel(p, 2); }); }
void MainHelp::RadioButton2_MouseEnter() { apply([](HelpPanel p) { return helprules::enterLevel(p, 3); }); }
void MainHelp::RadioButton1_MouseExit() { apply([](HelpPanel p) { return helprules::leaveLevel(p, 2); }); }
void MainHelp::RadioButton2_MouseExit() { apply([](HelpPanel p) { return helprules::leaveLevel(p, 3); }); }

// The box handlers pass 1 to 5, matching the order of readPanel's boxes array.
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
