#pragma once
// The rules of the option panel, as plain functions of plain values: the level choice, the five
// type boxes of the Challenging level, their hover hints, the name rule and the start buttons, and
// the level-and-type text of the two-player hand-over. No widget is touched here: the practice
// window reads its controls into an OptionPanel, applies a rule and writes the result back, and
// any other copy of the panel can use the same tick transitions and the same type in force.

#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "core/palette.h"

namespace optionrules {

// The resting text of the message line while the options are chosen.
inline const QString StartPrompt =
    QStringLiteral("To begin, enter your name or click a button for more info.");

// ---- The type boxes (boxes are numbered 1 to 5, as their labels read) ----

struct TypeBoxes {
    std::array<bool, 6> ticked{};   // index 1 to 5
    std::array<bool, 6> enabled{};  // index 1 to 5

    bool anyOfTwoToFive() const { return ticked[2] || ticked[3] || ticked[4] || ticked[5]; }
    bool operator==(const TypeBoxes&) const = default;
};

// The type in force, read from boxes 2 to 5 (never box 1) by the one order of tests that every
// reader of the boxes uses.
enum class TypeInForce {
    IntegerOnly,          // boxes 2 and 3
    NoDecimal,            // box 2
    NoFractions,          // box 3
    AllWithFractions,     // box 4
    DecimalsOrFractions,  // box 5
    AllAvailable,         // none of them
};

TypeInForce typeInForce(bool box2, bool box3, bool box4, bool box5);
TypeInForce typeInForce(const TypeBoxes& boxes);

// The boxes whose number labels show a type, in the order they are coloured.
std::vector<int> boxesOf(TypeInForce type);

// The option name of one box, as the box's own hover and click rules write it.
QString boxName(int box);
// The type in the wording of the boxes ("No Fractions", "All With Fractions"...).
QString typeName(TypeInForce type);
// The same type in the wording of the summary that leaving a level button puts back
// ("No Fractional Coefficients", "Fractional Coefficients Only"...).
QString summaryName(TypeInForce type);

enum class Shade { Red, Black, Grey };
QColor colourOf(Shade shade);

// What one click on a type box does to the boxes. `boxes` holds the tick as the click has just
// flipped it; `challenging` tells whether the Challenging level is chosen.
struct TickResult {
    TypeBoxes boxes;
    std::optional<QString> typeLabel;   // written into the type label, if anything
    std::optional<int> partnerRed;      // boxes 2 and 3: the partner whose label turns red
    Shade own = Shade::Black;           // the clicked box's own label
};
TickResult tickRule(TypeBoxes boxes, int box, bool challenging);

// ---- The whole option panel of the practice window ----

struct OptionPanel {
    int level = 0;                        // the level button chosen: 0 none, 1 to 3
    std::array<bool, 4> levelEnabled{};   // index 1 to 3: the level buttons
    std::array<QColor, 4> levelColour{};  // index 1 to 3: "Easy", "Average", "Challenging"
    TypeBoxes boxes;
    std::array<QColor, 6> numberColour{}; // index 1 to 5: the number labels of the boxes
    QString typeLabel;
    QString message;
    bool fractionsShown = false;          // the fraction pop-up of Easy and Average

    bool operator==(const OptionPanel&) const = default;
};

// Choosing a level (its button already chosen); nothing when `level` is not the one chosen.
OptionPanel chooseLevel(OptionPanel p, int level);
// The pointer moving onto and off a level button.
OptionPanel enterLevel(OptionPanel p, int level);
OptionPanel leaveLevel(OptionPanel p, int level);

// A click on a type box; `p.boxes` holds the tick as the click has flipped it.
OptionPanel clickBox(OptionPanel p, int box);
// The pointer moving onto and off a type box.
OptionPanel enterBox(OptionPanel p, int box);
OptionPanel leaveBox(OptionPanel p, int box);

// ---- Name, start buttons, hints, hand-over ----

// A name must begin with a letter A to Z or a to z.
bool nameAllowed(const QString& name);
// "Practise Now" and "2 Players" may be pressed: a name allowed and a level chosen.
bool startAllowed(const QString& name, int level);
// The hint that points to the level buttons shows over a disabled start button once a name is in.
bool showStartHint(bool buttonEnabled, const QString& name);

// The level and types in words, as the two-player window heads its game with it.
// `fractions` is the selection of the fraction pop-up (0 with simple fractions).
QString handOverLevelText(int level, int fractions, const TypeBoxes& boxes);

// The captions that name the kind of question.
QString questionCaption(bool inequalities);  // over the question box
QString answerCaption(bool inequalities);    // before the answer field

} // namespace optionrules
