// Equation pages 8 to 11: a fraction times a bracket; answers keyed in as decimals.
//
// Pages 9b and 11 come as design tables (# | Name | Text | Left | Top | Width | Height | Size |
// Style | Colour | Align), the rows in creation order; pages 8 to 10 as worked rows by text role.

#include "app/module1.h"
#include "app/runcontext.h"
#include "tutorial/pagegroups.h"
#include "tutorial/pagerows.h"
#include "tutorial/tutorialpage.h"

namespace {

// Shared palette for both table formats. Design rows reach these constants through colourOf, and
// worked rows reach them by pointer in convert's Look. Black is also what colourOf returns for any
// Colour value that has no case of its own.
const QColor Black(0, 0, 0);
const QColor Blue(0x18, 0x22, 0xCD);
const QColor Red(0xEF, 0x1F, 0x1D);
const QColor Orange(0xF6, 0x3F, 0x1B);
// Only the design Colour orangeDeep leads here, and no worked role uses it. On page 11 the orange
// fractions have Orange numerators (rows 70 and 72) and OrangeDeep denominators (rows 71 and 73).
const QColor OrangeDeep(0xFA, 0x4E, 0x19);

// ---- Design tables. Style: B bold, U underlined, BU both, one a single-line text, none plain;
// line a line from (Left, Top) to (Left + Width, Top + Height), 1 px wide.
namespace design {

// One Style value packs the line-or-text choice, bold, underline and wrapping together. convert
// makes B and BU bold, U and BU underlined, and only one single-line. For line it builds a line
// and ignores Text, Size, Align and Parent. So page 9b's BU "4" numerator comes out bold,
// underlined and wrapping.
enum Style { none, B, U, BU, one, line };
// colourOf maps each value to one of the QColor constants above. Black is listed so a row can name
// it, and it shares colourOf's final return with any value that has no case.
enum Colour { black, blue, red, orange, orangeDeep };
// convert maps this to plb::Align. Centre is used on fraction digits and multipliers, and right on
// the whole part of a mixed number. Left, and any other value, become plb::Align::Left.
enum Align { left, centre, right };

// One design-table row. Its fields are initialised in the order of the column header above the
// tables, so every Page9b and Page11 entry must list Name, Text, box, Size, Style, Colour, Align
// and Parent in exactly that order.
struct Row {
    int no;
    // Control name, passed to textControl or lineControl. equationPages08to11 finds StaticText89
    // and StaticText74 on page 11 by this name to rewrite their text, so renaming those rows
    // detaches them from their handlers.
    const char* name;
    const char* text;
    // For text, the box is passed to textControl unchanged. For a line, Width and Height are the
    // offset to the end point, so Line3 at (5, 179) with Width 500 and Height 0 runs to (505,
    // 179).
    int left, top, width, height;
    // Font size handed to textControl. Line rows carry 0 here, and convert never reads it for
    // them.
    int size;
    Style style;
    Colour colour;
    Align align;
    // Name of another control, passed as textControl's last argument. Fraction pieces often name
    // the equation line they sit in, e.g. page 9b's "9" denominator names StaticText1. Line rows
    // never pass it on.
    const char* parent;
};

// Case black breaks out instead of returning Black itself. That way it and any value outside the
// enum share the single fallback return below.
QColor colourOf(Colour c)
{
    switch (c) {
    case blue: return Blue;
    case red: return Red;
    case orange: return Orange;
    case orangeDeep: return OrangeDeep;
    case black: break;
    }
    // Reached for black, and for any Colour value without a case above. An enumerator added to
    // Colour without a case here is therefore drawn black.
    return Black;
}

// Turns one design row into a plb::ControlSpec. Line rows return early through lineControl. Every
// other style builds a text control and then sets underline and alignment on the result, because
// those two are not among the arguments passed to textControl.
plb::ControlSpec convert(const Row& r)
{
    // Tested first because a line row's Text, Size and Align are meaningless. Only Name, the box
    // and Colour are used. Page 9b's red Line11 runs from (106, 141) to (122, 141), just above the
    // red divisor "4" whose box starts at top 144.
    if (r.style == line)
        return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, colourOf(r.colour));
    // Bold is on for B and BU. The wrap flag is false only for one, so explanation rows marked one
    // stay on a single line, while plain, bold and underlined texts are created multi-line. Parent
    // is forwarded exactly as the row gives it.
    plb::ControlSpec s = pagerows::textControl(r.name, r.left, r.top, r.width, r.height, r.text, r.size,
                                               colourOf(r.colour), r.style == B || r.style == BU,
                                               r.style != one, r.parent);
    // Set after creation. On a numerator the underline is the fraction bar: page 9b's "80" (style
    // U, top 51) sits 11 px above its "9" denominator at top 62.
    s.font.underline = r.style == U || r.style == BU;
    s.align = r.align == centre ? plb::Align::Centre : r.align == right ? plb::Align::Right : plb::Align::Left;
    // The spec is returned by value with underline and alignment already applied, so callers
    // receive a complete control.
    return s;
}

// Within namespace design, the name convert resolves to design::convert. Page9b and Page11
// therefore get the Style and Colour rules above. The whole table and the converter are handed to
// pagerows::convertRows, which builds the vector.
std::vector<plb::ControlSpec> controls(std::span<const Row> rows) { return pagerows::convertRows(rows, convert); }

// # | Name | Text | Left | Top | Width | Height | Size | Style | Colour | Align | Parent

// Page 9b: Examples 28 and 29.
constexpr Row Page9b[] = {
    {1, "StaticText38", "3a – 15          =  –51", 77, 294, 192, 22, 12, none, black, left, ""},
    {2, "StaticText39", " + 15", 116, 294, 36, 16, 12, none, red, left, "StaticText38"},
    {3, "StaticText40", "+ 15", 190, 294, 36, 16, 12, none, red, left, "StaticText38"},
    {4, "StaticText2", "Example 28", 10, 6, 101, 16, 12, B, black, left, ""},
    {5, "Line3", "", 5, 179, 500, 0, 0, line, black, left, ""},
    {6, "StaticText7", "Example 29", 10, 188, 101, 16, 12, B, black, left, ""},
    {7, "StaticText29", "(a + 2) – 3   =  –", 85, 241, 192, 22, 12, none, black, left, ""},
    {8, "StaticText33", "7", 169, 248, 22, 15, 10, none, black, centre, "StaticText29"},
    {9, "StaticText1", "Solve     (a + 4)  + 4 =        ", 23, 27, 192, 22, 12, B, blue, left, ""},
    {10, "StaticText10", "9", 145, 34, 22, 15, 10, B, blue, centre, "StaticText1"},
    {11, "StaticText11", "8", 132, 27, 19, 17, 12, B, blue, right, "StaticText1"},
    {12, "StaticText22", "4", 62, 24, 10, 15, 10, BU, blue, centre, ""},
    {13, "StaticText23", "9", 62, 35, 10, 15, 10, B, blue, centre, ""},
    {14, "StaticText9", "8", 151, 23, 10, 15, 10, BU, blue, centre, ""},
    {15, "StaticText3", " (a + 4)  + 4 =          ", 62, 55, 192, 22, 12, none, black, left, ""},
    {16, "StaticText8", "9", 141, 62, 22, 15, 10, none, black, centre, "StaticText3"},
    {17, "StaticText4", "4", 53, 52, 10, 15, 10, U, black, centre, ""},
    {18, "StaticText5", "9", 53, 63, 10, 15, 10, none, black, centre, ""},
    {19, "StaticText6", "80", 143, 51, 17, 15, 10, U, black, centre, ""},
    {20, "StaticText58", "9 x", 34, 51, 20, 14, 10, none, orange, centre, ""},
    {21, "StaticText13", "4(a + 4)  + 36 = 80", 52, 76, 192, 22, 12, none, black, left, ""},
    {22, "StaticText14", "4a +16 + 36 = 80", 60, 94, 192, 22, 12, none, black, left, ""},
    {23, "StaticText15", "4a  + 52          = 80 ", 51, 112, 192, 22, 12, none, black, left, ""},
    {24, "StaticText24", " – 52", 96, 112, 36, 16, 12, none, red, left, "StaticText15"},
    {25, "StaticText16", " – 52", 152, 112, 36, 16, 12, none, red, left, "StaticText15"},
    {26, "StaticText17", "  ", 107, 129, 117, 22, 12, none, black, left, ""},
    {27, "StaticText36", "3(a + 2)  – 21  =  –51 ", 72, 262, 192, 22, 12, none, black, left, ""},
    {28, "StaticText34", "7 x", 60, 237, 15, 15, 10, none, orange, centre, ""},
    {29, "StaticText37", "a  = –12    (Answer)", 138, 339, 117, 22, 12, none, black, left, ""},
    {30, "StaticText41", "[Multiply each side by 9, to remove the denominators.]", 231, 50, 274, 24, 10, one, blue, left, ""},
    {31, "StaticText44", "[Remove the brackets: 4(a + 4) = 4 x a + 4 x 4.]\r", 231, 85, 232, 28, 10, one, blue, left, ""},
    {32, "StaticText45", "[Subtract 52 from each side, to remove 52 from the left side.]\r", 231, 107, 276, 20, 10, one, blue, left, ""},
    {33, "StaticText47", "[Add 15 to each side, to remove (–15) from the left side.]\r", 240, 289, 260, 20, 10, one, blue, left, ""},
    {34, "StaticText61", "[Multiply each side by  7.]\r", 240, 237, 159, 20, 10, one, blue, left, ""},
    {35, "StaticText20", "Solve     (a + 2) – 3 =        ", 21, 209, 192, 22, 12, B, blue, left, ""},
    {36, "StaticText27", "7", 147, 215, 22, 15, 10, B, blue, centre, "StaticText20"},
    {37, "StaticText28", "–7", 125, 209, 28, 17, 12, B, blue, right, "StaticText20"},
    {38, "StaticText21", "3", 61, 206, 10, 15, 10, BU, blue, centre, ""},
    {39, "StaticText25", "7", 61, 217, 10, 15, 10, B, blue, centre, ""},
    {40, "StaticText26", "2", 153, 204, 10, 15, 10, BU, blue, centre, ""},
    {41, "StaticText30", "3", 76, 238, 10, 15, 10, U, black, centre, ""},
    {42, "StaticText31", "7", 76, 249, 10, 15, 10, none, black, centre, ""},
    {43, "StaticText32", "51", 171, 237, 17, 15, 10, U, black, centre, ""},
    {44, "StaticText19", "9x", 100, 49, 20, 14, 10, none, orange, centre, ""},
    {45, "StaticText52", "a  =  7    (Answer)", 114, 158, 140, 24, 12, none, black, left, ""},
    {46, "StaticText53", "4a  =  28", 108, 130, 117, 22, 12, none, black, left, ""},
    {47, "StaticText35", "7 x", 158, 235, 15, 15, 10, none, orange, centre, ""},
    {48, "StaticText43", "3a + 6 – 21  =  –51", 83, 278, 192, 22, 12, none, black, left, ""},
    {49, "StaticText48", "3a =  –36", 134, 311, 121, 19, 12, none, black, left, ""},
    {50, "StaticText62", "[Divide each side by  3.]\r", 240, 312, 159, 20, 10, one, blue, left, ""},
    {51, "StaticText63", "9 x", 128, 49, 20, 14, 10, none, orange, centre, ""},
    {52, "Line11", "", 106, 141, 16, 0, 0, line, red, left, ""},
    {53, "StaticText12", "4", 104, 144, 22, 11, 12, none, red, centre, ""},
    {54, "Line12", "", 140, 141, 15, 0, 0, line, red, left, ""},
    {55, "StaticText18", "4", 138, 144, 20, 11, 12, none, red, centre, ""},
    {56, "StaticText46", "[Divide each side by  4.]\r", 231, 131, 159, 20, 10, one, blue, left, ""},
    {57, "StaticText42", "7 x", 119, 235, 15, 15, 10, none, orange, centre, ""},
    {58, "Line10", "", 134, 322, 12, 0, 0, line, red, left, ""},
    {59, "StaticText49", "3", 129, 325, 22, 11, 12, none, red, centre, ""},
    {60, "Line13", "", 171, 322, 12, 0, 0, line, red, left, ""},
    {61, "StaticText50", "3", 168, 325, 20, 11, 12, none, red, centre, ""},
    {62, "StaticText51", "[Remove the brackets: 3(a + 2) = 3 x a + 3 x 2.]\r", 240, 252, 232, 28, 10, one, blue, left, ""},
};

// Page 11: Examples 31 and 32.
constexpr Row Page11[] = {
    {1, "StaticText7", "4a  =  1", 106, 108, 126, 15, 12, none, black, left, ""},
    {2, "StaticText4", "4a  =  1", 106, 93, 126, 15, 12, none, black, left, ""},
    {3, "StaticText31", "– 7a =              – 2a", 94, 227, 125, 20, 12, none, black, left, ""},
    {4, "StaticText53", "– ", 128, 228, 19, 17, 12, none, black, right, "StaticText31"},
    {5, "StaticText2", "Example 31", 10, 6, 90, 16, 12, B, black, left, ""},
    {6, "Line4", "", 5, 170, 500, 0, 0, line, black, left, ""},
    {7, "StaticText21", "Solve      + 8a  =      + 4a", 27, 27, 211, 22, 12, B, blue, left, ""},
    {8, "StaticText23", "4", 68, 34, 10, 15, 10, B, blue, centre, "StaticText21"},
    {9, "StaticText10", "4", 118, 34, 22, 15, 10, B, blue, centre, "StaticText21"},
    {10, "StaticText11", "1", 106, 27, 19, 17, 12, B, blue, right, "StaticText21"},
    {11, "StaticText22", "1", 68, 23, 10, 15, 10, BU, blue, centre, ""},
    {12, "StaticText3", "  + 8a         =  1     + 4a", 65, 55, 134, 18, 12, none, black, left, ""},
    {13, "StaticText26", "– ", 99, 55, 15, 15, 12, none, red, left, "StaticText3"},
    {14, "StaticText9", "1", 124, 23, 10, 15, 10, BU, blue, centre, ""},
    {15, "StaticText12", "1", 58, 51, 10, 15, 10, U, black, centre, ""},
    {16, "StaticText13", "4", 58, 62, 10, 15, 10, none, black, centre, ""},
    {17, "StaticText16", "1", 141, 51, 16, 15, 10, U, black, centre, ""},
    {18, "StaticText20", "4", 138, 62, 22, 15, 10, none, black, centre, ""},
    {19, "StaticText33", "8a          =  1  + 4a", 80, 75, 155, 18, 12, none, black, left, ""},
    {20, "StaticText79", "– 4a", 97, 75, 30, 15, 12, none, red, left, "StaticText33"},
    {21, "StaticText41", "– 4a", 181, 75, 30, 15, 12, none, red, left, "StaticText33"},
    {22, "Line11", "", 105, 119, 16, 0, 0, line, red, left, ""},
    {23, "StaticText38", "4", 102, 122, 22, 11, 12, none, red, centre, ""},
    {24, "Line12", "", 139, 119, 7, 0, 0, line, red, left, ""},
    {25, "StaticText39", "4", 133, 122, 20, 11, 12, none, red, centre, ""},
    {26, "StaticText40", "a  =      (Answer)", 112, 141, 108, 18, 12, none, black, left, ""},
    {27, "StaticText42", "[Subtract     from each side, to remove      from the left side.]\r", 218, 55, 298, 19, 10, one, blue, left, ""},
    {28, "StaticText43", "[Divide each side by 4.]\r", 218, 107, 144, 20, 10, one, blue, left, ""},
    {29, "StaticText48", "2", 79, 223, 10, 15, 10, U, black, centre, ""},
    {30, "StaticText49", "5", 79, 234, 10, 15, 10, none, black, centre, ""},
    {31, "StaticText50", "21", 147, 223, 16, 15, 10, U, black, centre, ""},
    {32, "StaticText51", "10", 143, 234, 22, 15, 10, none, black, centre, ""},
    {33, "StaticText60", "a  =       (Answer)", 111, 369, 108, 18, 12, none, black, left, ""},
    {34, "StaticText68", "4 – 70a        = – 21 – 20a", 55, 249, 145, 18, 12, none, black, left, ""},
    {35, "StaticText24", "1", 137, 137, 10, 15, 10, U, black, centre, ""},
    {36, "StaticText25", "4", 137, 148, 10, 15, 10, none, black, centre, ""},
    {37, "StaticText89", "[Key in as 0.25.]\r", 218, 138, 144, 20, 10, one, blue, left, ""},
    {38, "StaticText90", "Solve      – 7a =           – 2a", 27, 200, 278, 21, 12, B, blue, left, ""},
    {39, "StaticText94", "10", 126, 205, 22, 15, 10, B, blue, centre, "StaticText90"},
    {40, "StaticText95", "–2", 111, 200, 19, 17, 12, B, blue, right, "StaticText90"},
    {41, "StaticText91", "2", 68, 196, 10, 15, 10, BU, blue, centre, ""},
    {42, "StaticText92", "5", 68, 207, 10, 15, 10, B, blue, centre, ""},
    {43, "StaticText93", " 1 ", 130, 194, 15, 17, 10, BU, blue, centre, ""},
    {44, "StaticText72", "1", 137, 365, 10, 15, 10, U, black, centre, ""},
    {45, "StaticText73", "2", 137, 376, 10, 15, 10, none, black, centre, ""},
    {46, "StaticText74", "[Key in as 0.5.]\r", 238, 367, 97, 20, 10, one, blue, left, ""},
    {47, "StaticText8", "[Subtract 4a from each side, to remove 4a from the right side.]\r", 218, 77, 298, 26, 10, none, blue, left, ""},
    {48, "StaticText81", "Example 32", 10, 179, 90, 16, 12, B, black, left, ""},
    {49, "StaticText17", "10x", 51, 220, 25, 15, 10, none, orange, right, ""},
    {50, "StaticText52", "10x", 79, 219, 25, 19, 10, none, orange, right, ""},
    {51, "StaticText55", "10x", 123, 219, 25, 15, 10, none, orange, right, ""},
    {52, "StaticText64", "10x", 157, 219, 25, 15, 10, none, orange, right, ""},
    {53, "StaticText18", "– 4", 100, 267, 26, 15, 12, none, red, left, ""},
    {54, "StaticText19", "– 4", 193, 267, 26, 15, 12, none, red, left, ""},
    {55, "StaticText27", "4 – 70a        = – 21 – 20a", 55, 267, 145, 18, 12, none, black, left, ""},
    {56, "StaticText28", "– 70a        = – 25 – 20a", 65, 285, 145, 18, 12, none, black, left, ""},
    {57, "StaticText30", "+ 20a", 192, 302, 41, 15, 12, none, red, left, ""},
    {58, "StaticText34", "– 70a            = – 25 – 20a", 53, 302, 145, 18, 12, none, black, left, ""},
    {59, "StaticText44", "+ 20a", 88, 302, 41, 15, 12, none, red, left, "StaticText34"},
    {60, "StaticText45", "–50a = – 25", 94, 321, 145, 18, 12, none, black, left, ""},
    {61, "StaticText46", "50a = 25", 101, 339, 145, 18, 12, none, black, left, ""},
    {62, "Line8", "", 101, 350, 18, 0, 0, line, red, left, ""},
    {63, "StaticText47", "50", 99, 352, 22, 11, 12, none, red, centre, ""},
    {64, "Line13", "", 135, 350, 12, 0, 0, line, red, left, ""},
    {65, "StaticText54", "50", 132, 352, 20, 11, 12, none, red, centre, ""},
    {66, "StaticText5", "[Multiply each side by 10, the LCM of the denominators.]\r", 238, 222, 292, 20, 10, one, blue, left, ""},
    {67, "StaticText6", "[Subtract 4 from each side, to remove 4 from the left side.]\r", 238, 265, 298, 19, 10, one, blue, left, ""},
    {68, "StaticText56", "[Add 20a to each side, to remove (–20a) from the right side.]\r", 238, 301, 298, 26, 10, none, blue, left, ""},
    {69, "StaticText57", "[Divide each side by 50.]\r", 238, 338, 144, 20, 10, one, blue, left, ""},
    {70, "StaticText1", "1", 110, 51, 10, 15, 10, U, orange, centre, ""},
    {71, "StaticText15", "4", 110, 62, 10, 15, 10, none, orangeDeep, centre, ""},
    {72, "StaticText29", "1", 199, 51, 10, 15, 10, U, orange, centre, ""},
    {73, "StaticText32", "4", 199, 62, 10, 15, 10, none, orangeDeep, centre, ""},
    {74, "StaticText58", "– ", 188, 55, 15, 15, 12, none, red, left, ""},
    {75, "StaticText14", "1", 260, 53, 10, 15, 10, U, blue, centre, ""},
    {76, "StaticText35", "4", 260, 64, 10, 15, 10, none, blue, centre, ""},
    {77, "StaticText36", "1", 391, 54, 10, 15, 10, U, blue, centre, ""},
    {78, "StaticText37", "4", 391, 65, 10, 15, 10, none, blue, centre, ""},
};

} // namespace design

