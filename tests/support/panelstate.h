#pragma once
// An option panel's state in a few letters, so that a table of cases reads like the panel:
// the ticked and the enabled boxes as their numbers ("145"), and the colours of the number and
// level labels as one letter each.

#include <QString>

#include "core/palette.h"
#include "rules/practice/optionpanelcontrols.h"

namespace plbtest {

inline QString tickedBoxes(const OptionPanelControls& p)
{
    QString s;
    for (int i = 1; i <= 5; ++i)
        if (p.boxes[i].value())
            s += QString::number(i);
    return s;
}

inline QString enabledBoxes(const OptionPanelControls& p)
{
    QString s;
    for (int i = 1; i <= 5; ++i)
        if (p.boxes[i].enabled())
            s += QString::number(i);
    return s;
}

// R chosen, B a type that can be ticked, G a type out of play, d the design grey; boxes 1 to 5.
inline QString numberColours(const OptionPanelControls& p)
{
    QString s;
    for (int i = 1; i <= 5; ++i) {
        const QColor c = p.numbers[i].textColour();
        s += c == palette::OptionChosen ? 'R' : c == palette::NumberInPlay ? 'B'
           : c == palette::NumberOutOfPlay ? 'G' : c == palette::DesignNumberGrey ? 'd' : '?';
    }
    return s;
}

// R chosen, g not chosen, d the design grey; Easy, Average, Challenging.
inline QString levelColours(const OptionPanelControls& p)
{
    QString s;
    for (int l = 1; l <= 3; ++l) {
        const QColor c = p.levelLabels[l].textColour();
        s += c == palette::OptionChosen ? 'R' : c == palette::LevelNotChosen ? 'g'
           : c == palette::DesignLevelGrey ? 'd' : '?';
    }
    return s;
}

} // namespace plbtest
