#include "tutorial/inequalities/pagerows_inequalities.h"

#include "tutorial/pagerows.h"

namespace inequalityrows {

namespace {
const QColor Black(0, 0, 0);
const QColor Blue(0x18, 0x22, 0xCD);
const QColor Red(0xEF, 0x1F, 0x1D);
} // namespace

namespace roles {

plb::ControlSpec convert(const Row& r)
{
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
    case note: return text(10, Blue, false, r.style == twoLines, "\r");
    case reversal: return text(11, QColor(0xFF, 0, 0), false, false, "\r");
    case answer: return text(12, Black, false, true);
    case bar: return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, Red);
    case separator: break;
    }
    return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, Black);
}

std::vector<plb::ControlSpec> controls(std::span<const Row> rows) { return pagerows::convertRows(rows, convert); }

} // namespace roles

namespace looks {

QColor colourOf(Colour c)
{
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
    if (r.look & Ln)
        return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, colourOf(r.colour));
    plb::ControlSpec s = pagerows::textControl(r.name, r.left, r.top, r.width, r.height, r.text, r.size,
                                               colourOf(r.colour), r.look & B, !(r.look & One), r.over,
                                               r.look & Sys ? "System" : "Helvetica");
    s.font.underline = r.look & U;
    if (r.look & C)
        s.align = plb::Align::Centre;
    else if (r.look & R)
        s.align = plb::Align::Right;
    return s;
}

std::vector<plb::ControlSpec> controls(std::span<const Row> rows) { return pagerows::convertRows(rows, convert); }

} // namespace looks

std::vector<plb::ControlSpec> moved(std::vector<plb::ControlSpec> specs, std::initializer_list<Move> moves)
{
    for (plb::ControlSpec& s : specs)
        for (const Move& m : moves)
            if (s.name == QLatin1String(m.name))
                s.box.moveTo(m.left, m.top);
    return specs;
}

} // namespace inequalityrows
