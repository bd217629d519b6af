/*
 * Holds the four converters of the inequality tables, each turning its own Row type into a
 * plb::ControlSpec through pagerows::textControl or lineControl. In roles, the role fixes every
 * attribute. looks takes size and colour from the row and reads the rest from flag bits. codes
 * looks up a fixed style per code. worked takes size and flags from the row and colour from the
 * role. Every controls function passes its converter to pagerows::convertRows. None of the text
 * paths set alignment unless a flag or code asks for it.
 */
#include "pages/inequalities/pagerows_inequalities.h"

#include "core/palette.h"
#include "pages/pagerows.h"

namespace inequalityrows {

namespace roles {

plb::ControlSpec convert(const Row& r)
{
    // end is appended to the text after textControl builds the spec; the default "" leaves the
    // text unchanged. For example, "Solve" with end "\r" becomes "Solve\r".
    auto text = [&r](int size, const QColor& colour, bool bold, bool multi, const char* end = "") {
        plb::ControlSpec s = pagerows::textControl(r.name, r.left, r.top, r.width, r.height, r.text, size,
                                                   colour, bold, multi, r.over);
        s.text += QString::fromUtf8(end);
        return s;
    };
    switch (r.role) {
    case heading: return text(12, palette::PageBlack, true, true);
    case problem: return text(12, palette::PageBlue, true, true, "\r");
    case working: return text(12, palette::PageBlack, false, true);
    case mark: return text(12, palette::PageRed, false, true);
    case divisor: return text(12, palette::PageRed, false, true);
    // A note wraps only when its style is twoLines. Both standard and high give a single-line
    // note, so high changes nothing here.
    case note: return text(10, palette::PageBlue, false, r.style == twoLines, "\r");
    // Size 11, single line, with a literal colour rather than PageRed.
    case reversal: return text(11, QColor(0xFF, 0, 0), false, false, "\r");
    case answer: return text(12, palette::PageBlack, false, true);
    // bar is red; separator, and any role outside the enum, reaches the black line after the
    // switch.
    case bar: return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, palette::PageRed);
    case separator: break;
    }
    return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, palette::PageBlack);
}

std::vector<plb::ControlSpec> controls(std::span<const Row> rows) { return pagerows::convertRows(rows, convert); }

} // namespace roles

namespace looks {

// navy and brightRed are built inline. Black, and values outside the enum, fall to PageBlack.
QColor colourOf(Colour c)
{
    switch (c) {
    case blue: return palette::PageBlue;
    case red: return palette::PageRed;
    case orange: return palette::PageOrange;
    case navy: return QColor(0x00, 0x40, 0x80);
    case brightRed: return QColor(0xFF, 0, 0);
    case black: break;
    }
    return palette::PageBlack;
}

plb::ControlSpec convert(const Row& r)
{
    // Ln is checked first, so a row such as Ln | B becomes a line and its other bits are ignored.
    if (r.look & Ln)
        return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, colourOf(r.colour));
    plb::ControlSpec s = pagerows::textControl(r.name, r.left, r.top, r.width, r.height, r.text, r.size,
                                               colourOf(r.colour), r.look & B, !(r.look & One), r.over,
                                               r.look & Sys ? "System" : "Helvetica");
    s.font.underline = r.look & U;
    // C is tested before R, so C | R (12) centres. With neither bit set, the alignment stays as
    // textControl set it.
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
    struct Look { int size; QColor colour; bool bold, underline; plb::Align align; bool multi; const char* family; };
    // Maps each style code to a complete look. Only the 21 text codes have entries; K and Kr break
    // out to a value-initialised Look.
    auto look = [&](Style s) -> Look {
        using plb::Align;
        switch (s) {
        case T: return {12, palette::PageBlack, true, false, Align::Left, true, "Helvetica"};
        case M: return {12, palette::PageBlue, false, false, Align::Left, true, "System"};
        case Q: return {12, palette::PageBlue, true, false, Align::Left, true, "Helvetica"};
        case Qr: return {12, palette::PageBlue, true, false, Align::Right, true, "Helvetica"};
        case Qf: return {10, palette::PageBlue, true, false, Align::Centre, true, "Helvetica"};
        case Qfu: return {10, palette::PageBlue, true, true, Align::Centre, true, "Helvetica"};
        case W: return {12, palette::PageBlack, false, false, Align::Left, true, "Helvetica"};
        case Wr: return {12, palette::PageBlack, false, false, Align::Right, true, "Helvetica"};
        case F: return {10, palette::PageBlack, false, false, Align::Centre, true, "Helvetica"};
        case Fu: return {10, palette::PageBlack, false, true, Align::Centre, true, "Helvetica"};
        case R: return {12, palette::PageRed, false, false, Align::Left, true, "Helvetica"};
        case Rc: return {12, palette::PageRed, false, false, Align::Centre, true, "Helvetica"};
        case O: return {10, palette::PageOrange, false, false, Align::Centre, true, "Helvetica"};
        case Or: return {10, palette::PageOrange, false, false, Align::Right, true, "Helvetica"};
        case Ou: return {10, palette::PageOrange, false, true, Align::Centre, true, "Helvetica"};
        // Ox uses the same literal value as numberedtable's OrangeDeep.
        case Ox: return {10, QColor(0xFA, 0x4E, 0x19), false, false, Align::Centre, true, "Helvetica"};
        // E is the only code that does not wrap. El is the same look but wraps.
        case E: return {10, palette::PageBlue, false, false, Align::Left, false, "Helvetica"};
        case El: return {10, palette::PageBlue, false, false, Align::Left, true, "Helvetica"};
        case Ef: return {10, palette::PageBlue, false, false, Align::Centre, true, "Helvetica"};
        case Efu: return {10, palette::PageBlue, false, true, Align::Centre, true, "Helvetica"};
        case V: return {11, QColor(0xFF, 0, 0), false, false, Align::Left, false, "Helvetica"};
        case K:
        case Kr: break;
        }
        return {};
    };
    // Kind, not style, decides line versus text. A Line row is red only for Kr and black for every
    // other code.
    if (r.kind == Line)
        return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, r.style == Kr ? palette::PageRed : palette::PageBlack);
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
    if (r.kind == Line)
        return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, palette::PageBlack);
    QColor colour = palette::PageBlack;
    // The role decides only the colour. heading, working, answer and separator keep the PageBlack
    // set above.
    switch (r.role) {
    case problem:
    case explanation: colour = palette::PageBlue; break;
    case operation: colour = palette::PageRed; break;
    case reversal: colour = QColor(0xFF, 0, 0); break;
    case heading:
    case working:
    case answer:
    case separator: break;
    }
    // Size and flags come from the row, and no family argument is passed. Unlike roles::convert,
    // nothing is appended to the text, so a reversal row must carry its own "\r".
    plb::ControlSpec s = pagerows::textControl(r.name, r.left, r.top, r.width, r.height, r.text, r.size, colour,
                                               r.style & B, !(r.style & One), r.over);
    s.font.underline = r.style & U;
    // As in looks, C wins over R, and with neither bit the alignment is left as textControl set
    // it.
    if (r.style & C)
        s.align = plb::Align::Centre;
    else if (r.style & R)
        s.align = plb::Align::Right;
    return s;
}

std::vector<plb::ControlSpec> controls(std::span<const Row> rows) { return pagerows::convertRows(rows, convert); }

} // namespace worked


} // namespace inequalityrows
