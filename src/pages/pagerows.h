#pragma once
// Page content as rows. Each page table is a constexpr array of plain structs written in the
// column order of the table it comes from, with a small legend of named styles; a converter turns
// the rows into control specs for the one control builder. The pieces here serve every format:
// a new format declares its row struct and legend and converts each row with textControl() and
// lineControl().

#include <QColor>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/controlspec.h"

namespace pagerows {

// A text as written in a page file (UTF-8, "\r" a line break).
inline QString designText(const char* s) { return QString::fromUtf8(s); }

// A static text: position and size in window coordinates; `over` names the text it lies over
// (a record of the stacking only, never a container), or is empty.
plb::ControlSpec textControl(const char* name, int left, int top, int width, int height, const char* text,
                             int size, const QColor& colour, bool bold, bool multi,
                             const char* over = "", const char* family = "Helvetica");

// A line from (left, top) to (left + width, top + height).
plb::ControlSpec lineControl(const char* name, int left, int top, int width, int height,
                             const QColor& colour, int lineWidth = 1);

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

// ---- The worked-example table: # | Name | Kind | Left | Top | Width | Height | Size | Colour |
// Bold | Multi | Over | Text. A line row fills Left to Height and Colour (Size 0, plain, none).
namespace example {

enum Kind { text, line };
enum Colour { black, red, blue };   // #000000, #EF1F1D, #1822CD
enum Weight { plain, bold };
enum Wrap { none, single, multi };

struct Row {
    int no;
    const char* name;
    Kind kind;
    int left, top, width, height;
    int size;
    Colour colour;
    Weight weight;
    Wrap wrap;
    const char* over;
    const char* text;
};

QColor colourOf(Colour c);
plb::ControlSpec convert(const Row& r);

// The page's controls, from its table.
inline std::vector<plb::ControlSpec> controls(std::span<const Row> rows) { return convertRows(rows, convert); }

} // namespace example

} // namespace pagerows
