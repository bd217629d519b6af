/*
 * Turns page layout rows into plb::ControlSpec lists, with four separate row encodings (roles,
 * looks, codes, worked), each in its own namespace. Each encoding's convert maps one Row to a line
 * or a text control through the pagerows helpers, and its controls passes that convert to
 * pagerows::convertRows. Black, Blue and Red are shared by all four converters. moved runs after
 * conversion and shifts named controls to new positions.
 */
#include "tutorial/inequalities/pagerows_inequalities.h"

#include "tutorial/pagerows.h"

namespace inequalityrows {

namespace {
// Black is the fallback colour in each converter; lines that no case picks a colour for come out
// black.
const QColor Black(0, 0, 0);
const QColor Blue(0x18, 0x22, 0xCD);
const QColor Red(0xEF, 0x1F, 0x1D);
} // namespace

namespace roles {

plb::ControlSpec convert(const Row& r)
{
    // Builds a text control from the row's box, text and overlap flag, then appends end to the
    // text, so problem, note and reversal rows end with a carriage return.
    auto text = [&r](int size, const QColor& colour, bool bold, bool multi, const char* end = "") {
        plb::ControlSpec s = pagerows::textControl(r.name, r.left, r.top, r.width, r.height, r.text, size,
                                                   colour, bold, multi, r.over);
        s.text += QString::fromUtf8(end);
        return s;
    };
    switch (r.role) {
    case heading: return text(12, Black, true, true);
    case problem: return text(12, Blue, true, true, "\r");
    case working: return text(12, Black, false, true);
    case mark: return text(12, Red, false, true);
    case divisor: return text(12, Red, false, true);
    // A note is multi-line only when its style is twoLines; any other style gives a single-line
    // note.
    case note: return text(10, Blue, false, r.style == twoLines, "\r");
    case reversal: return text(11, QColor(0xFF, 0, 0), false, false, "\r");
    case answer: return text(12, Black, false, true);
    case bar: return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, Red);
    // A separator leaves the switch and becomes the black line returned below, while a bar is
    // drawn red.
    case separator: break;
    }
    return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, Black);
}

std::vector<plb::ControlSpec> controls(std::span<const Row> rows) { return pagerows::convertRows(rows, convert); }

} // namespace roles

namespace looks {

QColor colourOf(Colour c)
{
    // Maps the row's colour code to a QColor; black leaves the switch and gets the Black returned
    // below.
    switch (c) {
    case blue: return Blue;
    case red: return Red;
    case orange: return QColor(0xF6, 0x3F, 0x1B);
    case navy: return QColor(0x00, 0x40, 0x80);
    case brightRed: return QColor(0xFF, 0, 0);
    case black: break;
    }
    return Black;
}

plb::ControlSpec convert(const Row& r)
{
    // The Ln bit takes precedence: such a row becomes a plain line in its colour, and its other
    // look bits and text are not used.
    if (r.look & Ln)
        return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, colourOf(r.colour));
    // One turns off multi-line text, and Sys selects the System font family instead of Helvetica.
    // For example, a look of B | One gives bold, single-line Helvetica.
    plb::ControlSpec s = pagerows::textControl(r.name, r.left, r.top, r.width, r.height, r.text, r.size,
                                               colourOf(r.colour), r.look & B, !(r.look & One), r.over,
                                               r.look & Sys ? "System" : "Helvetica");
    s.font.underline = r.look & U;
    // C is tested first, so a row with both C and R set is centred.
    if (r.look & C)
        s.align = plb::Align::Centre;
    else if (r.look & R)
        s.align = plb::Align::Right;
    return s;
}

std::vector<plb::ControlSpec> controls(std::span<const Row> rows) { return pagerows::convertRows(rows, convert); }

} // namespace looks

