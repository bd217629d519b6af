/*
 * Copies the option panel's state between the window's controls and an OptionPanel value. read
 * gathers every control into a value, a rule from optionrules changes that value, and write pushes
 * back only the fields that differ from the value read before the rule ran.
 */
#include "rules/practice/optionpanelcontrols.h"

using optionrules::OptionPanel;

OptionPanel OptionPanelControls::read() const
{
    OptionPanel p;
    for (int l = 1; l <= 3; ++l) {
        // The first level button found set becomes p.level and later ones are ignored; with none
        // set the level stays 0. Index 0 of every array is never read.
        if (p.level == 0 && levels[l].value())
            p.level = l;
        p.levelEnabled[l] = levels[l].enabled();
        p.levelColour[l] = levelLabels[l].textColour();
    }
    for (int i = 1; i <= 5; ++i) {
        p.boxes.ticked[i] = boxes[i].value();
        p.boxes.enabled[i] = boxes[i].enabled();
        p.numberColour[i] = numbers[i].textColour();
    }
    p.typeLabel = typeLabel.text();
    // Where the window has no message line the message stays empty, and write skips it on the same
    // test.
    if (message.exists())
        p.message = message.text();
    p.fractionsShown = fractions.visible();
    return p;
}

void OptionPanelControls::write(const OptionPanel& was, const OptionPanel& p) const
{
    // Each field is compared with `was`, so controls whose value did not change are left
    // untouched. Level button values and levelEnabled are read but never written back.
    for (int l = 1; l <= 3; ++l)
        if (p.levelColour[l] != was.levelColour[l])
            plb::StaticText(levelLabels[l]).setTextColour(p.levelColour[l]);
    if (p.fractionsShown != was.fractionsShown)
        plb::PopupMenu(fractions).setVisible(p.fractionsShown);
    for (int i = 1; i <= 5; ++i)
        if (p.boxes.ticked[i] != was.boxes.ticked[i])
            plb::CheckBox(boxes[i]).setValue(p.boxes.ticked[i]);
    for (int i = 1; i <= 5; ++i)
        if (p.boxes.enabled[i] != was.boxes.enabled[i])
            plb::CheckBox(boxes[i]).setEnabled(p.boxes.enabled[i]);
    if (p.typeLabel != was.typeLabel)
        plb::StaticText(typeLabel).setText(p.typeLabel);
    if (message.exists() && p.message != was.message)
        plb::StaticText(message).setText(p.message);
    for (int i = 1; i <= 5; ++i)
        if (p.numberColour[i] != was.numberColour[i])
            plb::StaticText(numbers[i]).setTextColour(p.numberColour[i]);
}
