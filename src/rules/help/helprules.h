#pragma once
// The rules of the help window's copy of the option panel. The boxes tick and exclude each other,
// the level buttons choose, preview and restore exactly as in the practice window, so these rules
// stand on the practice window's own; what the help window adds is a description of the option
// in a text of its own, and the summary wording when the pointer leaves a box. No widget is
// touched here.

#include "rules/practice/optionrules.h"

namespace helprules {

// The panel as the help window shows it: the practice window's panel (its message line unused)
// and the description beside it.
struct HelpPanel {
    optionrules::OptionPanel panel;
    QString description;

    bool operator==(const HelpPanel&) const = default;
};

inline const QString NothingSelected = QStringLiteral("(No option has been selected.)");

// What a level is about, as choosing it tells (1 Easy, 2 Average, 3 Challenging).
QString levelDescription(int level);
// What the type in force means, as leaving a type box tells.
QString typeDescription(optionrules::TypeInForce type);

// A level button clicked (the button already chosen by the click).
HelpPanel chooseLevel(HelpPanel p, int level);
// The pointer onto and off a level button. Only Average and Challenging have pointer rules.
HelpPanel enterLevel(HelpPanel p, int level);
HelpPanel leaveLevel(HelpPanel p, int level);

// A type box clicked (its tick already flipped by the click), entered and left.
HelpPanel clickBox(HelpPanel p, int box);
HelpPanel enterBox(HelpPanel p, int box);
HelpPanel leaveBox(HelpPanel p, int box);

} // namespace helprules
