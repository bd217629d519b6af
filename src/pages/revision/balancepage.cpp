/*
 * Builds the balance revision page from a table of rows. The rows draw the frame, the beam in each
 * of its three positions, every weight in every row it can stand in, the ground slots and the
 * written solution, and the view_ member drives them. The base page binds its events and takes its
 * built controls first. view_ then adds its own bindings and, once the controls exist, attaches to
 * them and renders.
 */
#include "pages/revision/balancepage.h"

using namespace pagerows::revision;

Revision::Revision(PageDefinition definition) : RevisionPage(std::move(definition)) {}

void Revision::bindEvents(plb::Bindings& b)
{
    // The base bindings come first, and view_.bind adds the balance's own after them.
    RevisionPage::bindEvents(b);
    view_.bind(b);
}

void Revision::controlsBuilt(const plb::BuiltControls& c)
{
    RevisionPage::controlsBuilt(c);
    // attach follows the base's controlsBuilt because it takes the built controls. render runs
    // right after it, so the page is drawn from the current state as soon as it has its controls.
    view_.attach(c);
    view_.render();
}

namespace {

// The frame, the introduction, the beam in its three positions on its stand, the weights of
// rows A, B, C (left) and X, Y, Z (right), the ground slots G2, G3 and H1 to H5, and the written
// solution. Where two overlap the later lies above: every label above its square.
constexpr Row revisionRows[] = {
    {"LineA", line, "", 216, 301, 232, 0, black, 1, plain, yes, ""},
    {"RectangleC3", square, "", 242, 287, 18, 18, oneWeight, 0, plain, no, ""},
    {"RectangleY2", square, "", 416, 287, 18, 18, oneWeight, 0, plain, no, ""},
    {"RectangleY1", square, "", 396, 287, 18, 18, oneWeight, 0, plain, no, ""},
    {"Rectangle3", band, "", -1, 129, 682, 60, none, 0, plain, yes, ""},
    {"StaticText3", text, "Solve the equation by removing 'weights' until x on the left is balanced by 'weights' on the right. Click on a 'weight' to move it.", 13, 140, 652, 48, orange, 16, B, yes, ""},
    {"Rectangle2", band, "", -1, 436, 682, 30, none, 0, plain, yes, ""},
    {"Rectangle1", band, "", -1, 4, 682, 28, none, 0, plain, yes, ""},
    {"LineB", line, "", 220, 279, 224, 44, black, 1, plain, no, ""},
    {"StaticText28", text, "Place mouse pointer over the '?' for more information.", 38, 483, 501, 16, hint, 12, B, no, ""},
    {"StaticText1", text, "Pellumbrastine", 216, 4, 243, 30, blue, 18, Bc1, yes, ""},
    {"LineA2", line, "", 216, 282, 0, 19, black, 1, plain, yes, ""},
    {"LineA3", line, "", 448, 281, 0, 19, black, 1, plain, yes, ""},
    {"Line4", line, "", 117, 326, 484, 0, black, 2, plain, yes, ""},
    {"Line5", line, "", 332, 302, -14, 23, black, 2, plain, yes, ""},
    {"Line6", line, "", 333, 304, 14, 21, black, 2, plain, yes, ""},
    {"LineA1", line, "", 167, 281, 98, 0, black, 1, plain, yes, ""},
    {"LineA4", line, "", 398, 281, 98, 0, black, 1, plain, yes, ""},
    {"LineC", line, "", 219, 323, 227, -45, black, 1, plain, no, ""},
    {"LineC1", line, "", 215, 306, 4, 17, black, 1, plain, no, ""},
    {"LineC4", line, "", 442, 260, 4, 17, black, 1, plain, no, ""},
    {"LineB2", line, "", 222, 260, -3, 19, black, 1, plain, no, ""},
    {"LineB3", line, "", 447, 307, -3, 15, black, 1, plain, no, ""},
    {"LineB1", line, "", 168, 260, 98, 0, black, 1, plain, no, ""},
    {"LineC2", line, "", 168, 306, 98, 0, black, 1, plain, no, ""},
    {"LineB4", line, "", 396, 306, 98, 0, black, 1, plain, no, ""},
    {"LineC3", line, "", 396, 259, 98, 0, black, 1, plain, no, ""},
    {"RectangleB1", square, "", 174, 239, 21, 20, xWeight, 0, plain, no, ""},
    {"StaticTextB1", text, "x", 177, 243, 14, 17, black, 16, Bc, no, ""},
    {"RectangleA1", square, "", 173, 260, 21, 20, xWeight, 0, plain, yes, ""},
    {"StaticTextA1", text, "x", 176, 264, 14, 17, black, 16, Bc, yes, ""},
    {"RectangleC1", square, "", 174, 285, 21, 20, xWeight, 0, plain, no, ""},
    {"StaticTextC1", text, "x", 177, 289, 14, 17, black, 16, Bc, no, ""},
    {"RectangleB2", square, "", 210, 241, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextB2", text, "1", 212, 244, 14, 16, black, 16, Bc, no, ""},
    {"RectangleB3", square, "", 242, 241, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextB3", text, "1", 244, 244, 14, 16, black, 16, Bc, no, ""},
    {"RectangleA2", square, "", 209, 262, 18, 18, oneWeight, 0, plain, yes, ""},
    {"StaticTextA2", text, "1", 211, 265, 14, 16, black, 16, Bc, yes, ""},
    {"RectangleA3", square, "", 241, 262, 18, 18, oneWeight, 0, plain, yes, ""},
    {"StaticTextA3", text, "1", 243, 265, 14, 16, black, 16, Bc, yes, ""},
    {"RectangleC2", square, "", 210, 287, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextC2", text, "1", 212, 290, 14, 16, black, 16, Bc, no, ""},
    {"StaticTextC3", text, "1", 244, 290, 14, 35, black, 16, Bc, no, ""},
    {"RectangleZ1", square, "", 396, 240, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextZ1", text, "1", 398, 243, 14, 16, black, 16, Bc, no, ""},
    {"RectangleZ2", square, "", 416, 240, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextZ2", text, "1", 418, 243, 14, 16, black, 16, Bc, no, ""},
    {"RectangleZ3", square, "", 436, 240, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextZ3", text, "1", 438, 243, 14, 16, black, 16, Bc, no, ""},
    {"RectangleZ4", square, "", 456, 240, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextZ4", text, "1", 458, 243, 14, 16, black, 16, Bc, no, ""},
    {"RectangleZ5", square, "", 476, 240, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextZ5", text, "1", 478, 243, 14, 16, black, 16, Bc, no, ""},
    {"RectangleX1", square, "", 398, 262, 18, 18, oneWeight, 0, plain, yes, ""},
    {"StaticTextX1", text, "1", 400, 265, 14, 16, black, 16, Bc, yes, ""},
    {"RectangleX2", square, "", 418, 262, 18, 18, oneWeight, 0, plain, yes, ""},
    {"StaticTextX2", text, "1", 420, 265, 14, 16, black, 16, Bc, yes, ""},
    {"RectangleX3", square, "", 438, 262, 18, 18, oneWeight, 0, plain, yes, ""},
    {"StaticTextX3", text, "1", 440, 265, 14, 16, black, 16, Bc, yes, ""},
    {"RectangleX4", square, "", 458, 262, 18, 18, oneWeight, 0, plain, yes, ""},
    {"StaticTextX4", text, "1", 460, 265, 14, 16, black, 16, Bc, yes, ""},
    {"RectangleX5", square, "", 478, 262, 18, 18, oneWeight, 0, plain, yes, ""},
    {"StaticTextX5", text, "1", 480, 265, 14, 16, black, 16, Bc, yes, ""},
    {"StaticTextY1", text, "1", 399, 290, 14, 35, black, 16, Bc, no, ""},
    {"StaticTextY2", text, "1", 418, 290, 14, 35, black, 16, Bc, no, ""},
    {"RectangleY3", square, "", 436, 287, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextY3", text, "1", 438, 290, 14, 16, black, 16, Bc, no, ""},
    {"RectangleY4", square, "", 456, 287, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextY4", text, "1", 458, 290, 14, 16, black, 16, Bc, no, ""},
    {"RectangleY5", square, "", 476, 287, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextY5", text, "1", 478, 290, 14, 16, black, 16, Bc, no, ""},
    {"StaticText2", text, "The following is an example of a simple equation:  x + 2 = 5.\rThe unknown is x. To solve the equation is to find the value of x.\r\rAn equation can be compared to a balance. The items on the left are balanced by the items on the right.", 13, 40, 654, 96, black, 16, B, yes, ""},
    {"RectangleG2", square, "", 121, 307, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextG2", text, "1", 123, 310, 14, 15, black, 16, Bc, no, ""},
    {"RectangleG3", square, "", 143, 307, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextG3", text, "1", 145, 310, 14, 15, black, 16, Bc, no, ""},
    {"RectangleH1", square, "", 499, 307, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextH1", text, "1", 501, 310, 14, 15, black, 16, Bc, no, ""},
    {"RectangleH2", square, "", 520, 307, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextH2", text, "1", 522, 310, 14, 15, black, 16, Bc, no, ""},
    {"RectangleH3", square, "", 541, 307, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextH3", text, "1", 543, 310, 14, 15, black, 16, Bc, no, ""},
    {"RectangleH4", square, "", 562, 307, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextH4", text, "1", 564, 310, 14, 15, black, 16, Bc, no, ""},
    {"RectangleH5", square, "", 583, 307, 18, 18, oneWeight, 0, plain, no, ""},
    {"StaticTextH5", text, "1", 585, 310, 14, 15, black, 16, Bc, no, ""},
    {"StaticText16", text, "x + 2        =  5", 261, 378, 154, 22, black, 18, B, no, ""},
    {"StaticText17", text, "– 2", 307, 378, 31, 21, red, 18, B, no, ""},
    {"StaticText18", text, "– 2", 377, 378, 37, 21, minusRed, 18, B, no, ""},
    {"StaticText4", text, "x + 2        =  5", 261, 355, 199, 22, black, 18, B, no, ""},
    {"StaticText5", text, "x  =  3   (Answer)", 322, 403, 196, 24, black, 18, B, no, ""},
    {"StaticText6", text, "Solution:", 126, 355, 111, 22, blue, 18, Br, no, ""},
    {"StaticText7", text, "Please click on a 'weight' to move it.", 5, 444, 670, 25, blue, 14, Bc, yes, ""},
    {"StaticText8", text, "?", 433, 379, 22, 18, blue, 14, Bc, no, ""},
    {"StaticText9", text, "Yes! That's it!", 242, 208, 182, 26, blue, 16, Bc, no, ""},
};

} // namespace

// The table's visibility flags give the opening picture. Visible at the start are the level beam
// LineA with its posts LineA2 and LineA3, the pan lines LineA1 and LineA4, the weights of rows A
// and X, the stand, the bands, the title, the introduction and the prompt StaticText7. Rows B, C,
// Y and Z, the tilted beams, the ground slots G2, G3 and H1 to H5, the solution lines, the '?' and
// its hint line all start hidden. RectangleC3, RectangleY1 and RectangleY2 come first in the
// table, so everything after them lies above them.
std::span<const Row> balanceRows()
{
    // Each line runs from its first point by its span. LineB runs from (220, 279) to (444, 323),
    // left end high, for LeftUp; LineC runs from (219, 323) to (446, 278), left end low, for
    // LeftDown. The weights match: left row B stands at top 241 and right row Y at 287 when the
    // left rises, row C at 287 and row Z at 240 when it falls, and rows A and X at 262 when level.
    // The array has static storage, so the returned span stays valid.
    return revisionRows;
}
