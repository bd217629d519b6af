/*
 * Implements the option panel's rules on plain values. Each panel function takes an OptionPanel by
 * value, applies one event (a level chosen or hovered, a box clicked or hovered) and returns the
 * changed copy. Clicks go through tickRule, which works on the boxes alone, and the panel then
 * turns its result into colours and texts. The type in force is always derived by typeInForce from
 * boxes 2 to 5, and boxesOf and the name functions turn it into labels and red numbers.
 */
#include "rules/practice/optionrules.h"

namespace optionrules {

namespace {

const QString AllAvailableTypes = QStringLiteral("All Available Types");
const QString IntegerCoefficientsOnly = QStringLiteral("Integer Coefficients Only");
const QString ChangeByMouse = QStringLiteral("To change the option, click the mouse.");
const QString SelectByMouse = QStringLiteral("To select this option, click the mouse.");
const QString DeselectByMouse = QStringLiteral("To deselect this option, click the mouse.");
const QString ChangeByOtherBox = QStringLiteral("To change this option, click another Check Box.");

bool validBox(int box)
{
    return box >= 1 && box <= 5;
}

int partnerOf(int box)
{
    // Swaps 2 and 3; any other box gives 2, and callers pass only 2 or 3.
    return box == 2 ? 3 : 2;
}

// Red when ticked, black when unticked but enabled, grey when unticked and disabled.
Shade ownShade(const TypeBoxes& b, int box)
{
    if (b.ticked[box])
        return Shade::Red;
    return b.enabled[box] ? Shade::Black : Shade::Grey;
}

} // namespace

TypeInForce typeInForce(bool box2, bool box3, bool box4, bool box5)
{
    // The order of tests sets precedence: 2 and 3 together beat either alone, and 2 or 3 beats 4
    // and 5. For example, boxes 2 and 5 both ticked give NoDecimal.
    if (box2 && box3)
        return TypeInForce::IntegerOnly;
    if (box2)
        return TypeInForce::NoDecimal;
    if (box3)
        return TypeInForce::NoFractions;
    if (box4)
        return TypeInForce::AllWithFractions;
    if (box5)
        return TypeInForce::DecimalsOrFractions;
    return TypeInForce::AllAvailable;
}

TypeInForce typeInForce(const TypeBoxes& b)
{
    return typeInForce(b.ticked[2], b.ticked[3], b.ticked[4], b.ticked[5]);
}

std::vector<int> boxesOf(TypeInForce type)
{
    switch (type) {
    case TypeInForce::IntegerOnly: return {2, 3};
    case TypeInForce::NoDecimal: return {2};
    case TypeInForce::NoFractions: return {3};
    case TypeInForce::AllWithFractions: return {4};
    case TypeInForce::DecimalsOrFractions: return {5};
    case TypeInForce::AllAvailable: break;
    }
    // AllAvailable maps to box 1, whose number label stands for all types.
    return {1};
}

QString boxName(int box)
{
    switch (box) {
    case 2: return QStringLiteral("No Decimal Coefficients");
    case 3: return QStringLiteral("No Fractions");
    case 4: return QStringLiteral("All With Fractions");
    case 5: return QStringLiteral("All Decimals Or Fractions");
    default: return AllAvailableTypes;
    }
}

QString typeName(TypeInForce type)
{
    // IntegerOnly has two boxes, and the front one would give box 2's name, so it is named apart.
    if (type == TypeInForce::IntegerOnly)
        return IntegerCoefficientsOnly;
    return boxName(boxesOf(type).front());
}

QString summaryName(TypeInForce type)
{
    switch (type) {
    case TypeInForce::NoFractions: return QStringLiteral("No Fractional Coefficients");
    case TypeInForce::AllWithFractions: return QStringLiteral("Fractional Coefficients Only");
    case TypeInForce::DecimalsOrFractions:
        return QStringLiteral("Decimal && Fractional Coefficients");
    default: return typeName(type);
    }
}

QColor colourOf(Shade shade)
{
    switch (shade) {
    case Shade::Red: return palette::OptionChosen;
    case Shade::Black: return palette::NumberInPlay;
    case Shade::Grey: break;
    }
    return palette::NumberOutOfPlay;
}

// `b` is a copy with the click's flip already in it. A ticked box clears the boxes it excludes,
// and an untick that would leave none of 2 to 5 ticks box 1 again. typeLabel stays empty where no
// branch sets it. For a box outside 1 to 5, the boxes come back unchanged and own stays Black.
TickResult tickRule(TypeBoxes b, int box, bool challenging)
{
    TickResult r;
    auto& t = b.ticked;
    if (box == 1) {
        if (t[1]) {
            t[2] = t[3] = t[4] = t[5] = false;
            r.typeLabel = AllAvailableTypes;
        } else if (!b.anyOfTwoToFive()) {
            // The last type cannot be taken away.
            t[1] = true;
            r.typeLabel = AllAvailableTypes;
        }
        // This test runs after both branches above, so outside Challenging box 1 ends unticked and
        // disabled even where it was just ticked again; the label may still read all available
        // types.
        if (!challenging) {
            t[1] = false;
            b.enabled[1] = false;
        }
    } else if (box == 2 || box == 3) {
        const int partner = partnerOf(box);
        if (t[box]) {
            // Ticking 2 or 3 keeps its partner, so both can be ticked together; 4 and 5 exclude
            // each other and everything else.
            t[1] = t[4] = t[5] = false;
            if (t[partner]) {
                r.partnerRed = partner;
                r.typeLabel = IntegerCoefficientsOnly;
            } else {
                r.typeLabel = boxName(box);
            }
        } else if (t[partner]) {
            r.partnerRed = partner;
            r.typeLabel = boxName(partner);
        } else if (!b.anyOfTwoToFive()) {
            t[1] = true;
            r.typeLabel = AllAvailableTypes;
        }
    } else if (box == 4 || box == 5) {
        if (t[box]) {
            t[1] = t[2] = t[3] = false;
            t[box == 4 ? 5 : 4] = false;
            r.typeLabel = boxName(box);
        } else if (!b.anyOfTwoToFive()) {
            t[1] = true;
            r.typeLabel = AllAvailableTypes;
        }
    }
    // Copied only after every change, so the result carries the ticks and flags of the Challenging
    // test.
    r.boxes = b;
    if (validBox(box))
        r.own = ownShade(b, box);
    return r;
}

// ---- The option panel ----

OptionPanel chooseLevel(OptionPanel p, int level)
{
    // Acts only on the button that is already chosen; any other level, or one out of 1 to 3,
    // returns p unchanged.
    if (level < 1 || level > 3 || p.level != level)
        return p;
    for (int i = 1; i <= 3; ++i)
        p.levelColour[i] = i == level ? palette::OptionChosen : palette::LevelNotChosen;
    p.fractionsShown = level != 3;
    // Easy and Average untick and disable boxes 2 to 5 and grey all five numbers. Box 1's tick and
    // enabled flag are left as they were.
    if (level != 3) {
        for (int i = 2; i <= 5; ++i)
            p.boxes.ticked[i] = false;
        for (int i = 2; i <= 5; ++i)
            p.boxes.enabled[i] = false;
        p.typeLabel.clear();
        p.message = StartPrompt;
        for (int i = 1; i <= 5; ++i)
            p.numberColour[i] = palette::NumberOutOfPlay;
        return p;
    }
    for (int i = 1; i <= 5; ++i)
        p.boxes.enabled[i] = true;
    // Challenging enables all five boxes. Box 1 is ticked only when none of 2 to 5 is, so an
    // earlier choice of types is kept together with its labels.
    if (!p.boxes.anyOfTwoToFive()) {
        // The label "1" keeps its colour until a rule of the boxes colours it.
        p.boxes.ticked[1] = true;
        p.typeLabel = AllAvailableTypes;
        p.message = StartPrompt;
        for (int i = 2; i <= 5; ++i)
            p.numberColour[i] = palette::NumberInPlay;
    }
    return p;
}

OptionPanel enterLevel(OptionPanel p, int level)
{
    // Disabled buttons get no hover effect. Hovering Easy or Average previews that level by
    // greying the numbers and clearing the type label; hovering Challenging leaves the boxes'
    // labels alone.
    if (level < 1 || level > 3 || !p.levelEnabled[level])
        return p;
    for (int i = 1; i <= 3; ++i)
        p.levelColour[i] = i == level ? palette::OptionChosen : palette::LevelNotChosen;
    if (level != 3) {
        for (int i = 1; i <= 5; ++i)
            p.numberColour[i] = palette::NumberOutOfPlay;
        p.typeLabel.clear();
    }
    return p;
}

OptionPanel leaveLevel(OptionPanel p, int level)
{
    if (level < 1 || level > 3 || !p.levelEnabled[level])
        return p;
    // The highlight goes back to the chosen level; with none chosen, all three take the not-chosen
    // colour.
    for (int i = 1; i <= 3; ++i)
        p.levelColour[i] = palette::LevelNotChosen;
    if (p.level >= 1 && p.level <= 3)
        p.levelColour[p.level] = palette::OptionChosen;
    // Entering Easy or Average greyed the Challenging summary; put it back. The other labels
    // keep the grey of the preview.
    if (level != 3 && p.level == 3) {
        // For example, boxes 2 and 3 ticked give "Integer Coefficients Only" with numbers 2 and 3
        // red, and box 3 alone gives "No Fractional Coefficients" with number 3 red.
        const TypeInForce type = typeInForce(p.boxes);
        p.typeLabel = summaryName(type);
        for (int box : boxesOf(type))
            p.numberColour[box] = palette::OptionChosen;
    }
    return p;
}

OptionPanel clickBox(OptionPanel p, int box)
{
    if (!validBox(box))
        return p;
    // Box 1 may stay ticked only while p.level is 3.
    const TickResult r = tickRule(p.boxes, box, p.level == 3);
    p.boxes = r.boxes;
    if (r.typeLabel)
        p.typeLabel = *r.typeLabel;
    if (r.partnerRed)
        p.numberColour[*r.partnerRed] = palette::OptionChosen;
    // The clicked box's number always takes its own shade. A red partner is set before it, so the
    // own shade cannot overwrite it.
    p.numberColour[box] = colourOf(r.own);
    // Boxes 2 to 5 always get the change hint. Box 1 gets its hint only when it ends ticked;
    // otherwise the message is left as it was.
    if (box != 1)
        p.message = ChangeByMouse;
    else if (p.boxes.ticked[1])
        p.message = ChangeByOtherBox;
    return p;
}

OptionPanel enterBox(OptionPanel p, int box)
{
    // The hovered number turns red and the other four black whatever their ticks, and the type
    // label previews the hovered box's name.
    if (!validBox(box) || !p.boxes.enabled[box])
        return p;
    const auto& t = p.boxes.ticked;
    p.typeLabel = boxName(box);
    for (int i = 1; i <= 5; ++i)
        p.numberColour[i] = i == box ? palette::OptionChosen : palette::NumberInPlay;
    // The tests run in order: unticked boxes invite a select. A ticked box 1 points to another
    // box, with a leading blank. A ticked 2 or 3 whose partner is also ticked invites a deselect,
    // and any other ticked box a change.
    if (!t[box])
        p.message = SelectByMouse;
    else if (box == 1)
        p.message = QStringLiteral(" ") + ChangeByOtherBox;
    else if ((box == 2 || box == 3) && t[partnerOf(box)])
        p.message = DeselectByMouse;
    else
        p.message = ChangeByMouse;
    return p;
}

OptionPanel leaveBox(OptionPanel p, int box)
{
    if (!validBox(box) || !p.boxes.enabled[box])
        return p;
    // Only an unticked box's number goes back to black. The other numbers keep the black that
    // enterBox gave them until the type in force colours its own boxes red below.
    p.message = StartPrompt;
    if (!p.boxes.ticked[box])
        p.numberColour[box] = palette::NumberInPlay;
    const TypeInForce type = typeInForce(p.boxes);
    p.typeLabel = typeName(type);
    // With no type box ticked, boxesOf gives {1}, so number 1 turns red.
    for (int b : boxesOf(type))
        p.numberColour[b] = palette::OptionChosen;
    return p;
}

// ---- Name, start buttons, hints, hand-over ----

bool nameAllowed(const QString& name)
{
    // Only the first character is tested, and only against ASCII letters. "Ann" is allowed, while
    // "3ben" and an empty name are not.
    if (name.isEmpty())
        return false;
    const char16_t c = name.front().unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool startAllowed(const QString& name, int level)
{
    // Level 0, no button chosen, blocks both start buttons.
    return nameAllowed(name) && level >= 1 && level <= 3;
}

bool showStartHint(bool buttonEnabled, const QString& name)
{
    // Shows for any non-empty name while the button is disabled, including a name that nameAllowed
    // rejects.
    return !buttonEnabled && !name.isEmpty();
}

QString handOverLevelText(int level, int fractions, const TypeBoxes& boxes)
{
    // Selection 0 of the pop-up reads "With Fractions" and any other selection "No Fractions". A
    // level outside 1 to 3 gives an empty text.
    switch (level) {
    case 1:
        return fractions == 0 ? QStringLiteral("Easy (With Fractions)")
                              : QStringLiteral("Easy (No Fractions)");
    case 2:
        return fractions == 0 ? QStringLiteral("Average (With Fractions)")
                              : QStringLiteral("Average (No Fractions)");
    case 3:
        break;
    default:
        return {};
    }
    switch (typeInForce(boxes)) {
    case TypeInForce::IntegerOnly: return QStringLiteral("Challenging (Integer Coef. Only)");
    case TypeInForce::NoDecimal: return QStringLiteral("Challenging (No Decimal Coef.)");
    case TypeInForce::NoFractions: return QStringLiteral("Challenging (No Fractions)");
    case TypeInForce::AllWithFractions: return QStringLiteral("Challenging (With Fractions)");
    case TypeInForce::DecimalsOrFractions:
        return QStringLiteral("Challenging (Decimals or Fractions)");
    case TypeInForce::AllAvailable: break;
    }
    return QStringLiteral("Challenging (All Available Types)");
}

QString questionCaption(bool inequalities)
{
    return inequalities ? QStringLiteral("Solve the inequality")
                        : QStringLiteral("Solve the equation");
}

QString answerCaption(bool inequalities)
{
    return inequalities ? QStringLiteral("Your answer:  x") : QStringLiteral("Your answer:  x =");
}

} // namespace optionrules
