#pragma once
// The revision pages' design tables as rows, in the column order of their tables:
// Control | Kind | Text or caption | Left | Top | Width | Height | Colour | Size | Style | Visible |
// Parent. One converter turns a table into control specs, in creation order.
//
// Legend:
//   Kind    text    a static text in Helvetica (a push button's caption is in the system font)
//           button  a push button, caption in the system font, plain
//           band    a full-width rectangle, fill #cefffe, 1-pixel border #5dbaca
//           square  a rectangle filled with Colour, 1-pixel black border (the balance's weights)
//           line    a line from (Left, Top) to (Left + Width, Top + Height); Size is its width
//   Colour  0xRRGGBB, or none
//   Style   B bold, left; Bc bold, centred; Bc1 bold, centred, one line; Br bold, right;
//           BU bold, underlined; plain. Every text but a one-line one wraps.
//   Parent  the band or text a control lies on: a record of the design only, since every place is
//           in window coordinates (never a container, which would clip).

#include <span>
#include <vector>

#include "platform/controlspec.h"

namespace revisionrows {

enum Kind { text, button, band, square, line };
enum Style { B, Bc, Bc1, Br, BU, plain };
enum Shown { no, yes };
inline constexpr unsigned none = 0xFFFFFFFFu;

struct Row {
    const char* name;
    Kind kind;
    const char* text;
    int left, top, width, height;
    unsigned colour;
    int size;
    Style style;
    Shown visible;
    const char* parent;
};

plb::ControlSpec convert(const Row& r);
std::vector<plb::ControlSpec> controls(std::span<const Row> rows);

} // namespace revisionrows
