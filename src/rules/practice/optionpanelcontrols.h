#pragma once
// The controls of an option panel. The practice window and the help window's working copy have
// the same parts (three level buttons with their labels, five type boxes with their numbers, the
// type's name, the fraction pop-up), partly under other names; the panel's rules are read from
// and written back to them in one way.

#include <array>

#include "platform/controls.h"
#include "rules/practice/optionrules.h"

struct OptionPanelControls {
    std::array<plb::RadioButton, 4> levels;      // 1 Easy, 2 Average, 3 Challenging
    std::array<plb::StaticText, 4> levelLabels;  // likewise
    std::array<plb::CheckBox, 6> boxes;          // types 1 to 5
    std::array<plb::StaticText, 6> numbers;      // the numbers under the boxes
    plb::StaticText typeLabel;
    plb::PopupMenu fractions;
    plb::StaticText message;                     // the message line, where the window has one

    optionrules::OptionPanel read() const;
    // Writes what a rule changed; ticks and flags set from here run no handler of the boxes.
    void write(const optionrules::OptionPanel& was, const optionrules::OptionPanel& now) const;
};