// ---- Worked rows by text role: # | Name | Role | Left | Top | Width | Height | Over | Text. Each
// role fixes font, size, weight, colour, alignment and wrapping; a numerator is underlined (its
// underline is the fraction bar) and stands 11 px above its denominator. A line row (bar,
// separator) runs from (Left, Top) to (Left + Width, Top + Height).
namespace worked {

// Each role stands for one fixed look. convert maps each role to a size, colour, weight,
// alignment, wrap flag and underline. A role added without a case there falls through to the black
// line drawn for separator.
enum Role {
    heading,      // "Example 24": Helvetica 12 bold, black
    method,       // "Method 1": System 12, blue
    problem,      // the "Solve" line: Helvetica 12 bold, blue
    pNum, pDen,   // a fraction of the problem: Helvetica 10 bold, centred, blue
    pWhole,       // whole part of a mixed number in the problem: Helvetica 12 bold, right, blue
    working,      // a working line: Helvetica 12, black
    wNum, wDen,   // a fraction of a working line: Helvetica 10, centred, black
    wWhole,       // whole part in a working line: Helvetica 12, right, black
    opMark,       // "– 14", "x ": Helvetica 12, red
    mult,         // a multiplier "5 x": Helvetica 10, centred, orange
    multR,        // the same, right-aligned
    mNum, mDen,   // a fraction subtracted or multiplied by: Helvetica 10, centred, orange
    expl,         // "[...]": Helvetica 10, single line, blue
    eNum, eDen,   // a fraction in the gap of an explanation: Helvetica 10, centred, blue
    bar,          // division bar: red line
    divisor,      // the number under a bar: Helvetica 12, centred, red
    separator,    // black line across the page
};

// One worked row. Unlike design::Row it has no font, colour or alignment fields; its whole
// appearance comes from Role in convert.
struct Row {
    int no;
    const char* name;
    // Decides both the kind of control and its look: bar and separator make lines, every other
    // role makes text.
    Role role;
    // Same box rules as design rows. For text it is the control's rectangle. For bar and separator
    // it is the offset to the end point, so page 10's Line11 at (85, 171) with Width 13 ends at
    // (98, 171).
    int left, top, width, height;
    // Filled into the same textControl argument as design::Row::parent. Fraction parts often name
    // their working or problem line here, e.g. page 8's "5" denominator names StaticText29. Line
    // roles never pass it on.
    const char* over;
    // Text shown by text roles. It is empty on bar and separator rows, and convert does not use it
    // for them.
    const char* text;
};

// Builds one worked control. It chooses a Look for the row's role and hands it to make, while the
// two line roles bypass make. Roles, not per-row flags, decide bold and underline, so every pNum
// is bold underlined blue and every wNum is plain underlined black.
plb::ControlSpec convert(const Row& r)
{
    // Appearance bundle. colour points at one of the namespace-scope QColor constants, taken by
    // address in the cases below, so make dereferences one of those constants.
    struct Look { int size; const QColor* colour; bool bold; plb::Align align; bool multi; bool underline; };
    // Captures the row by reference and applies a Look to it. family defaults to Helvetica; only
    // method passes another font.
    auto make = [&r](Look k, const char* family = "Helvetica") {
        // Name, box, text and over come from the row. Size, colour, bold and wrapping come from
        // the Look, and the font family from make's second argument.
        plb::ControlSpec s = pagerows::textControl(r.name, r.left, r.top, r.width, r.height, r.text, k.size,
                                                   *k.colour, k.bold, k.multi, r.over, family);
        // Alignment and underline are set on the result, the same two-step pattern as
        // design::convert, since textControl is not given them.
        s.align = k.align;
        s.font.underline = k.underline;
        return s;
    };
    // Short aliases so each case below fits on one line.
    constexpr auto L = plb::Align::Left, C = plb::Align::Centre, R = plb::Align::Right;
    // Each text case lists size, colour, bold, align, multi-line and underline, in that order. For
    // example, pNum gives Helvetica 10, blue, bold, centred, multi-line and underlined. pDen
    // differs only by having no underline, because the numerator's underline serves as the
    // fraction bar.
    switch (r.role) {
    // Bold black 12. Page 9a's "Example 27" heading sits at top 204, just below that page's
    // separator at top 197.
    case heading: return make({12, &Black, true, L, true, false});
    // The only case that overrides make's Helvetica default, passing "System" as the family.
    case method: return make({12, &Blue, false, L, true, false}, "System");
    // Bold blue 12, like the fraction parts of the problem, so the "Solve" line and its inset
    // digits match.
    case problem: return make({12, &Blue, true, L, true, false});
    case pNum: return make({10, &Blue, true, C, true, true});
    case pDen: return make({10, &Blue, true, C, true, false});
    // Right-aligned so a whole part such as page 8's "–4" ends at its box's right edge, beside the
    // fraction digits placed after it.
    case pWhole: return make({12, &Blue, true, R, true, false});
    // Plain black 12. Working lines leave spaces in their text where separate wNum/wDen rows
    // supply the fraction digits.
    case working: return make({12, &Black, false, L, true, false});
    case wNum: return make({10, &Black, false, C, true, true});
    case wDen: return make({10, &Black, false, C, true, false});
    // Whole part inside a working line. Page 10's "– 2" is placed at left 121 over the gap in "–
    // 5a = ".
    case wWhole: return make({12, &Black, false, R, true, false});
    // Same size as a working line but red, so a "– 14" inserted into a working line reads at the
    // line's size.
    case opMark: return make({12, &Red, false, L, true, false});
    case mult: return make({10, &Orange, false, C, true, false});
    // Identical to mult except for right alignment. Pages 9a and 10 use multR for their "5 x" and
    // "10x" multipliers.
    case multR: return make({10, &Orange, false, R, true, false});
    // Underlined like the other numerator roles, but orange. Page 8's Method 2 multiplier 5/2 is
    // mNum "5" at top 289 over mDen "2" at top 300.
    case mNum: return make({10, &Orange, false, C, true, true});
    case mDen: return make({10, &Orange, false, C, true, false});
    // The only text role with multi-line off, matching the design tables' style one.
    case expl: return make({10, &Blue, false, L, false, false});
    // Fractions set into spaces left in an explanation. Page 8's "[Multiply each side by      .]"
    // gets eNum "5" at (333, 292) over eDen "2" at top 303.
    case eNum: return make({10, &Blue, false, C, true, true});
    case eDen: return make({10, &Blue, false, C, true, false});
    // Red, centred 12, placed under a bar row, as page 10's "50" at top 174 under Line11 at top
    // 171.
    case divisor: return make({12, &Red, false, C, true, false});
    // Red line from the row's box; the row's text and over are not used.
    case bar: return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, Red);
    // separator breaks out so it shares the final black-line return with any role that has no
    // case.
    case separator: break;
    }
    // Black line from (Left, Top) to (Left + Width, Top + Height). Page 8's Line4 runs from (10,
    // 221) to (510, 221) between Method 1 and Method 2.
    return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, Black);
}

