#pragma once
// Page content as rows. Each page table is a constexpr array of plain structs in one of three
// formats, each with its own legend and one converter to control specs for the one control
// builder:
//
//   worked::Row    a worked example: every text takes the look of its role
//   design::Row    a free design row: size, colour and style given row by row
//   revision::Row  a revision page: texts, buttons, bands, weights and lines, with visibility
//
// A tutorial page whose texts all take one of the roles' looks is written in worked rows; a page
// with a look of its own in design rows. Twin pages of the two tutorials use the same format.
// The three converters (pagerows.cpp) make their texts and lines with the same two pieces;
// convertRows and moved serve the formats here.

#include <QColor>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/controlspec.h"

namespace pagerows {

// A control whose design position the page moves, to a new top-left corner (window
// coordinates), where the design's own box would let it run into its neighbour.
struct Move {
    const char* name;
    int left, top;
};
std::vector<plb::ControlSpec> moved(std::vector<plb::ControlSpec> specs, std::initializer_list<Move> moves);

// Converts a table row by row, in creation order. Each row's number must follow the one before
// from 1 (checked, so that a row left out or doubled shows at once).
template <class Row, class Convert>
std::vector<plb::ControlSpec> convertRows(std::span<const Row> rows, Convert convert)
{
    std::vector<plb::ControlSpec> out;
    out.reserve(rows.size());
    int expected = 1;
    for (const Row& r : rows) {
        if (r.no != expected)
            qWarning("page row %d (%s) found where row %d belongs", r.no, r.name, expected);
        expected = r.no + 1;
        out.push_back(convert(r));
    }
    return out;
}

// ---- Worked rows: # | Name | Role | Left | Top | Width | Height | Over | Text
// Each role fixes font, size, weight, colour, alignment and wrapping (Helvetica, multi-line and
// left-aligned unless it says otherwise). A numerator is underlined: its underline is the
// fraction bar. A line row (bar, separator) gives its first end point and the span to its second;
// its Over and Text are not used. Problem lines, notes and reversal notes that end in a line
// break write it in their text.
namespace worked {

enum Role {
    heading,      // "Example 20": 12 bold, black
    method,       // "Method 1": System 12, blue
    problem,      // the "Solve" line: 12 bold, blue
    pNum, pDen,   // problem fraction: 10 bold, centred, blue
    pWhole,       // whole part of a mixed number in the problem: 12 bold, right, blue
    working,      // a working line or an answer: 12, black
    wNum, wDen,   // working fraction: 10, centred, black
    wWhole,       // whole part in a working line: 12, right, black
    opMark,       // what is done to both sides, "– 10", "x 7": 12, red
    opMarkRight,  // the same, right-aligned before the term it works on
    divisor,      // the number under a bar: 12, centred, red
    mult,         // multiplier "15x": 10, right, orange
    multCentred,  // the same, centred in its box ("5 x" over a bracket)
    mNum, mDen,   // a fraction subtracted or multiplied by: 10, centred, orange
    mDenDeep,     // the denominator of such a fraction in the deeper orange
    note,         // explanation "[...]": 10, single line, blue
    noteWrap,     // an explanation that may take two lines
    eNum, eDen,   // a fraction in an explanation's gap: 10, centred, blue
    reversal,     // "[Note when the inequality sign was reversed.]": 11, single line, bright red
    bar,          // division bar: red line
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

std::vector<plb::ControlSpec> controls(std::span<const Row> rows);

} // namespace worked

// ---- Design rows: # | Name | Kind | Left | Top | Width | Height | Size | Colour | Style | Over | Text
// Style is a set of flags: B bold, U underlined, C centred, R right-aligned, Sys the system font
// (else Helvetica), One a single line (else the text wraps); plain for none. A line row gives its
// first end point and the span to its second in Left to Height, and its Colour (Size 0, plain).
namespace design {

enum Kind { text, line };
enum Colour { black, red, blue, orange, deepOrange, brightRed, navy };
enum Style { plain = 0, B = 1, U = 2, C = 4, R = 8, Sys = 16, One = 32 };

struct Row {
    int no;
    const char* name;
    Kind kind;
    int left, top, width, height;
    int size;
    Colour colour;
    int style;
    const char* over;
    const char* text;
};

std::vector<plb::ControlSpec> controls(std::span<const Row> rows);

} // namespace design

// ---- Revision rows: Control | Kind | Text or caption | Left | Top | Width | Height | Colour |
// Size | Style | Visible | Parent, in creation order.
//   Kind    text    a static text in Helvetica
//           button  a push button, caption in the system font, plain
//           band    a full-width rectangle in the band colours, 1-pixel border
//           square  a rectangle filled with Colour, 1-pixel black border (the balance's weights)
//           line    a line from (Left, Top) to (Left + Width, Top + Height); Size is its width
//   Colour  black, blue, red, orange as on the tutorial pages; hint the red of the "Place mouse
//           pointer" line; minusRed the red of the balance's second "– 2"; xWeight and oneWeight
//           the weights; none for a button or a band
//   Style   B bold, left; Bc bold, centred; Bc1 bold, centred, one line; Br bold, right;
//           BU bold, underlined; plain. Every text but a one-line one wraps.
//   Parent  the band or text a control lies on: a record of the design only, since every place is
//           in window coordinates (never a container, which would clip).
namespace revision {

enum Kind { text, button, band, square, line };
enum Colour { none, black, blue, red, orange, hint, minusRed, xWeight, oneWeight };
enum Style { B, Bc, Bc1, Br, BU, plain };
enum Shown { no, yes };

struct Row {
    const char* name;
    Kind kind;
    const char* text;
    int left, top, width, height;
    Colour colour;
    int size;
    Style style;
    Shown visible;
    const char* parent;
};

std::vector<plb::ControlSpec> controls(std::span<const Row> rows);

} // namespace revision

} // namespace pagerows
