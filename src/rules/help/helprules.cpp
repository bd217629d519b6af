/*
 * Wraps the option panel's rules for the help panel. Each handler takes a HelpPanel by value, runs
 * its panel through the optionrules function of the same name, and returns the copy with its
 * description and type label brought up to date. Choosing a level can show that level's text.
 * Leaving a box, or leaving Average while Challenging is chosen, puts back the summary of the type
 * in force through summarise.
 */
#include "rules/help/helprules.h"

#include "core/palette.h"

using namespace optionrules;

namespace helprules {

namespace {

// Puts the type in force back: its summary name, its description and its number labels.
void summarise(HelpPanel& p, const QString& decimalOrFractionText)
{
    const TypeInForce type = typeInForce(p.panel.boxes);
    p.panel.typeLabel = summaryName(type);
    // The type comes from the panel's boxes. Only DecimalsOrFractions takes the caller's text, so
    // leaveLevel and leaveBox can word that type differently.
    p.description = type == TypeInForce::DecimalsOrFractions ? decimalOrFractionText
                                                             : typeDescription(type);
    // Colours only the boxes of the type in force; any other box keeps the colour it had.
    for (int box : boxesOf(type))
        p.panel.numberColour[box] = palette::OptionChosen;
}

} // namespace

// Any level other than 1, 2 or 3 gives the empty text.
QString levelDescription(int level)
{
    switch (level) {
    case 1:
        return QStringLiteral(
            "Pellumbrastine will generate equations that are easy to solve, in the form "
            "2x + 5 = 11 and x/3 - 5 = 12. To exclude equations of the second type, select "
            "'Without Fractions' from the Popup Menu.");
    case 2:
        return QStringLiteral(
            "Pellumbrastine will generate sums of average difficulty. The equations will not "
            "have any decimals but may include those with simple fractions like x/3 - 5 = 12. "
            "To exclude the type with fractions, select 'Without Fractions' from the Popup Menu.");
    case 3:
        return QStringLiteral(
            "When you select 'Challenging', Option 1 is automatically selected for you. All "
            "types of equations available in Pellumbrastine will be presented at random. Select "
            "this option if you have learnt to solve the full range of equations and wish to "
            "improve from more practice.");
    default:
        return {};
    }
}

// AllAvailable breaks out to the text after the switch, as does any value that no case names.
QString typeDescription(TypeInForce type)
{
    switch (type) {
    case TypeInForce::IntegerOnly:
        return QStringLiteral(
            "When you check both Checkbox 2 and Checkbox 3, the equations will only have "
            "integers for the coefficient of x e.g. 3x, 5x, etc.");
    case TypeInForce::NoDecimal:
        return QStringLiteral(
            "The equations will NOT have any coefficients of x that are with decimals e.g. "
            "3.5x, 5.3x, etc. There may be fractional coefficients in these equations.");
    case TypeInForce::NoFractions:
        return QStringLiteral(
            "The equations will NOT have any coefficients of x that are fractions. There may "
            "be decimal coefficients such as 1.3x, 6.1x, etc. in these equations.");
    case TypeInForce::AllWithFractions:
        return QStringLiteral(
            "All the equations will have fractional coefficients for x. Select this option if "
            "you wish to practise solving equations involving fractions.");
    case TypeInForce::DecimalsOrFractions:
        return QStringLiteral(
            "The equations will be those with decimal and fractional coefficients of x. Select "
            "this option to practise solving equations with fractions and decimals.");
    case TypeInForce::AllAvailable:
        break;
    }
    return QStringLiteral(
        "Select this option if you have learnt to solve the full range of equations and wish "
        "to improve from more practice.");
}

HelpPanel chooseLevel(HelpPanel p, int level)
{
    // Both flags are read before optionrules::chooseLevel changes the panel, so they describe the
    // panel before the click. For example, a click on Challenging when it is already chosen and
    // boxes 2 to 5 are all clear shows the Challenging text.
    const bool chosen = p.panel.level == level;
    const bool noTypeYet = !p.panel.boxes.anyOfTwoToFive();
    p.panel = optionrules::chooseLevel(p.panel, level);
    if (level == 1 || level == 2) {
        if (chosen)
            p.description = levelDescription(level);
        // Easy and Average clear the type name whether or not their button is the chosen one.
        p.panel.typeLabel.clear();
    } else if (level == 3 && chosen && noTypeYet) {
        p.description = levelDescription(3);
    }
    return p;
}

HelpPanel enterLevel(HelpPanel p, int level)
{
    // Only Average and Challenging have an enter rule here; every other level comes back
    // unchanged.
    if (level == 2 || level == 3)
        p.panel = optionrules::enterLevel(p.panel, level);
    return p;
}

HelpPanel leaveLevel(HelpPanel p, int level)
{
    if (level != 2 && level != 3)
        return p;
    // A disabled level button leaves the whole help panel as it was, description included.
    if (!p.panel.levelEnabled[level])
        return p;
    p.panel = optionrules::leaveLevel(p.panel, level);
    // Leaving Average while Challenging is chosen puts the whole summary back, in words of
    // its own for decimals or fractions.
    if (level == 2 && p.panel.level == 3)
        summarise(p, QStringLiteral(
            "The equations will be those with coefficients of x that are with decimals e.g. "
            "3.5x, 5.3x, etc., and those with fractional coefficients of x."));
    return p;
}

HelpPanel clickBox(HelpPanel p, int box)
{
    // Clicking or entering a box changes only the panel; the description stays as it was until the
    // pointer leaves the box.
    p.panel = optionrules::clickBox(p.panel, box);
    return p;
}

HelpPanel enterBox(HelpPanel p, int box)
{
    p.panel = optionrules::enterBox(p.panel, box);
    return p;
}

HelpPanel leaveBox(HelpPanel p, int box)
{
    // A box outside 1 to 5, or a disabled box, returns the panel untouched and skips the summary.
    if (box < 1 || box > 5 || !p.panel.boxes.enabled[box])
        return p;
    p.panel = optionrules::leaveBox(p.panel, box);
    // The summary uses the standard DecimalsOrFractions description here, not the wording that
    // leaveLevel passes.
    summarise(p, typeDescription(TypeInForce::DecimalsOrFractions));
    return p;
}

} // namespace helprules