// Here convert resolves to worked::convert, so the same convertRows call applies role-based looks
// instead of design styles.
std::vector<plb::ControlSpec> controls(std::span<const Row> rows) { return pagerows::convertRows(rows, convert); }

// # | Name | Role | Left | Top | Width | Height | Over | Text

// Page 8: Example 24, a fraction times a bracket, by the denominator and by the reciprocal.
constexpr Row Page8[] = {
    {1, "StaticText29", working, 64, 293, 192, 22, "", " (a + 7)   =  –"},
    {2, "StaticText42", mDen, 159, 300, 15, 15, "StaticText29", "2"},
    {3, "StaticText43", opMark, 152, 293, 14, 15, "StaticText29", "x "},
    {4, "StaticText33", wDen, 130, 300, 22, 15, "StaticText29", "5"},
    {5, "StaticText17", heading, 12, 6, 98, 18, "", "Example 24"},
    {6, "StaticText18", method, 13, 29, 72, 16, "", "Method 1"},
    {7, "StaticText19", method, 10, 232, 72, 16, "", "Method 2"},
    {8, "StaticText1", problem, 23, 60, 192, 22, "", "Solve     (a + 7)  =  "},
    {9, "StaticText10", pDen, 130, 67, 22, 15, "StaticText1", "5"},
    {10, "StaticText11", pWhole, 118, 60, 19, 17, "StaticText1", "–4"},
    {11, "StaticText22", pNum, 63, 57, 10, 15, "", "2"},
    {12, "StaticText23", pDen, 63, 68, 10, 15, "", "5"},
    {13, "StaticText9", pNum, 136, 56, 10, 15, "", "2"},
    {14, "StaticText2", working, 67, 92, 192, 22, "", " (a + 7)   =  –"},
    {15, "StaticText6", wDen, 134, 99, 22, 15, "StaticText2", "5"},
    {16, "StaticText7", mult, 150, 92, 24, 12, "StaticText2", "x 5"},
    {17, "StaticText3", wNum, 60, 89, 10, 15, "", "2"},
    {18, "StaticText4", wDen, 60, 100, 10, 15, "", "5"},
    {19, "StaticText5", wNum, 136, 88, 17, 15, "", "22"},
    {20, "StaticText58", mult, 39, 93, 20, 14, "", "5 x"},
    {21, "StaticText8", working, 64, 119, 192, 22, "", "2(a + 7)   =  –22"},
    {22, "StaticText12", working, 60, 140, 192, 22, "", "2a  +  14   =  –22"},
    {23, "StaticText13", working, 34, 160, 192, 22, "", "2a  + 14            =  –22"},
    {24, "StaticText24", opMark, 81, 160, 36, 16, "StaticText13", " – 14"},
    {25, "StaticText14", opMark, 154, 160, 36, 16, "StaticText13", " – 14"},
    {26, "StaticText15", working, 98, 180, 117, 22, "", "2a  =  –36"},
    {27, "StaticText16", working, 104, 199, 117, 22, "", "a  =  –18    (Answer)"},
    {28, "Line4", separator, 10, 221, 500, 0, "", ""},
    {29, "StaticText36", working, 79, 319, 192, 22, "", "a + 7  =  –11"},
    {30, "StaticText38", working, 52, 342, 192, 22, "", "a  + 7         =  –11"},
    {31, "StaticText39", opMark, 85, 342, 36, 16, "StaticText38", " – 7"},
    {32, "StaticText40", opMark, 147, 342, 36, 16, "StaticText38", "– 7"},
    {33, "StaticText34", mNum, 32, 289, 15, 15, "", "5"},
    {34, "StaticText59", mDen, 32, 300, 15, 15, "", "2"},
    {35, "StaticText35", mNum, 159, 289, 15, 15, "", "5"},
    {36, "StaticText37", working, 99, 364, 117, 22, "", "a  = –18    (Answer)"},
    {37, "StaticText41", expl, 235, 90, 274, 24, "", "[Multiply each side by 5, to remove the denominators.]"},
    {38, "StaticText44", expl, 235, 131, 232, 28, "", "[Remove the brackets: 2(a + 7) = 2 x a + 2 x 7.]\r"},
    {39, "StaticText45", expl, 235, 155, 276, 20, "", "[Subtract 14 from each side, to remove 14 from the left side.]\r"},
    {40, "StaticText46", expl, 235, 175, 159, 20, "", "[Divide each side by 2.]\r"},
    {41, "StaticText47", expl, 235, 336, 276, 20, "", "[Subtract 7 from each side, to remove 7 from the left side.]\r"},
    {42, "StaticText61", expl, 235, 291, 159, 20, "", "[Multiply each side by      .]\r"},
    {43, "StaticText87", eNum, 333, 292, 15, 15, "StaticText61", "5"},
    {44, "StaticText88", eDen, 333, 303, 15, 15, "", "2"},
    {45, "StaticText20", problem, 21, 261, 192, 22, "", "Solve     (a + 7)  =  "},
    {46, "StaticText27", pDen, 129, 268, 22, 15, "StaticText20", "5"},
    {47, "StaticText28", pWhole, 116, 261, 19, 17, "StaticText20", "–4"},
    {48, "StaticText21", pNum, 61, 258, 10, 15, "", "2"},
    {49, "StaticText25", pDen, 61, 269, 10, 15, "", "5"},
    {50, "StaticText26", pNum, 135, 257, 10, 15, "", "2"},
    {51, "StaticText30", wNum, 55, 290, 10, 15, "", "2"},
    {52, "StaticText31", wDen, 55, 301, 10, 15, "", "5"},
    {53, "StaticText32", wNum, 132, 289, 17, 15, "", "22"},
    {54, "StaticText48", mult, 39, 295, 20, 14, "", " x"},
};

