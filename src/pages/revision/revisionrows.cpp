/*
 * Turns the rows of a revision page's design table into control specs, one per row and in row
 * order, so the order of the table is the order of creation. The row's kind picks the builder; its
 * style, colour, size and visibility columns then adjust the spec.
 */
#include "pages/revision/revisionrows.h"

namespace revisionrows {

namespace {

QColor colourOf(unsigned c)
{
    // The none sentinel gives an invalid QColor rather than a colour built from its bits.
    return c == none ? QColor() : QColor::fromRgb(c);
}

} // namespace

plb::ControlSpec convert(const Row& r)
{
    const QString name = QString::fromLatin1(r.name);
    const QString text = QString::fromUtf8(r.text);
    plb::ControlSpec s;
    switch (r.kind) {
    case Kind::text:
        s = plb::staticText(name, r.left, r.top, r.width, r.height, text)
                .fontOf(QStringLiteral("Helvetica"), r.size, r.style != plain)
                .colour(colourOf(r.colour));
        if (r.style == Bc || r.style == Bc1)
            s.centred();
        if (r.style == Br)
            s.right();
        if (r.style == BU)
            s.underline();
        // Only Bc1 stays on one line, and the check above also centres it.
        if (r.style != Bc1)
            s.multi();
        break;
    case Kind::button:
        s = plb::pushButton(name, r.left, r.top, r.width, r.height, text).fontOf(QStringLiteral("System"), r.size);
        break;
    case Kind::band:
        s = plb::rectangle(name, r.left, r.top, r.width, r.height).fill(0xce, 0xff, 0xfe).border(1, QColor(0x5d, 0xba, 0xca));
        break;
    case Kind::square:
        s = plb::rectangle(name, r.left, r.top, r.width, r.height).fill(colourOf(r.colour)).border(1, Qt::black);
        break;
    case Kind::line:
        // Width and Height act as offsets: left 10, top 20, width 100 and height 0 run from
        // (10,20) to (110,20).
        s = plb::line(name, r.left, r.top, r.left + r.width, r.top + r.height, colourOf(r.colour));
        s.borderWidth = r.size;
        break;
    }
    s.visible = r.visible == yes;
    return s;
}

std::vector<plb::ControlSpec> controls(std::span<const Row> rows)
{
    std::vector<plb::ControlSpec> out;
    out.reserve(rows.size());
    for (const Row& r : rows)
        out.push_back(convert(r));
    return out;
}

} // namespace revisionrows
