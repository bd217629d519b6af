#include "platform/designfont.h"

#include <QApplication>
#include <QHash>
#include <cmath>

namespace plb {

QString installedFamily(const QString& designFamily)
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("helvetica"), QStringLiteral("Nimbus Sans")},
        {QStringLiteral("arial"), QStringLiteral("Nimbus Sans")},
        {QStringLiteral("times"), QStringLiteral("Nimbus Roman")},
        {QStringLiteral("courier"), QStringLiteral("Nimbus Mono PS")},
        {QStringLiteral("zapf dingbats"), QStringLiteral("D050000L")},
        {QStringLiteral("d050000l"), QStringLiteral("D050000L")},
    };
    const QString key = familyWithoutFoundry(designFamily).toLower();
    if (key == QLatin1String("system") || key == QLatin1String("geneva") || key.isEmpty())
        return QStringLiteral("DejaVu Sans");
    // Qt lists a family that several foundries make as "Family [foundry]", and not every
    // foundry's files print (the Type 1 Dingbats do not): a family we know goes to its good face.
    const QString family = key.section(QStringLiteral(" ["), 0, 0);
    return map.value(family, designFamily);
}

QString familyWithoutFoundry(const QString& name)
{
    const qsizetype open = name.lastIndexOf(QLatin1String(" ["));
    if (open > 0 && name.endsWith(QLatin1Char(']')))
        return name.left(open);
    return name;
}

QFont designFont(const FontStyle& style)
{
    QFont font(installedFamily(style.family));
    font.setPixelSize(std::max(1, style.size));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int designAscent(int size)
{
    return static_cast<int>(std::lround(size * 0.77));
}

// The design's faces have no leading: a 12-point text's lines lie 12 pixels apart, and the
// windows leave exactly that much room for each written line of a long text.
int designLineHeight(int size)
{
    return size;
}

QString displayText(const QString& designText)
{
    QString shown = designText;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    return shown;
}

} // namespace plb