// Page 9: Example 25, a fraction times a bracket equal to a mixed number.
constexpr Row Page9[] = {
    {1, "StaticText17", heading, 12, 6, 98, 18, "", "Example 25"},
    {2, "StaticText18", method, 13, 29, 72, 16, "", "Method 1"},
    {3, "StaticText19", method, 10, 232, 72, 16, "", "Method 2"},
    {4, "StaticText1", problem, 23, 60, 192, 22, "", "Solve       (a – 2) =  "},
    {5, "StaticText10", pDen, 129, 67, 22, 15, "StaticText1", "3"},
    {6, "StaticText11", pWhole, 116, 60, 19, 17, "StaticText1", "8"},
    {7, "StaticText22", pNum, 70, 57, 10, 15, "", "5"},
    {8, "StaticText23", pDen, 70, 68, 10, 15, "", "6"},
    {9, "StaticText9", pNum, 135, 56, 10, 15, "", "1"},
    {10, "StaticText2", working, 75, 92, 192, 22, "", " (a – 2) =  "},
    {11, "StaticText6", wDen, 124, 99, 22, 15, "StaticText2", "3"},
    {12, "StaticText7", mult, 139, 92, 24, 14, "StaticText2", "x 6"},
    {13, "StaticText3", wNum, 69, 89, 10, 15, "", "5"},
    {14, "StaticText4", wDen, 69, 100, 10, 15, "", "6"},
    {15, "StaticText5", wNum, 125, 88, 19, 15, "", "25"},
    {16, "StaticText58", mult, 48, 92, 20, 14, "", "6 x"},
    {17, "StaticText8", working, 73, 119, 192, 22, "", "5(a – 2) = 50"},
    {18, "StaticText12", working, 75, 140, 192, 22, "", "5a – 10 = 50"},
    {19, "StaticText13", working, 42, 160, 192, 22, "", "5a  – 10          = 50"},
    {20, "StaticText24", opMark, 86, 160, 36, 16, "StaticText13", " + 10"},
    {21, "StaticText14", opMark, 142, 160, 36, 16, "StaticText13", " + 10"},
    {22, "StaticText15", working, 103, 180, 117, 22, "", "5a = 60"},
    {23, "StaticText16", working, 110, 199, 117, 22, "", "a = 12    (Answer)"},
    {24, "Line4", separator, -6, 221, 500, 0, "", ""},
    {25, "StaticText20", problem, 22, 264, 192, 22, "", "Solve       (a – 2) =  "},
    {26, "StaticText27", pDen, 127, 271, 22, 15, "StaticText20", "3"},
    {27, "StaticText28", pWhole, 114, 264, 19, 17, "StaticText20", "8"},
    {28, "StaticText21", pNum, 69, 261, 10, 15, "", "5"},
    {29, "StaticText25", pDen, 69, 272, 10, 15, "", "6"},
    {30, "StaticText26", pNum, 133, 260, 10, 15, "", "1"},
    {31, "StaticText29", working, 75, 296, 192, 22, "", " (a – 2) =  "},
    {32, "StaticText33", wDen, 124, 303, 22, 15, "StaticText29", "3"},
    {33, "StaticText42", mDen, 150, 303, 15, 15, "StaticText29", "5"},
    {34, "StaticText43", opMark, 144, 297, 14, 15, "StaticText29", "x "},
    {35, "StaticText30", wNum, 68, 292, 10, 15, "", "5"},
    {36, "StaticText31", wDen, 68, 303, 10, 15, "", "6"},
    {37, "StaticText32", wNum, 126, 292, 18, 15, "", "25"},
    {38, "StaticText36", working, 87, 320, 192, 22, "", "a – 2 = 10"},
    {39, "StaticText38", working, 64, 342, 192, 22, "", "a – 2        = 10"},
    {40, "StaticText39", opMark, 92, 342, 36, 16, "StaticText38", " + 2"},
    {41, "StaticText40", opMark, 140, 342, 36, 16, "StaticText38", " + 2"},
    {42, "StaticText34", mNum, 41, 292, 15, 15, "", "6"},
    {43, "StaticText59", mDen, 41, 303, 15, 15, "", "5"},
    {44, "StaticText81", opMark, 58, 296, 14, 15, "", "x "},
    {45, "StaticText35", mNum, 150, 292, 15, 15, "", "6"},
    {46, "StaticText37", working, 104, 364, 117, 22, "", "a  = 12    (Answer)"},
    {47, "StaticText41", expl, 248, 90, 270, 20, "", "[Multiply each side by 6, the LCM of the denominators.]\r"},
    {48, "StaticText44", expl, 248, 131, 240, 28, "", "[Remove the brackets: 5(a – 2) = 5 x a – 5 x 2.]\r"},
    {49, "StaticText45", expl, 248, 156, 262, 20, "", "[Add 10 to each side, to remove (–10) from the left side.]\r"},
    {50, "StaticText46", expl, 248, 177, 159, 20, "", "[Divide each side by 5.]\r"},
    {51, "StaticText47", expl, 248, 338, 262, 20, "", "[Add 2 to each side, to remove (–2) from the left side.]\r"},
    {52, "StaticText61", expl, 248, 293, 159, 20, "", "[Multiply each side by     .]\r"},
    {53, "StaticText87", eNum, 343, 292, 15, 15, "", "6"},
    {54, "StaticText88", eDen, 343, 303, 15, 15, "", "5"},
};

