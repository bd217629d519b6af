#pragma once
// The design's fonts and how they map onto the fonts of this machine. Sizes are design points,
// which on screen are pixels; text is placed by its design baseline, the top of its box plus
// the design ascent, whatever the real font's own ascent.

#include <QFont>
#include <QString>

namespace plb {

struct FontStyle {
    QString family = QStringLiteral("System");
    int size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The installed family that stands in for a design family ("Helvetica", "Times", "Geneva",
// "System", "Arial", "Zapf Dingbats"...). Unknown names are used as they are.
QString installedFamily(const QString& designFamily);

// A family name as the font list gives it, without its " [foundry]" suffix.
QString familyWithoutFoundry(const QString& name);

// A QFont at a pixel size for the design style.
QFont designFont(const FontStyle& style);

// Distance from the top of a text box to the first baseline, and between baselines.
int designAscent(int size);
int designLineHeight(int size);

// Text as the design writes it, ready to show: "\r" is a line break and "&&" an ampersand.
QString displayText(const QString& designText);

} // namespace plb
