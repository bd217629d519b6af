#pragma once
// The table formats of the inequality pages, and the page files' helpers.
//
// Pages 1 to 5a list each control by its role in the worked example:
//   # | Control | Role | Text | Left | Top | Width | Height | Style | Over
// The role carries the font, size, colour and wrapping; Style says only what differs (a box of
// another height, already in Height; a note that wraps onto two lines). Problem lines, step notes
// and reversal notes end with a carriage return, which the converter adds.
//
// Pages 6 to 7a list each control by its look:
//   # | Control | Left | Top | Width | Height | Size | Colour | Look | Over | Text
// Look is a set of flags (bold, underlined, centred, right-aligned, System font, single-line, a
// line); a text is Helvetica and wraps unless its flags say otherwise.
//
// Pages 8 to 11 give each control a style code from one legend:
//   # | Control | Kind | Left | Top | Width | Height | Style | On | Text
// (T heading, M method label, Q question, W working, F fraction, R red operand, O orange
// multiplier, E explanation, V reversal note, K and Kr lines; a suffix r right-aligns, c
// centres, f is a denominator, fu an underlined numerator, l wraps.)
//
// Pages 13 to 16 list each control with its size, its style words and its role, which gives the
// colour:
//   # | Control | Kind | Left | Top | Width | Height | Text | Size | Style | Role | Over
//
// Over and On name the working line or statement a text lies over (a record of the stacking
// only).

#include <span>
#include <vector>

#include "platform/controlspec.h"

class PageBook;

namespace inequalityrows {

namespace roles {

enum Role { heading, problem, working, mark, bar, divisor, note, reversal, answer, separator };
enum Style { standard, high, twoLines };

struct Row {
    int no;
    const char* name;
    Role role;
    const char* text;
    int left, top, width, height;
    Style style;
    const char* over;
};

plb::ControlSpec convert(const Row& r);
std::vector<plb::ControlSpec> controls(std::span<const Row> rows);

} // namespace roles

namespace looks {

enum Colour { black, blue, red, orange, navy, brightRed };
enum Flag { B = 1, U = 2, C = 4, R = 8, Sys = 16, One = 32, Ln = 64 };

struct Row {
    int no;
    const char* name;
    int left, top, width, height;
    int size;
    Colour colour;
    int look;
    const char* over;
    const char* text;
};

QColor colourOf(Colour c);
plb::ControlSpec convert(const Row& r);
std::vector<plb::ControlSpec> controls(std::span<const Row> rows);

} // namespace looks

namespace codes {

enum Kind { StaticText, Line };
enum Style { T, M, Q, Qr, Qf, Qfu, W, Wr, F, Fu, R, Rc, O, Or, Ou, Ox, E, El, Ef, Efu, V, K, Kr };

struct Row {
    int no;
    const char* name;
    Kind kind;
    int left, top, width, height;
    Style style;
    const char* on;
    const char* text;
};

plb::ControlSpec convert(const Row& r);
std::vector<plb::ControlSpec> controls(std::span<const Row> rows);

} // namespace codes

namespace worked {

enum Kind { StaticText, Line };
enum Flag { B = 1, U = 2, C = 4, R = 8, One = 16 };   // bold, underlined, centred, right-aligned, single-line
enum Role { heading, problem, working, answer, operation, explanation, reversal, separator };

struct Row {
    int no;
    const char* name;
    Kind kind;
    int left, top, width, height;
    const char* text;
    int size;
    int style;
    Role role;
    const char* over;
};

plb::ControlSpec convert(const Row& r);
std::vector<plb::ControlSpec> controls(std::span<const Row> rows);

} // namespace worked

} // namespace inequalityrows

// Pages 6, 6a, 7 and 7a (pages_01_07_fractions.cpp), called by inequalityPages01to07.
void inequalityPages06to07(PageBook& book);
// Pages 13 to 16 (pages_08_16_over.cpp), called by inequalityPages08to16.
void inequalityPages13to16(PageBook& book);