// Page 9a: Examples 26 and 27, the unknown on both sides.
constexpr Row Page9a[] = {
    {1, "StaticText38", working, 47, 306, 192, 22, "", "3a – 63          =  5a – 31"},
    {2, "StaticText39", opMark, 87, 306, 36, 16, "StaticText38", " + 63"},
    {3, "StaticText40", opMark, 173, 306, 36, 16, "StaticText38", " + 63"},
    {4, "StaticText2", heading, 10, 6, 101, 16, "", "Example 26"},
    {5, "Line3", separator, 5, 197, 500, 0, "", ""},
    {6, "StaticText7", heading, 10, 204, 101, 16, "", "Example 27"},
    {7, "StaticText29", working, 64, 256, 192, 22, "", " (a – 21)   =   a –"},
    {8, "StaticText33", wDen, 156, 263, 22, 15, "StaticText29", "5"},
    {9, "StaticText1", problem, 23, 27, 192, 22, "", "Solve     (a + 9)  = a +"},
    {10, "StaticText10", pDen, 151, 34, 10, 15, "StaticText1", "5"},
    {11, "StaticText11", pWhole, 132, 27, 19, 17, "StaticText1", "2"},
    {12, "StaticText22", pNum, 63, 24, 10, 15, "", "4"},
    {13, "StaticText23", pDen, 63, 35, 10, 15, "", "5"},
    {14, "StaticText9", pNum, 151, 23, 10, 15, "", "2"},
    {15, "StaticText3", working, 84, 55, 192, 22, "", " (a + 9)   =  a +"},
    {16, "StaticText8", wDen, 163, 62, 22, 15, "StaticText3", "5"},
    {17, "StaticText4", wNum, 75, 52, 10, 15, "", "4"},
    {18, "StaticText5", wDen, 75, 63, 10, 15, "", "5"},
    {19, "StaticText6", wNum, 165, 51, 17, 15, "", "12"},
    {20, "StaticText58", multR, 56, 52, 19, 14, "", "5 x"},
    {21, "StaticText12", multR, 149, 48, 16, 14, "", "5 x"},
    {22, "StaticText13", working, 81, 76, 192, 22, "", "4(a + 9)   =  5a + 12"},
    {23, "StaticText14", working, 83, 94, 192, 22, "", "4a + 36   =  5a + 12"},
    {24, "StaticText15", working, 53, 112, 192, 22, "", "4a  + 36           =  5a + 12"},
    {25, "StaticText24", opMark, 98, 112, 36, 16, "StaticText15", " – 36"},
    {26, "StaticText16", opMark, 189, 112, 36, 16, "StaticText15", " – 36"},
    {27, "StaticText18", working, 115, 164, 192, 22, "", "–a  =  –24"},
    {28, "StaticText36", working, 65, 276, 192, 22, "", "3(a – 21)  =  5a – 31"},
    {29, "StaticText34", multR, 43, 253, 14, 14, "", "5 x"},
    {30, "StaticText37", working, 107, 387, 192, 22, "", "a  =  –16    (Answer)"},
    {31, "StaticText41", expl, 231, 50, 274, 20, "", "[Multiply each side by 5, to remove the denominators.]\r"},
    {32, "StaticText44", expl, 231, 85, 232, 28, "", "[Remove the brackets: 4(a + 9) = 4 x a + 4 x 9.]\r"},
    {33, "StaticText45", expl, 231, 107, 276, 20, "", "[Subtract 36 from each side, to remove 36 from the left side.]\r"},
    {34, "StaticText47", expl, 231, 300, 262, 20, "", "[Add 63 to each side, to remove (–63) from the left side.]\r"},
    {35, "StaticText61", expl, 231, 254, 159, 20, "", "[Multiply each side by  5.]\r"},
    {36, "StaticText20", problem, 21, 224, 192, 22, "", "Solve     (a – 21)  =  a"},
    {37, "StaticText27", pDen, 158, 231, 10, 15, "StaticText20", "5"},
    {38, "StaticText28", pWhole, 128, 224, 30, 17, "StaticText20", "– 6"},
    {39, "StaticText21", pNum, 61, 221, 10, 15, "", "3"},
    {40, "StaticText25", pDen, 61, 232, 10, 15, "", "5"},
    {41, "StaticText26", pNum, 158, 220, 10, 15, "", "1"},
    {42, "StaticText30", wNum, 57, 253, 10, 15, "", "3"},
    {43, "StaticText31", wDen, 57, 264, 10, 15, "", "5"},
    {44, "StaticText32", wNum, 158, 252, 17, 15, "", "31"},
    {45, "StaticText19", multR, 128, 49, 18, 14, "", "5 x"},
    {46, "StaticText49", working, 84, 146, 192, 22, "", "4a           =  5a – 24"},
    {47, "StaticText50", opMark, 99, 146, 36, 16, "StaticText49", " – 5a"},
    {48, "StaticText51", opMark, 189, 146, 36, 16, "StaticText49", " – 5a"},
    {49, "StaticText52", working, 122, 181, 140, 22, "", "a  =  24    (Answer)"},
    {50, "StaticText53", working, 87, 129, 192, 22, "", "4a          =  5a – 24"},
    {51, "StaticText46", expl, 231, 139, 286, 20, "", "[Subtract 5a from each side, to remove 5a from the right side.]\r"},
    {52, "StaticText35", multR, 145, 250, 14, 14, "", "5 x"},
    {53, "StaticText43", working, 53, 291, 192, 22, "", "3a – 63        =  5a – 31"},
    {54, "StaticText48", working, 74, 323, 192, 22, "", "3a          =  5a + 32"},
    {55, "StaticText54", working, 74, 338, 192, 22, "", "3a          =  5a + 32"},
    {56, "StaticText55", opMark, 178, 338, 30, 16, "StaticText54", "– 5a"},
    {57, "StaticText56", opMark, 92, 338, 30, 16, "StaticText54", "– 5a"},
    {58, "StaticText57", working, 94, 354, 192, 22, "", "–2a  =  32"},
    {59, "StaticText59", working, 101, 370, 192, 22, "", "2a  =  –32"},
    {60, "StaticText60", expl, 231, 333, 286, 20, "", "[Subtract 5a from each side, to remove 5a from the right side.]\r"},
    {61, "StaticText62", expl, 231, 363, 159, 20, "", "[Divide each side by  2.]\r"},
    {62, "StaticText42", multR, 123, 250, 14, 14, "", "5 x"},
    {63, "StaticText63", expl, 231, 282, 250, 28, "", "[Remove the brackets: 3(a – 21) = 3 x a – 3 x 21.]\r"},
};

