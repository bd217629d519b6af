/*
 * Turns the rows of three page-table formats into plb::ControlSpec values. Each namespace maps its
 * row's colour or role to a palette colour, then builds either a line through
 * pagerows::lineControl or a text through pagerows::textControl. It then sets underline and
 * alignment on the returned spec, since those are not textControl arguments. Each controls
 * function hands its converter to pagerows::convertRows for a whole table.
 */
#include "pages/equations/rowformats.h"

#include "core/palette.h"

namespace {
// The two colours that numberedtable uses which the palette does not provide; only
// numberedtable::colourOf reads them.
const QColor OrangeDeep(0xFA, 0x4E, 0x19);
const QColor BrightRed(0xFF, 0x00, 0x00);
} // namespace

namespace designtable {

// Black, and any value outside the enum, falls through to PageBlack.
QColor colourOf(Colour c)
{
    switch (c) {
    case red: return palette::PageRed;
    case blue: return palette::PageBlue;
    case orange: return palette::PageOrange;
    case black: break;
    }
    return palette::PageBlack;
}

// The lambda captures the page's align by value. A line row ignores text, size, style and parent.
std::vector<plb::ControlSpec> controls(std::span<const Row> rows, plb::Align align)
{
    return pagerows::convertRows(rows, [align](const Row& r) {
        if (r.kind == line)
            return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, colourOf(r.colour));
        // Bold comes from the B bit, wrapping from the absence of oneLine, and the family from the
        // System bit. For example, style B | oneLine (17) gives a bold, single-line Helvetica
        // text.
        plb::ControlSpec s = pagerows::textControl(r.name, r.left, r.top, r.width, r.height, r.text, r.size,
                                                   colourOf(r.colour), r.style & B, !(r.style & oneLine),
                                                   r.parent, r.style & System ? "System" : "Helvetica");
        s.font.underline = r.style & U;
        // left is tested before right, so a style with both bits (4 | 8 = 12) aligns Left. Only a
        // style with neither bit takes the page's align.
        s.align = r.style & left ? plb::Align::Left : r.style & right ? plb::Align::Right : align;
        return s;
    });
}

} // namespace designtable

namespace numberedtable {

namespace {
QColor colourOf(Colour c)
{
    switch (c) {
    case blue: return palette::PageBlue;
    case red: return palette::PageRed;
    case brightRed: return BrightRed;
    case orange: return palette::PageOrange;
    case orangeDeep: return OrangeDeep;
    case black: break;
    }
    return palette::PageBlack;
}
} // namespace

// Style here is a single enum value, not a set of flags, so each case is tested by equality.
plb::ControlSpec convert(const Row& r)
{
    if (r.style == line)
        return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, colourOf(r.colour));
    // Only B and BU are bold, and every style except one wraps, so a U text still wraps. No family
    // argument is passed.
    plb::ControlSpec s = pagerows::textControl(r.name, r.left, r.top, r.width, r.height, r.text, r.size,
                                               colourOf(r.colour), r.style == B || r.style == BU,
                                               r.style != one, r.parent);
    s.font.underline = r.style == U || r.style == BU;
    // Any align other than centre or right gives Left.
    s.align = r.align == centre ? plb::Align::Centre : r.align == right ? plb::Align::Right : plb::Align::Left;
    return s;
}

} // namespace numberedtable

namespace workedrow {

plb::ControlSpec convert(const Row& r)
{
    using pagerows::textControl;
    // The role alone fixes the look; the row supplies only geometry, text and over. The colour is
    // held as a pointer to a palette constant and is dereferenced inside make.
    struct Look { int size; const QColor* colour; bool bold; plb::Align align; bool multi; bool underline; };
    // Helvetica is the default family; only the method role passes System.
    auto make = [&r](Look k, const char* family = "Helvetica") {
        plb::ControlSpec s = textControl(r.name, r.left, r.top, r.width, r.height, r.text, k.size, *k.colour,
                                         k.bold, k.multi, r.over, family);
        s.align = k.align;
        s.font.underline = k.underline;
        return s;
    };
    constexpr auto L = plb::Align::Left, C = plb::Align::Centre, R = plb::Align::Right;
    switch (r.role) {
    case heading: return make({12, &palette::PageBlack, true, L, true, false});
    case method: return make({12, &palette::PageBlue, false, L, true, false}, "System");
    case problem: return make({12, &palette::PageBlue, true, L, true, false});
    // Each numerator role (pNum, wNum, mNum, eNum) differs from its denominator only by
    // underline=true.
    case pNum: return make({10, &palette::PageBlue, true, C, true, true});
    case pDen: return make({10, &palette::PageBlue, true, C, true, false});
    case pWhole: return make({12, &palette::PageBlue, true, R, true, false});
    case working: return make({12, &palette::PageBlack, false, L, true, false});
    case wNum: return make({10, &palette::PageBlack, false, C, true, true});
    case wDen: return make({10, &palette::PageBlack, false, C, true, false});
    case wWhole: return make({12, &palette::PageBlack, false, R, true, false});
    case opMark: return make({12, &palette::PageRed, false, L, true, false});
    case mult: return make({10, &palette::PageOrange, false, R, true, false});
    case multCentred: return make({10, &palette::PageOrange, false, C, true, false});
    case mNum: return make({10, &palette::PageOrange, false, C, true, true});
    case mDen: return make({10, &palette::PageOrange, false, C, true, false});
    // note is the only text role that does not wrap; noteWrap is the same look with wrapping.
    case note: return make({10, &palette::PageBlue, false, L, false, false});
    case noteWrap: return make({10, &palette::PageBlue, false, L, true, false});
    case eNum: return make({10, &palette::PageBlue, false, C, true, true});
    case eDen: return make({10, &palette::PageBlue, false, C, true, false});
    case divisor: return make({12, &palette::PageRed, false, C, true, false});
    // bar is a red line. separator, and any role not listed, ends as a black line after the
    // switch.
    case bar: return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, palette::PageRed);
    case separator: break;
    }
    return pagerows::lineControl(r.name, r.left, r.top, r.width, r.height, palette::PageBlack);
}

} // namespace workedrow
