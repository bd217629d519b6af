// Text wrapped within a width: where lines break, and where each line is drawn.

#include <QtTest>

#include "doubles.h"
#include "platform/designfont.h"
#include "platform/graphics.h"

namespace {

// The recorder, but wrapping as every graphics does by default, so that each line is a call.
class LineRecorder : public plbtest::RecordingGraphics {
public:
    void drawStringWrapped(const QString& text, int x, int y, int wrapWidth) override
    {
        // This skips RecordingGraphics's own override and calls the base implementation, which
        // splits the text. The per-line draws it makes are then what the recorder keeps.
        plb::Graphics::drawStringWrapped(text, x, y, wrapWidth);
    }
};

} // namespace

class WrapTextTest : public QObject {
    Q_OBJECT
private slots:
    void breaksLines_data();
    void breaksLines();
    void linesFollowTheFirstBaseline();
    void recorderKeepsTheWrapWidth();
};

void WrapTextTest::breaksLines_data()
{
    // Each row gives the text, the wrap width and the exact lines expected. Blanks count toward
    // width like any other character.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("lines");

    // Widths are one unit a character.
    QTest::newRow("fits") << "abc def" << 10.0 << QStringList{"abc def"};
    QTest::newRow("exactly fits") << "abc def" << 7.0 << QStringList{"abc def"};
    QTest::newRow("breaks at a blank") << "abc def ghi" << 7.0 << QStringList{"abc def", "ghi"};
    QTest::newRow("blanks within a line stay, at a break go")
        << "ab   cd  ef" << 7.0 << QStringList{"ab   cd", "ef"};
    QTest::newRow("leading blanks stay") << "  ab cd" << 5.0 << QStringList{"  ab", "cd"};
    QTest::newRow("trailing blanks never wrap") << "abc   " << 3.0 << QStringList{"abc   "};
    // A word wider than the line is cut into pieces of the full width: 10 characters at width 4
    // give 4, 4 and 2.
    QTest::newRow("long word broken") << "abcdefghij" << 4.0 << QStringList{"abcd", "efgh", "ij"};
    QTest::newRow("long word after a short one") << "ab cdefghij" << 4.0 << QStringList{"ab", "cdef", "ghij"};
    // A carriage return in the text always ends a line, whatever the width.
    QTest::newRow("line break in the text") << "ab\rcd ef" << 10.0 << QStringList{"ab", "cd ef"};
    QTest::newRow("no width breaks only at line breaks") << "abc def\rg" << 0.0 << QStringList{"abc def", "g"};
    // At half a character, each line still takes one character, so the loop moves forward and
    // ends.
    QTest::newRow("narrower than a character still ends") << "abc" << 0.5 << QStringList{"a", "b", "c"};
    // Empty text yields one empty line, not an empty list.
    QTest::newRow("empty") << "" << 5.0 << QStringList{""};
}

void WrapTextTest::breaksLines()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(QStringList, lines);
    // The width of a string is its character count, so width 7 holds exactly "abc def".
    QCOMPARE(plb::wrapText(text, width, [](const QString& t) { return double(t.size()); }), lines);
}

void WrapTextTest::linesFollowTheFirstBaseline()
{
    LineRecorder g;
    // At 6 units a character, "Name: Harriet" takes 13 × 6 = 78 of the 80 units. Adding the blank
    // and "Featherstone" would pass the limit.
    g.charWidth = 6;
    g.setTextSize(12);
    g.setBold(true);
    // 13 characters fit in 80 units: "Name: Harriet" then "Featherstone".
    g.drawStringWrapped(QStringLiteral("Name: Harriet Featherstone"), 32, 36, 80);
    QCOMPARE(g.texts(), (QStringList{"Name: Harriet", "Featherstone"}));
    QCOMPARE(g.calls.at(0).y, 36);
    // The second line keeps the first line's x and bold, and sits one design line height for size
    // 12 below the first baseline.
    QCOMPARE(g.calls.at(1).y, 36 + plb::designLineHeight(12));
    QCOMPARE(g.calls.at(1).x, 32);
    QVERIFY(g.calls.at(1).bold);

    g.calls.clear();
    // A wrap width of 0 turns wrapping off, so the whole text is drawn as one line.
    g.drawStringWrapped(QStringLiteral("Unbroken text of some length"), 10, 20, 0);
    QCOMPARE(g.texts(), QStringList{"Unbroken text of some length"});
}

void WrapTextTest::recorderKeepsTheWrapWidth()
{
    // The plain recorder does not split text. It keeps a single call with its wrap width and the
    // colour in force, while a plain drawString is recorded with wrap 0.
    plbtest::RecordingGraphics g;
    g.setForeColor(QColor(220, 0, 0));
    g.drawStringWrapped(QStringLiteral("one two three"), 32, 50, 560);
    g.setForeColor(Qt::black);
    g.drawString(QStringLiteral("plain"), 32, 70);
    QCOMPARE(g.calls.size(), size_t(2));
    QCOMPARE(g.calls.at(0).wrap, 560);
    QCOMPARE(g.calls.at(0).colour, QColor(220, 0, 0));
    QCOMPARE(g.calls.at(1).wrap, 0);
    QCOMPARE(g.calls.at(1).colour, QColor(Qt::black));
}

QTEST_MAIN(WrapTextTest)
#include "test_wraptext.moc"