// Page 10: Example 30, an answer keyed in as a decimal, in two methods.
constexpr Row Page10[] = {
    {1, "StaticText31", working, 83, 274, 75, 18, "", "– 5a = "},
    {2, "StaticText53", wWhole, 121, 275, 19, 17, "StaticText31", "– 2"},
    {3, "StaticText14", working, 85, 160, 117, 18, "", "50a  =  25"},
    {4, "StaticText82", expl, 214, 294, 159, 20, "", "[      =       ]\r"},
    {5, "StaticText29", multR, 34, 79, 25, 15, "", "10x"},
    {6, "StaticText2", heading, 10, 6, 90, 16, "", "Example 30"},
    {7, "StaticText4", method, 10, 27, 72, 16, "", "Method 1"},
    {8, "StaticText1", method, 10, 220, 72, 16, "", "Method 2"},
    {9, "Line4", separator, 5, 215, 500, 0, "", ""},
    {10, "StaticText21", problem, 27, 55, 192, 22, "", "Solve       – 5a =  "},
    {11, "StaticText23", pDen, 70, 62, 10, 15, "StaticText21", "5"},
    {12, "StaticText10", pDen, 130, 60, 22, 15, "StaticText21", "10"},
    {13, "StaticText11", pWhole, 115, 55, 19, 17, "StaticText21", "–2"},
    {14, "StaticText22", pNum, 70, 51, 10, 15, "", "2"},
    {15, "StaticText3", working, 67, 86, 192, 22, "", "   –   5a =  –"},
    {16, "StaticText9", pNum, 133, 49, 15, 15, "", " 1 "},
    {17, "StaticText12", wNum, 60, 82, 10, 15, "", "2"},
    {18, "StaticText13", wDen, 60, 93, 10, 15, "", "5"},
    {19, "StaticText15", wDen, 87, 93, 10, 15, "", ""},
    {20, "StaticText16", wNum, 133, 82, 16, 15, "", "21"},
    {21, "StaticText20", wDen, 130, 93, 22, 15, "", "10"},
    {22, "StaticText26", multR, 67, 79, 25, 15, "", "10x"},
    {23, "StaticText32", multR, 109, 79, 25, 15, "", "10x"},
    {24, "StaticText33", working, 44, 108, 192, 22, "", "4 – 50a        =  –21"},
    {25, "StaticText35", opMark, 88, 108, 26, 15, "StaticText33", "– 4"},
    {26, "StaticText36", opMark, 147, 108, 26, 15, "", "– 4"},
    {27, "StaticText37", working, 77, 125, 117, 18, "", "–50a  =  – 25"},
    {28, "Line11", bar, 85, 171, 13, 0, "", ""},
    {29, "StaticText38", divisor, 81, 174, 22, 11, "", "50"},
    {30, "Line12", bar, 125, 171, 12, 0, "", ""},
    {31, "StaticText39", divisor, 122, 174, 20, 11, "", "50"},
    {32, "StaticText40", working, 99, 191, 108, 18, "", "a  =      (Answer)"},
    {33, "StaticText41", expl, 214, 82, 292, 20, "", "[Multiply each side by 10, the LCM of the denominators.]\r"},
    {34, "StaticText42", expl, 214, 107, 298, 19, "", "[Subtract 4 from each side, to remove 4 from the left side.]\r"},
    {35, "StaticText43", expl, 215, 158, 144, 20, "", "[Divide each side by 50.]\r"},
    {36, "StaticText48", wNum, 45, 270, 10, 15, "", "2"},
    {37, "StaticText49", wDen, 45, 281, 10, 15, "", "5"},
    {38, "StaticText50", wNum, 139, 270, 16, 15, "", " 1 "},
    {39, "StaticText51", wDen, 136, 281, 22, 15, "", "10"},
    {40, "StaticText60", working, 97, 389, 108, 18, "", "a  =       (Answer)"},
    {41, "StaticText61", expl, 214, 363, 159, 20, "", "[Multiply each side by    .]\r"},
    {42, "StaticText62", expl, 214, 271, 284, 23, "", "[Subtract     from each side, to remove      from the left side.]\r"},
    {43, "StaticText57", eNum, 256, 271, 10, 15, "StaticText62", "2"},
    {44, "StaticText5", eNum, 387, 271, 10, 15, "StaticText62", "2"},
    {45, "StaticText17", mNum, 167, 270, 10, 15, "", "2"},
    {46, "StaticText52", mDen, 167, 281, 10, 15, "", "5"},
    {47, "StaticText64", opMark, 157, 275, 14, 15, "", "–"},
    {48, "StaticText65", opMark, 60, 275, 26, 15, "", "– "},
    {49, "StaticText66", mNum, 70, 270, 10, 15, "", "2"},
    {50, "StaticText67", mDen, 70, 281, 10, 15, "", "5"},
    {51, "StaticText68", working, 83, 298, 58, 16, "", "–5a  =  –"},
    {52, "StaticText75", eNum, 242, 293, 15, 15, "", " 4 "},
    {53, "StaticText76", eDen, 241, 304, 15, 15, "", "10"},
    {54, "StaticText78", opMark, 154, 297, 14, 15, "", "– "},
    {55, "StaticText63", eDen, 256, 282, 10, 15, "", "5"},
    {56, "StaticText83", eNum, 219, 293, 10, 15, "", "2"},
    {57, "StaticText84", eDen, 219, 304, 10, 15, "", "5"},
    {58, "StaticText85", mNum, 165, 293, 15, 15, "", " 4 "},
    {59, "StaticText86", mDen, 164, 304, 15, 15, "", "10"},
    {60, "StaticText87", eNum, 308, 362, 15, 15, "", "1"},
    {61, "StaticText88", eDen, 308, 373, 15, 15, "", "5"},
    {62, "StaticText6", eDen, 387, 282, 10, 15, "", "5"},
    {63, "StaticText7", working, 85, 143, 117, 18, "", "50a  =  25"},
    {64, "StaticText8", expl, 215, 138, 292, 19, "", "[Divide each side by (–1) or simply change the signs.]\r"},
    {65, "StaticText24", wNum, 125, 187, 10, 15, "", "1"},
    {66, "StaticText25", wDen, 125, 197, 10, 15, "", "2"},
    {67, "StaticText89", expl, 215, 185, 144, 20, "", "[Key in as 0.5.]\r"},
    {68, "StaticText90", problem, 27, 247, 192, 22, "", "Solve       – 5a =  "},
    {69, "StaticText92", pDen, 68, 254, 10, 15, "StaticText90", "5"},
    {70, "StaticText94", pDen, 129, 252, 22, 15, "StaticText90", "10"},
    {71, "StaticText95", pWhole, 114, 247, 19, 17, "StaticText90", "–2"},
    {72, "StaticText91", pNum, 68, 243, 10, 15, "", "2"},
    {73, "StaticText93", pNum, 132, 241, 16, 15, "", " 1 "},
    {74, "StaticText18", wNum, 135, 293, 16, 15, "", "21"},
    {75, "StaticText19", wDen, 131, 304, 22, 15, "", "10"},
    {76, "StaticText27", working, 83, 321, 58, 16, "", "–5a  =  –"},
    {77, "StaticText28", wNum, 134, 317, 16, 15, "", "25"},
    {78, "StaticText30", wDen, 131, 328, 22, 15, "", "10"},
    {79, "StaticText34", working, 84, 343, 58, 16, "", "  5a  =  "},
    {80, "StaticText44", wNum, 125, 339, 16, 15, "", "25"},
    {81, "StaticText45", wDen, 122, 350, 22, 15, "", "10"},
    {82, "StaticText46", working, 84, 366, 58, 16, "", "  5a  =  "},
    {83, "StaticText47", wNum, 125, 362, 16, 15, "", "25"},
    {84, "StaticText54", wDen, 122, 373, 22, 15, "", "10"},
    {85, "StaticText55", expl, 214, 341, 292, 19, "", "[Divide each side by (–1) or simply change the signs.]\r"},
    {86, "StaticText56", mNum, 71, 363, 10, 15, "", "1"},
    {87, "StaticText58", mDen, 71, 374, 10, 15, "", "5"},
    {88, "StaticText59", mNum, 148, 362, 10, 15, "", "1"},
    {89, "StaticText69", mDen, 148, 373, 10, 15, "", "5"},
    {90, "StaticText70", opMark, 141, 366, 9, 15, "", "x "},
    {91, "StaticText71", opMark, 83, 367, 9, 15, "", "x "},
    {92, "StaticText72", wNum, 123, 385, 10, 15, "", "1"},
    {93, "StaticText73", wDen, 123, 396, 10, 15, "", "2"},
    {94, "StaticText74", expl, 214, 385, 97, 20, "", "[Key in as 0.5.]\r"},
};

} // namespace worked

} // namespace