namespace codes {

plb::ControlSpec convert(const Row& r)
{
    const QColor orange(0xF6, 0x3F, 0x1B);
    struct Look { int size; QColor colour; bool bold, underline; plb::Align align; bool multi; const char* family; };
    // Each style code fixes size, colour, weight, underline, alignment, line mode and font family
    // together. For example, Qfu gives 10-point bold, underlined, centred blue Helvetica.
    auto look = [&](Style s) -> Look {
        using plb::Align;
        switch (s) {
        case T: return {12, Black, true, false, Align::Left, true, "Helvetica"};
        case M: return {12, Blue, false, false, Align::Left, true, "System"};
        case Q: return {12, Blue, true, false, Align::Left, true, "Helvetica"};
        case Qr: return {12, Blue, true, false, Align::Right, true, "Helvetica"};
        case Qf: return {10, Blue, true, false, Align::Centre, true, "Helvetica"};
        case Qfu: return {10, Blue, true, true, Align::Centre, true, "Helvetica"};
        case W: return {12, Black, false, false, Align::Left, true, "Helvetica"};
        case Wr: return {12, Black, false, false, Align::Right, true, "Helvetica"};
        case F: return {10, Black, false, false, Align::Centre, true, "Helvetica"};
        case Fu: return {10, Black, false, true, Align::Centre, true, "Helvetica"};
        case R: return {12, Red, false, false, Align::Left, true, "Helvetica"};
        case Rc: return {12, Red, false, false, Align::Centre, true, "Helvetica"};
        case O: return {10, orange, false, false, Align::Centre, true, "Helvetica"};
        case Or: return {10, orange, false, false, Align::Right, true, "Helvetica"};
        case Ou: return {10, orange, false, true, Align::Centre, true, "Helvetica"};
        case Ox: return {10, QColor(0xFA, 0x4E, 0x19), false, false, Align::Centre, true, "Helvetica"};
        case E: return {10, Blue, false, false, Align::Left, false, "Helvetica"};
        case El: return {10, Blue, false, false, Align::Left, true, "Helvetica"};
        case Ef: return {10, Blue, false, false, Align::Centre, true, "Helvetica"};
        case Efu: return {10, Blue, false, true, Align::Centre, true, "Helvetica"};
        case V: return {11, QColor(0xFF, 0, 0), false, false, Align::Left, false, "Helvetica"};
        case K:
        case Kr: break;
        }
        return {};
    };
    // A line row uses its style only for colour: Kr gives red and any other style gives black.
    if (r.kind == Line)
        return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, r.style == Kr ? Red : Black);
    const Look l = look(r.style);
    plb::ControlSpec s = pagerows::textControl(r.name, r.left, r.top, r.width, r.height, r.text, l.size, l.colour,
                                               l.bold, l.multi, r.on, l.family);
    s.font.underline = l.underline;
    s.align = l.align;
    return s;
}

std::vector<plb::ControlSpec> controls(std::span<const Row> rows) { return pagerows::convertRows(rows, convert); }

} // namespace codes

namespace worked {

plb::ControlSpec convert(const Row& r)
{
    // Every line row in this encoding is drawn black, whatever its role.
    if (r.kind == Line)
        return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, Black);
    QColor colour = Black;
    // The role picks only the colour. Size comes from the row, and bold, underline, line mode and
    // alignment come from the style bits, tested as in looks.
    switch (r.role) {
    case problem:
    case explanation: colour = Blue; break;
    case operation: colour = Red; break;
    case reversal: colour = QColor(0xFF, 0, 0); break;
    case heading:
    case working:
    case answer:
    case separator: break;
    }
    plb::ControlSpec s = pagerows::textControl(r.name, r.left, r.top, r.width, r.height, r.text, r.size, colour,
                                               r.style & B, !(r.style & One), r.over);
    s.font.underline = r.style & U;
    // C is checked before R, so C decides the alignment when both bits are set.
    if (r.style & C)
        s.align = plb::Align::Centre;
    else if (r.style & R)
        s.align = plb::Align::Right;
    return s;
}

std::vector<plb::ControlSpec> controls(std::span<const Row> rows) { return pagerows::convertRows(rows, convert); }

} // namespace worked

// Each spec is checked against every move. A matching name moves the box's top-left corner to
// (left, top) and keeps its size. If several moves share a name, the last one wins, and specs with
// no match stay where they are.
std::vector<plb::ControlSpec> moved(std::vector<plb::ControlSpec> specs, std::initializer_list<Move> moves)
{
    for (plb::ControlSpec& s : specs)
        for (const Move& m : moves)
            if (s.name == QLatin1String(m.name))
                s.box.moveTo(m.left, m.top);
    return specs;
}

} // namespace inequalityrows
