#include "pages/pagerows.h"

#include "core/palette.h"

namespace pagerows {

plb::ControlSpec textControl(const char* name, int left, int top, int width, int height, const char* text,
                             int size, const QColor& colour, bool bold, bool multi,
                             const char* over, const char* family)
{
    plb::ControlSpec s = plb::staticText(QString::fromLatin1(name), left, top, width, height, designText(text));
    s.font.family = QString::fromLatin1(family);
    s.font.size = size;
    s.font.bold = bold;
    s.textColor = colour;
    s.multiline = multi;
    s.parent = QString::fromLatin1(over);
    return s;
}

plb::ControlSpec lineControl(const char* name, int left, int top, int width, int height,
                             const QColor& colour, int lineWidth)
{
    plb::ControlSpec s = plb::line(QString::fromLatin1(name), left, top, left + width, top + height, colour);
    s.borderColor = colour;
    s.borderWidth = lineWidth;
    return s;
}

std::vector<plb::ControlSpec> moved(std::vector<plb::ControlSpec> specs, std::initializer_list<Move> moves)
{
    for (plb::ControlSpec& s : specs)
        for (const Move& m : moves)
            if (s.name == QLatin1String(m.name))
                s.box.moveTo(m.left, m.top);
    return specs;
}

namespace example {

QColor colourOf(Colour c)
{
    switch (c) {
    case red: return palette::PageRed;
    case blue: return palette::PageBlue;
    case black: break;
    }
    return QColor(0, 0, 0);
}

plb::ControlSpec convert(const Row& r)
{
    if (r.kind == line)
        return lineControl(r.name, r.left, r.top, r.width, r.height, colourOf(r.colour));
    return textControl(r.name, r.left, r.top, r.width, r.height, r.text, r.size, colourOf(r.colour),
                       r.weight == bold, r.wrap == multi, r.over);
}

} // namespace example

} // namespace pagerows