// Registers pages 8 to 11 under their window names. Each page gets a lambda that converts one
// table: pages 8, 9, 9a and 10 use worked tables, while 9b and 11 use design tables. Pages 10 and
// 11 also attach open handlers that rewrite their keying notes using mod().DecPt.
void equationPages08to11(PageBook& book)
{
    // The table is converted when the page calls the lambda. Page 8 traces 2/5(a + 7) = –4 2/5:
    // multiplying by 5 gives 2(a + 7) = –22, then 2a + 14 = –22, 2a = –36 and a = –18. Method 2
    // multiplies by 5/2 to reach a + 7 = –11, giving the same answer.
    book.page(QStringLiteral("HelpWindow8")).controls([] { return worked::controls(worked::Page8); });
    // The only page in this group given a background colour here. Example 25 solves 5/6(a – 2) = 8
    // 1/3: times 6 gives 5(a – 2) = 50, so a = 12.
    book.page(QStringLiteral("HelpWindow9"))
        .background(QColor(0xF2, 0xF2, 0x86))
        .controls([] { return worked::controls(worked::Page9); });
    // Examples 26 and 27 have the unknown on both sides, giving a = 24 and a = –16.
    book.page(QStringLiteral("HelpWindow9a")).controls([] { return worked::controls(worked::Page9a); });
    // Page 9b is in the design format, so its look comes from each row's Size, Style, Colour and
    // Align instead of roles. Examples 28 and 29 give a = 7 and a = –12.
    book.page(QStringLiteral("HelpWindow9b")).controls([] { return design::controls(design::Page9b); });
    // The keying notes beside the two answers write them with this system's decimal separator.
    book.page(QStringLiteral("HelpWindow10"))
        .controls([] { return worked::controls(worked::Page10); })
        .on(QStringLiteral("StaticText89_Open"), [](TutorialPage& p) {
            // Runs on StaticText89_Open and replaces the table's "[Key in as 0.5.]\r" with the
            // note built from mod().DecPt. Where DecPt is a comma it reads "[Key in as 0,5.]".
            // This is Method 1's note for Example 30, where 50a = 25 gives a = 1/2.
            p.text(QStringLiteral("StaticText89")).setText(QStringLiteral("[Key in as 0") + mod().DecPt + QStringLiteral("5.]"));
        })
        .on(QStringLiteral("StaticText74_Open"), [](TutorialPage& p) {
            // The same rewrite for StaticText74, Method 2's note at top 385, since both methods
            // reach a = 1/2. The event name and the control name are both tied to the Name
            // StaticText74 in Page10.
            p.text(QStringLiteral("StaticText74")).setText(QStringLiteral("[Key in as 0") + mod().DecPt + QStringLiteral("5.]"));
        });
    // The keying notes write the answers with this system's decimal separator.
    book.page(QStringLiteral("HelpWindow11"))
        .controls([] { return design::controls(design::Page11); })
        .on(QStringLiteral("StaticText89_Open"), [](TutorialPage& p) {
            // Page 11 reuses the names StaticText89 and StaticText74 for its own rows. Here
            // StaticText89 is Example 31's note: 4a = 1 gives a = 1/4, so the text is 0, then
            // DecPt, then 25.
            p.text(QStringLiteral("StaticText89")).setText(QStringLiteral("[Key in as 0") + mod().DecPt + QStringLiteral("25.]"));
        })
        .on(QStringLiteral("StaticText74_Open"), [](TutorialPage& p) {
            // Example 32's note. –50a = –25 gives 50a = 25 and a = 25/50 = 1/2, written as 0,
            // DecPt and 5.
            p.text(QStringLiteral("StaticText74")).setText(QStringLiteral("[Key in as 0") + mod().DecPt + QStringLiteral("5.]"));
        });
}
