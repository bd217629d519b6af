#pragma once
// Two more page table formats of the equation tutorial, each a plain row struct in the column
// order of its table with its own legend, converted by the common pieces of pagerows.h.

#include <span>
#include <vector>

#include "platform/controlspec.h"
#include "pages/pagerows.h"

// ---- The design table: Control | Kind | Text | Left | Top | Width | Height | Colour | Size |
// Style | Parent. Every row is visible at start (the table's Visible column is "yes" for all but
// the frame's Back and Next). A line row gives its first end point and the span to its second.
namespace designtable {

enum Kind { text, line };
enum Colour { black, red, blue, orange };   // #000000, #EF1F1D, #1822CD, #F63F1B

// Style: bold, underlined, alignment (else the page's own), single line (else multi-line) and
// the system font (else Helvetica). Combine with |.
enum Style : unsigned { plain = 0, B = 1, U = 2, left = 4, right = 8, oneLine = 16, System = 32 };
constexpr unsigned operator|(Style a, Style b) { return unsigned(a) | unsigned(b); }
constexpr unsigned operator|(unsigned a, Style b) { return a | unsigned(b); }

struct Row {
    int no;
    const char* name;
    Kind kind;
    const char* text;
    int left, top, width, height;
    Colour colour;
    int size;
    unsigned style;
    const char* parent;
};

QColor colourOf(Colour c);

// The page's controls, from its table; a text with no alignment in its style takes `align`.
std::vector<plb::ControlSpec> controls(std::span<const Row> rows, plb::Align align);

} // namespace designtable

// ---- The numbered design table: # | Name | Text | Left | Top | Width | Height | Size | Style |
// Colour | Align | Parent, rows in creation order. Style: B bold, U underlined, BU both, one a
// single-line text, none plain; line a line from (Left, Top) to (Left + Width, Top + Height).
namespace numberedtable {

enum Style { none, B, U, BU, one, line };
enum Colour { black, blue, red, brightRed, orange, orangeDeep };   // brightRed #FF0000, orangeDeep #FA4E19
enum Align { left, centre, right };

struct Row {
    int no;
    const char* name;
    const char* text;
    int left, top, width, height;
    int size;
    Style style;
    Colour colour;
    Align align;
    const char* parent;
};

plb::ControlSpec convert(const Row& r);
inline std::vector<plb::ControlSpec> controls(std::span<const Row> rows) { return pagerows::convertRows(rows, convert); }

} // namespace numberedtable

// ---- A worked example by text roles: # | Name | Role | Left | Top | Width | Height | Over |
// Text. Each role fixes font, size, weight, colour, alignment and wrapping; a numerator is
// underlined (its underline is the fraction bar) and its denominator lies 11 px below it. A line
// row (bar, separator) gives its first end point and the span to its second.
namespace workedrow {

enum Role {
    heading,      // "Example 20": Helvetica 12 bold, black
    method,       // "Method 1": System 12, blue
    problem,      // the "Solve" line: Helvetica 12 bold, blue
    pNum, pDen,   // problem fraction: Helvetica 10 bold, centred, blue
    pWhole,       // whole part of a mixed number in the problem: Helvetica 12 bold, right, blue
    working,      // a working line: Helvetica 12, black
    wNum, wDen,   // working fraction: Helvetica 10, centred, black
    wWhole,       // whole part in a working line: Helvetica 12, right, black
    opMark,       // "– 10", "x ": Helvetica 12, red
    mult,         // multiplier "15x": Helvetica 10, right, orange
    multCentred,  // the same, centred in its box ("5 x" over a bracket)
    mNum, mDen,   // a fraction subtracted or multiplied by: Helvetica 10, centred, orange
    note,         // explanation "[...]": Helvetica 10, single line, blue
    noteWrap,     // an explanation that may take two lines
    eNum, eDen,   // a fraction in an explanation's gap: Helvetica 10, centred, blue
    bar,          // division bar: red line
    divisor,      // the number under a bar: Helvetica 12, centred, red
    separator,    // black line across the page
};

struct Row {
    int no;
    const char* name;
    Role role;
    int left, top, width, height;
    const char* over;
    const char* text;
};

plb::ControlSpec convert(const Row& r);
inline std::vector<plb::ControlSpec> controls(std::span<const Row> rows) { return pagerows::convertRows(rows, convert); }

} // namespace workedrow
