/*
 * Turns the three kinds of page table into control specs for the one control builder. Two local
 * builders make every static text and every line. The worked and design converters pass each row
 * through convertRows, which warns when a row number is out of sequence. Revision rows carry no
 * number and are converted in a plain loop. Each converter maps its own role or colour enum onto
 * palette colours. A page can then use moved to shift named controls to new corners after
 * conversion.
 */
#include "pages/pagerows.h"

#include "core/palette.h"

namespace pagerows {

namespace {

// A text as written in a page file (UTF-8, "\r" a line break).
QString designText(const char* s) { return QString::fromUtf8(s); }

// A static text: position and size in window coordinates; `over` names the text it lies over
// (a record of the stacking only, never a container), or is empty.
plb::ControlSpec textControl(const char* name, int left, int top, int width, int height, const char* text,
                             int size, const QColor& colour, bool bold, bool multi,
                             const char* over = "", const char* family = "Helvetica")
{
    // The base static text is built first, and its font, colour, wrapping and parent are then
    // overwritten. The family defaults to Helvetica and over to empty, and the revision texts rely
    // on both defaults.
    plb::ControlSpec s = plb::staticText(QString::fromLatin1(name), left, top, width, height, designText(text));
    s.font.family = QString::fromLatin1(family);
    s.font.size = size;
    s.font.bold = bold;
    s.textColor = colour;
    s.multiline = multi;
    s.parent = QString::fromLatin1(over);
    return s;
}

// A line from (left, top) to (left + width, top + height).
plb::ControlSpec lineControl(const char* name, int left, int top, int width, int height,
                             const QColor& colour, int lineWidth = 1)
{
    // The second end point is the first plus the span, so a negative width or height draws
    // leftwards or upwards. For example, left 219, top 323, width 227 and height -45 run to (446,
    // 278).
    plb::ControlSpec s = plb::line(QString::fromLatin1(name), left, top, left + width, top + height, colour);
    s.borderWidth = lineWidth;
    return s;
}

} // namespace

// Each spec is checked against every move. A name listed twice ends at the later move's corner,
// and a name that matches no spec is ignored without a warning. moveTo keeps the box's width and
// height.
std::vector<plb::ControlSpec> moved(std::vector<plb::ControlSpec> specs, std::initializer_list<Move> moves)
{
    for (plb::ControlSpec& s : specs)
        for (const Move& m : moves)
            if (s.name == QLatin1String(m.name))
                s.box.moveTo(m.left, m.top);
    return specs;
}

namespace worked {

namespace {

plb::ControlSpec convert(const Row& r)
{
    struct Look { int size; const QColor* colour; bool bold; plb::Align align; bool multi; bool underline; };
    auto make = [&r](Look k, const char* family = "Helvetica") {
        plb::ControlSpec s = textControl(r.name, r.left, r.top, r.width, r.height, r.text, k.size, *k.colour,
                                         k.bold, k.multi, r.over, family);
        s.align = k.align;
        s.font.underline = k.underline;
        return s;
    };
    using namespace palette;
    constexpr auto L = plb::Align::Left, C = plb::Align::Centre, R = plb::Align::Right;
    // Only the numerator roles pNum, wNum, mNum and eNum set underline, which draws the fraction
    // bar. Only note and reversal are single-line, and only method uses the System family.
    switch (r.role) {
    case heading: return make({12, &PageBlack, true, L, true, false});
    case method: return make({12, &PageBlue, false, L, true, false}, "System");
    case problem: return make({12, &PageBlue, true, L, true, false});
    case pNum: return make({10, &PageBlue, true, C, true, true});
    case pDen: return make({10, &PageBlue, true, C, true, false});
    case pWhole: return make({12, &PageBlue, true, R, true, false});
    case working: return make({12, &PageBlack, false, L, true, false});
    case wNum: return make({10, &PageBlack, false, C, true, true});
    case wDen: return make({10, &PageBlack, false, C, true, false});
    case wWhole: return make({12, &PageBlack, false, R, true, false});
    case opMark: return make({12, &PageRed, false, L, true, false});
    case opMarkRight: return make({12, &PageRed, false, R, true, false});
    case divisor: return make({12, &PageRed, false, C, true, false});
    case mult: return make({10, &PageOrange, false, R, true, false});
    case multCentred: return make({10, &PageOrange, false, C, true, false});
    case mNum: return make({10, &PageOrange, false, C, true, true});
    case mDen: return make({10, &PageOrange, false, C, true, false});
    case mDenDeep: return make({10, &PageDeepOrange, false, C, true, false});
    case note: return make({10, &PageBlue, false, L, false, false});
    case noteWrap: return make({10, &PageBlue, false, L, true, false});
    case eNum: return make({10, &PageBlue, false, C, true, true});
    case eDen: return make({10, &PageBlue, false, C, true, false});
    case reversal: return make({11, &PageBrightRed, false, L, false, false});
    case bar: return lineControl(r.name, r.left, r.top, r.width, r.height, PageRed);
    // separator leaves the switch and falls through to the black line below; bar is the only line
    // drawn in red.
    case separator: break;
    }
    return lineControl(r.name, r.left, r.top, r.width, r.height, PageBlack);
}

} // namespace

// A row whose number is out of sequence is still converted after the warning, so the output keeps
// one spec per row, in table order.
std::vector<plb::ControlSpec> controls(std::span<const Row> rows) { return convertRows(rows, convert); }

} // namespace worked

namespace design {

namespace {

// Maps each design colour onto the palette; black leaves the switch and is returned after it.
QColor colourOf(Colour c)
{
    switch (c) {
    case red: return palette::PageRed;
    case blue: return palette::PageBlue;
    case orange: return palette::PageOrange;
    case deepOrange: return palette::PageDeepOrange;
    case brightRed: return palette::PageBrightRed;
    case navy: return palette::PageNavy;
    case black: break;
    }
    return palette::PageBlack;
}

plb::ControlSpec convert(const Row& r)
{
    if (r.kind == line)
        return lineControl(r.name, r.left, r.top, r.width, r.height, colourOf(r.colour));
    // Style is tested bit by bit: B gives bold, any style without One wraps, and Sys picks the
    // System family. For example, B | C | One is 1 + 4 + 32 = 37, which gives bold, centred,
    // single-line Helvetica.
    plb::ControlSpec s = textControl(r.name, r.left, r.top, r.width, r.height, r.text, r.size, colourOf(r.colour),
                                     r.style & B, !(r.style & One), r.over, r.style & Sys ? "System" : "Helvetica");
    s.font.underline = r.style & U;
    // C is tested before R, so a row with both flags is centred; a row with neither is
    // left-aligned.
    s.align = r.style & C ? plb::Align::Centre : r.style & R ? plb::Align::Right : plb::Align::Left;
    return s;
}

} // namespace

std::vector<plb::ControlSpec> controls(std::span<const Row> rows) { return convertRows(rows, convert); }

} // namespace design

namespace revision {

namespace {

QColor colourOf(Colour c)
{
    switch (c) {
    case black: return palette::PageBlack;
    case blue: return palette::PageBlue;
    case red: return palette::PageRed;
    case orange: return palette::PageOrange;
    case hint: return palette::RevisionHint;
    case minusRed: return palette::BalanceMinusRed;
    case xWeight: return palette::BalanceX;
    case oneWeight: return palette::BalanceOne;
    case none: break;
    }
    // none maps to a default-constructed QColor. Band rows use the fixed band colours and button
    // rows read no colour at all.
    return QColor();
}

plb::ControlSpec convert(const Row& r)
{
    const QString name = QString::fromLatin1(r.name);
    const QString text = designText(r.text);
    plb::ControlSpec s;
    switch (r.kind) {
    case Kind::text:
        // The parent is a record of the design only: every text is placed in window coordinates.
        s = textControl(r.name, r.left, r.top, r.width, r.height, r.text, r.size, colourOf(r.colour),
                        r.style != plain, r.style != Bc1);
        // Style holds a single value here, not a set of flags. Bc and Bc1 centre, Br right-aligns,
        // BU underlines, and B and plain stay left.
        if (r.style == Bc || r.style == Bc1)
            s.centred();
        if (r.style == Br)
            s.right();
        if (r.style == BU)
            s.underline();
        break;
    case Kind::button:
        s = plb::pushButton(name, r.left, r.top, r.width, r.height, text).fontOf(QStringLiteral("System"), r.size);
        break;
    case Kind::band:
        s = plb::rectangle(name, r.left, r.top, r.width, r.height)
                .fill(palette::RevisionBandFill)
                .border(1, palette::RevisionBandBorder);
        break;
    case Kind::square:
        s = plb::rectangle(name, r.left, r.top, r.width, r.height).fill(colourOf(r.colour)).border(1, palette::PageBlack);
        break;
    case Kind::line:
        s = lineControl(r.name, r.left, r.top, r.width, r.height, colourOf(r.colour), r.size);
        break;
    }
    // Set after the switch, so every kind of row takes its visibility from the table.
    s.visible = r.visible == yes;
    return s;
}

} // namespace

// Revision rows have no number, so the loop converts them in table order without convertRows'
// sequence check.
std::vector<plb::ControlSpec> controls(std::span<const Row> rows)
{
    std::vector<plb::ControlSpec> out;
    out.reserve(rows.size());
    for (const Row& r : rows)
        out.push_back(convert(r));
    return out;
}

} // namespace revision

} // namespace pagerows
