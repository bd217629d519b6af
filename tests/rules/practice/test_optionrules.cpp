/*
 * Tests the option rules of a practice window by building an OptionPanel as the window starts and
 * sending it through the rule functions, each of which returns a new panel. The file-local helpers
 * turn panels into short strings: boxSet gives ticked or enabled box numbers as digits, and
 * colours gives one letter per label. The run helper replays a space-separated script of level and
 * box actions, so each data row can state a whole pointer sequence and its expected end state.
 * Other slots check the type ranking, every click at Challenging, a seeded random walk, the name
 * rule and the hand-over text.
 */
#include <QRandomGenerator>
#include <QtTest>

#include "rules/practice/optionrules.h"

using namespace optionrules;

namespace {

// These are compared only after the palette colours in code(), so a label reads 'd' only when it
// still matches none of the palette entries.
const QColor DesignLevel(170, 170, 170);
const QColor DesignNumber(178, 178, 178);

// The panel as the practice window is built: no level, boxes unticked and disabled, design colours.
OptionPanel designPanel()
{
    OptionPanel p;
    // Index 0 stands for no level and stays disabled, while the three real levels start enabled.
    p.levelEnabled = {false, true, true, true};
    // Every array here is indexed from 1, so slot 0 of the colour arrays is never set or read.
    for (int i = 1; i <= 3; ++i)
        p.levelColour[i] = DesignLevel;
    for (int i = 1; i <= 5; ++i)
        p.numberColour[i] = DesignNumber;
    p.message = StartPrompt;
    return p;
}

// The pupil's click: the tick flips, then the box's rule runs. A disabled box takes no click.
OptionPanel click(OptionPanel p, int box)
{
    // The tick is flipped before clickBox runs, so the rule receives the state after the click,
    // the same as tickRule below.
    if (!p.boxes.enabled[box])
        return p;
    p.boxes.ticked[box] = !p.boxes.ticked[box];
    return clickBox(p, box);
}

// The level button chosen by the pupil, then its rule.
OptionPanel pick(OptionPanel p, int level)
{
    // The level is stored before chooseLevel runs, so the rule sees the new level in both the
    // panel and the argument.
    p.level = level;
    return chooseLevel(p, level);
}

// Operations: "L2" choose a level, "e2"/"x2" enter/leave a level button, "E4"/"C4"/"X4" enter,
// click and leave a type box, "D" the options locked by the first question.
OptionPanel run(const QString& ops)
{
    // Every script starts from the design panel, so data rows never share state.
    OptionPanel p = designPanel();
    for (const QString& op : ops.split(' ', Qt::SkipEmptyParts)) {
        // The digits after the letter give the argument, so "C4" gives 4; "D" has none and gets 0.
        const int n = op.size() > 1 ? op.mid(1).toInt() : 0;
        switch (op.front().toLatin1()) {
        case 'L': p = pick(p, n); break;
        case 'e': p = enterLevel(p, n); break;
        case 'x': p = leaveLevel(p, n); break;
        case 'E': p = enterBox(p, n); break;
        case 'C': p = click(p, n); break;
        case 'X': p = leaveBox(p, n); break;
        // The value-initialised arrays are all false, so every level button and every box, box 1
        // included, refuses later clicks.
        case 'D':
            p.levelEnabled = {};
            p.boxes.enabled = {};
            break;
        // A mistyped operation in a data row stops the run instead of being skipped silently.
        default: qFatal("unknown operation");
        }
    }
    return p;
}

// Slots 1 to 5 set to true become ascending digits. For example, ticked[2] and ticked[3] give
// "23", and no flags give "".
QString boxSet(const std::array<bool, 6>& flags)
{
    QString s;
    for (int i = 1; i <= 5; ++i)
        if (flags[i])
            s += QString::number(i);
    return s;
}

// This is the inverse of boxSet. Its strings must contain only the digits 1 to 5, and all five
// boxes are enabled unless the caller says otherwise.
TypeBoxes boxesFrom(const QString& ticked, const QString& enabled = QStringLiteral("12345"))
{
    TypeBoxes b;
    for (QChar c : ticked)
        b.ticked[c.digitValue()] = true;
    for (QChar c : enabled)
        b.enabled[c.digitValue()] = true;
    return b;
}

// R chosen red, B black, G number grey, g level grey, d design colour.
QChar code(const QColor& c)
{
    // The palette colours are checked first, so a palette colour equal to a design colour would
    // still get its palette letter.
    if (c == palette::OptionChosen) return 'R';
    if (c == palette::NumberInPlay) return 'B';
    if (c == palette::NumberOutOfPlay) return 'G';
    if (c == palette::LevelNotChosen) return 'g';
    if (c == DesignLevel || c == DesignNumber) return 'd';
    return '?';
}

// Slot 0 is skipped, so the expected strings have five letters for the number labels and three for
// the level buttons (Easy, Average, Challenging).
template <std::size_t N> QString colours(const std::array<QColor, N>& cs)
{
    QString s;
    for (std::size_t i = 1; i < N; ++i)
        s += code(cs[i]);
    return s;
}

bool allowedAtChallenging(const TypeBoxes& b)
{
    // These are the only tick sets accepted at Challenging: one box, or 2 and 3 together. An empty
    // set or a set such as "45" fails.
    static const QStringList allowed = {"1", "2", "3", "23", "4", "5"};
    return allowed.contains(boxSet(b.ticked));
}

} // namespace

// QtTest runs each slot that has a _data partner once per row added there, and reads its columns
// with QFETCH or QTEST.
class OptionRulesTest : public QObject {
    Q_OBJECT
private slots:
    void typeInForceFollowsOneOrder_data();
    void typeInForceFollowsOneOrder();
    void clickOnABoxAtChallenging_data();
    void clickOnABoxAtChallenging();
    void levelSequences_data();
    void levelSequences();
    void randomClicksKeepAnAllowedSet();
    void nameRuleAndStartButtons_data();
    void nameRuleAndStartButtons();
    void handOverLevelText_data();
    void handOverLevelText();
};

void OptionRulesTest::typeInForceFollowsOneOrder_data()
{
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("redLabels");
    // The rows fix a ranking: 2 and 3 together win, then 2 beats 4, 3 beats 5 and 4 beats 5. The
    // type and summary wordings differ for types 3, 4 and 5.
    QTest::addRow("2 and 3 beat 4 and 5") << "2345" << "Integer Coefficients Only"
                                          << "Integer Coefficients Only" << "23";
    QTest::addRow("2 beats 4") << "24" << "No Decimal Coefficients" << "No Decimal Coefficients" << "2";
    QTest::addRow("3 beats 5") << "35" << "No Fractions" << "No Fractional Coefficients" << "3";
    QTest::addRow("4 beats 5") << "45" << "All With Fractions" << "Fractional Coefficients Only" << "4";
    QTest::addRow("5") << "5" << "All Decimals Or Fractions"
                       << "Decimal && Fractional Coefficients" << "5";
    // With nothing ticked the type falls back to box 1. The next row shows that a tick on box 1
    // does not outrank box 4.
    QTest::addRow("box 1 is never read") << "" << "All Available Types" << "All Available Types" << "1";
    QTest::addRow("box 1 ticked with 4") << "14" << "All With Fractions"
                                         << "Fractional Coefficients Only" << "4";
}

void OptionRulesTest::typeInForceFollowsOneOrder()
{
    QFETCH(QString, ticked);
    QFETCH(QString, name);
    QFETCH(QString, summary);
    QFETCH(QString, redLabels);
    const TypeInForce type = typeInForce(boxesFrom(ticked));
    QCOMPARE(typeName(type), name);
    QCOMPARE(summaryName(type), summary);
    QString labels;
    // boxesOf gives the boxes whose labels go red for a type; two boxes only for the 2-and-3 type.
    for (int b : boxesOf(type))
        labels += QString::number(b);
    QCOMPARE(labels, redLabels);
}

void OptionRulesTest::clickOnABoxAtChallenging_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("typeLabel");
    // All 30 cases of the six allowed sets by five boxes. Box 1 always leaves only {1}. Clicking
    // the sole ticked box unticks it and falls back to {1} with every label black. 2 with 3
    // combines to {23}, clicking 2 or 3 in {23} keeps the other, and 4 or 5 replace any set.
    QTest::addColumn<QString>("labels");   // number labels after pointing at the box and clicking

    const QString all = "All Available Types", nd = "No Decimal Coefficients", nf = "No Fractions",
                  io = "Integer Coefficients Only", wf = "All With Fractions",
                  df = "All Decimals Or Fractions";
    // The label is a QString because it holds the shared wording variables. The other fields are
    // converted when the row is added.
    struct Row { const char* before; int box; const char* after; QString label; const char* labels; };
    const Row rows[] = {
        {"1", 1, "1", all, "RBBBB"}, {"1", 2, "2", nd, "BRBBB"}, {"1", 3, "3", nf, "BBRBB"},
        {"1", 4, "4", wf, "BBBRB"}, {"1", 5, "5", df, "BBBBR"},
        {"2", 1, "1", all, "RBBBB"}, {"2", 2, "1", all, "BBBBB"}, {"2", 3, "23", io, "BRRBB"},
        {"2", 4, "4", wf, "BBBRB"}, {"2", 5, "5", df, "BBBBR"},
        {"3", 1, "1", all, "RBBBB"}, {"3", 2, "23", io, "BRRBB"}, {"3", 3, "1", all, "BBBBB"},
        {"3", 4, "4", wf, "BBBRB"}, {"3", 5, "5", df, "BBBBR"},
        {"23", 1, "1", all, "RBBBB"}, {"23", 2, "3", nf, "BBRBB"}, {"23", 3, "2", nd, "BRBBB"},
        {"23", 4, "4", wf, "BBBRB"}, {"23", 5, "5", df, "BBBBR"},
        {"4", 1, "1", all, "RBBBB"}, {"4", 2, "2", nd, "BRBBB"}, {"4", 3, "3", nf, "BBRBB"},
        {"4", 4, "1", all, "BBBBB"}, {"4", 5, "5", df, "BBBBR"},
        {"5", 1, "1", all, "RBBBB"}, {"5", 2, "2", nd, "BRBBB"}, {"5", 3, "3", nf, "BBRBB"},
        {"5", 4, "4", wf, "BBBRB"}, {"5", 5, "1", all, "BBBBB"},
    };
    // Row names read like "{23} box 4".
    for (const Row& r : rows)
        QTest::addRow("{%s} box %d", r.before, r.box)
            << QString(r.before) << r.box << QString(r.after) << r.label << QString(r.labels);
}

void OptionRulesTest::clickOnABoxAtChallenging()
{
    QFETCH(QString, before);
    QFETCH(int, box);
    QFETCH(QString, after);
    QFETCH(QString, typeLabel);
    QFETCH(QString, labels);

    OptionPanel p = designPanel();
    p.level = 3;
    p.boxes = boxesFrom(before);
    // The pointer enters before the click, so the hover message and colours are in place when the
    // click rule runs.
    p = enterBox(p, box);
    p = click(p, box);
    QCOMPARE(boxSet(p.boxes.ticked), after);
    // At Challenging a click never disables a box.
    QCOMPARE(boxSet(p.boxes.enabled), QStringLiteral("12345"));
    QCOMPARE(p.typeLabel, typeLabel);
    QCOMPARE(colours(p.numberColour), labels);
    // While the pointer is still over the box, box 1 asks for another box; the others offer a
    // further click.
    QCOMPARE(p.message, box == 1 ? QStringLiteral("To change this option, click another Check Box.")
                                 : QStringLiteral("To change the option, click the mouse."));

    // The same transition, free of any panel.
    TypeBoxes flipped = boxesFrom(before);
    // tickRule runs without a panel; like clickBox, it receives the ticks already flipped.
    flipped.ticked[box] = !flipped.ticked[box];
    const TickResult r = tickRule(flipped, box, true);
    QCOMPARE(boxSet(r.boxes.ticked), after);
    // An absent label becomes an empty string, which fails against every row's non-empty label.
    QCOMPARE(r.typeLabel.value_or(QString()), typeLabel);

    // Moving away then names the type in force, in red, and the others black.
    p = leaveBox(p, box);
    QCOMPARE(p.typeLabel, typeName(typeInForce(p.boxes)));
    // This starts all black, then marks red each box of the type in force. b - 1 maps boxes 1 to 5
    // onto string positions 0 to 4, so {23} gives "BRRBB".
    QString expected = "BBBBB";
    for (int b : boxesOf(typeInForce(p.boxes)))
        expected[b - 1] = 'R';
    QCOMPARE(colours(p.numberColour), expected);
    QCOMPARE(p.message, StartPrompt);
}

void OptionRulesTest::levelSequences_data()
{
    QTest::addColumn<QString>("ops");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("typeLabel");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("levels");
    QTest::addColumn<bool>("fractionsShown");

    const QString prompt = StartPrompt;
    const QString all = "All Available Types";
    // Each row holds: script, ticked boxes, enabled boxes, type label, message, colours of number
    // labels 1 to 5, colours of the three level buttons, and whether fractions are shown. Only
    // Easy shows fractions.
    QTest::addRow("Easy") << "L1" << "" << "" << "" << prompt << "GGGGG" << "Rgg" << true;
    // Label 1 keeps its design colour here because no earlier level greyed it; the next row, after
    // Easy, reads 'G'.
    QTest::addRow("Challenging from the start")
        << "L3" << "1" << "12345" << all << prompt << "dBBBB" << "ggR" << false;
    QTest::addRow("Challenging after Easy keeps label 1 grey")
        << "L1 L3" << "1" << "12345" << all << prompt << "GBBBB" << "ggR" << false;
    QTest::addRow("Easy after Challenging keeps box 1")
        << "L3 L1" << "1" << "1" << "" << prompt << "GGGGG" << "Rgg" << true;
    // Choosing Average after type 4 returns the ticks to box 1, so Challenging again starts from
    // All Available Types.
    QTest::addRow("Challenging with box 4, Average, Challenging")
        << "L3 E4 C4 X4 L2 L3" << "1" << "12345" << all << prompt << "GBBBB" << "ggR" << false;
    QTest::addRow("Challenging again keeps a chosen type")
        << "L3 E4 C4 X4 e2 x2 L3" << "4" << "12345" << "Fractional Coefficients Only"
        << prompt << "GGGRG" << "ggR" << false;
    QTest::addRow("hover over Easy restores integer types")
        << "L3 E2 C2 E3 C3 X3 e1 x1" << "23" << "12345" << "Integer Coefficients Only" << prompt
        << "GRRGG" << "ggR" << false;
    QTest::addRow("hover over Average restores type 5 in the summary wording")
        << "L3 E5 C5 X5 e2 x2" << "5" << "12345" << "Decimal && Fractional Coefficients"
        << prompt << "GGGGR" << "ggR" << false;
    QTest::addRow("hover over Average before any level")
        << "e2 x2" << "" << "" << "" << prompt << "GGGGG" << "ggg" << false;
    // Without x3 the pointer stays on the level, so the labels still show what leaveBox left.
    QTest::addRow("hover over Challenging changes only the levels")
        << "L3 E4 C4 X4 e3" << "4" << "12345" << "All With Fractions" << prompt << "BBBRB"
        << "ggR" << false;
    QTest::addRow("hover over Easy at Easy")
        << "L1 e2" << "" << "" << "" << prompt << "GGGGG" << "gRg" << true;
    QTest::addRow("box 1 clicked at Easy")
        << "L3 L1 E1 C1 X1" << "" << "" << all
        << " To change this option, click another Check Box." << "GBBBB" << "Rgg" << true;
    QTest::addRow("box 1 hovered at Easy")
        << "L3 L1 E1 X1" << "1" << "1" << all << prompt << "RBBBB" << "Rgg" << true;
    QTest::addRow("pointing at box 2 of two")
        << "L3 E2 C2 E3 C3 E2" << "23" << "12345" << "No Decimal Coefficients"
        << "To deselect this option, click the mouse." << "BRBBB" << "ggR" << false;
    QTest::addRow("pointing at box 5 unticked")
        << "L3 E5" << "1" << "12345" << "All Decimals Or Fractions"
        << "To select this option, click the mouse." << "BBBBR" << "ggR" << false;
    QTest::addRow("leaving box 5 unticked")
        << "L3 E5 X5" << "1" << "12345" << all << prompt << "RBBBB" << "ggR" << false;
    // After D no box takes a click, so the later C3 leaves {2} in force and the ticks stay as they
    // were.
    QTest::addRow("locked by the first question")
        << "L3 E2 C2 X2 D E3 C3 X3 e1 x1" << "2" << "" << "No Decimal Coefficients" << prompt
        << "BRBBB" << "ggR" << false;
}

void OptionRulesTest::levelSequences()
{
    QFETCH(QString, ops);
    // QTEST below fetches the named column of the current row and compares it with the computed
    // string.
    const OptionPanel p = run(ops);
    QTEST(boxSet(p.boxes.ticked), "ticked");
    QTEST(boxSet(p.boxes.enabled), "enabled");
    QTEST(p.typeLabel, "typeLabel");
    QTEST(p.message, "message");
    QTEST(colours(p.numberColour), "numbers");
    QTEST(colours(p.levelColour), "levels");
    QTEST(p.fractionsShown, "fractionsShown");
}

void OptionRulesTest::randomClicksKeepAnAllowedSet()
{
    // The fixed seed makes any failing step reproducible.
    QRandomGenerator rng(20260309);
    OptionPanel p = designPanel();
    for (int step = 0; step < 5000; ++step) {
        // 0 picks a level, 1 passes over a level button, 2 passes over a box without clicking, and
        // 3 to 9 pass over a box and click it when it is enabled.
        const int what = rng.bounded(10);
        if (what == 0) {
            // bounded's upper bound is exclusive, so levels are 1 to 3 and boxes below are 1 to 5.
            p = pick(p, rng.bounded(1, 4));
        } else if (what == 1) {
            const int level = rng.bounded(1, 4);
            p = leaveLevel(enterLevel(p, level), level);
        } else {
            const int box = rng.bounded(1, 6);
            p = enterBox(p, box);
            const bool clicks = p.boxes.enabled[box] && what != 2;
            if (clicks)
                p = click(p, box);
            p = leaveBox(p, box);
            // After a real click at Challenging, leaving the box must restore the type name and
            // the start prompt.
            if (clicks && p.level == 3) {
                QCOMPARE(p.typeLabel, typeName(typeInForce(p.boxes)));
                QCOMPARE(p.message, StartPrompt);
            }
        }
        // The step and level are put into each failure message.
        const QString where = QStringLiteral("step %1, level %2").arg(step).arg(p.level);
        // The invariants are checked after every step, whatever the action. At Challenging the
        // ticks form an allowed set and all boxes are enabled. Elsewhere anyOfTwoToFive() is false
        // and boxes 2 and 5 are disabled. Before any level, box 1 is neither ticked nor enabled.
        if (p.level == 3) {
            QVERIFY2(allowedAtChallenging(p.boxes), qPrintable(where));
            QVERIFY2(boxSet(p.boxes.enabled) == "12345", qPrintable(where));
        } else {
            QVERIFY2(!p.boxes.anyOfTwoToFive(), qPrintable(where));
            QVERIFY2(!p.boxes.enabled[2] && !p.boxes.enabled[5], qPrintable(where));
            if (p.level == 0)
                QVERIFY2(!p.boxes.ticked[1] && !p.boxes.enabled[1], qPrintable(where));
        }
    }
}

void OptionRulesTest::nameRuleAndStartButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("allowed");
    // The first character must be an ASCII letter and the rest is free. The rows probe the
    // neighbours of both ranges, accented letters and the empty name.
    QTest::addRow("capital") << "Anna" << true;
    QTest::addRow("small letter, digit at the end") << "zoe7" << true;
    QTest::addRow("letter then anything") << "A 1-é" << true;
    QTest::addRow("digit first") << "7anna" << false;
    QTest::addRow("blank first") << " Anna" << false;
    QTest::addRow("accented capital") << "Émile" << false;
    QTest::addRow("accented small") << "ólafur" << false;
    QTest::addRow("between Z and a") << "[x" << false;
    QTest::addRow("backquote") << "`x" << false;
    QTest::addRow("after z") << "{x" << false;
    QTest::addRow("before A") << "@x" << false;
    QTest::addRow("empty") << "" << false;
}

void OptionRulesTest::nameRuleAndStartButtons()
{
    QFETCH(QString, name);
    QFETCH(bool, allowed);
    QCOMPARE(nameAllowed(name), allowed);
    // Level 0 blocks start for every name. At levels 1 to 3, start follows the name rule alone.
    QCOMPARE(startAllowed(name, 0), false);
    for (int level = 1; level <= 3; ++level)
        QCOMPARE(startAllowed(name, level), allowed);
}

void OptionRulesTest::handOverLevelText_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("fractions");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("text");
    // At Easy and Average the bracket comes from the fractions value: 0 gives With Fractions and 1
    // gives No Fractions. At Challenging the text follows the ticked type, in short wording.
    QTest::addRow("Easy with") << 1 << 0 << "" << "Easy (With Fractions)";
    QTest::addRow("Easy without") << 1 << 1 << "" << "Easy (No Fractions)";
    QTest::addRow("Average with") << 2 << 0 << "1" << "Average (With Fractions)";
    QTest::addRow("Average without") << 2 << 1 << "" << "Average (No Fractions)";
    QTest::addRow("type 1") << 3 << 0 << "1" << "Challenging (All Available Types)";
    QTest::addRow("types 2 and 3") << 3 << 1 << "23" << "Challenging (Integer Coef. Only)";
    QTest::addRow("type 2") << 3 << 0 << "2" << "Challenging (No Decimal Coef.)";
    QTest::addRow("type 3") << 3 << 0 << "3" << "Challenging (No Fractions)";
    QTest::addRow("type 4") << 3 << 0 << "4" << "Challenging (With Fractions)";
    QTest::addRow("type 5") << 3 << 1 << "5" << "Challenging (Decimals or Fractions)";
}

void OptionRulesTest::handOverLevelText()
{
    QFETCH(int, level);
    QFETCH(int, fractions);
    QFETCH(QString, ticked);
    // The qualifier is needed because inside this slot the unqualified name would find the member
    // slot instead of the namespace function.
    QTEST(optionrules::handOverLevelText(level, fractions, boxesFrom(ticked)), "text");
}

// Builds a main that runs the test object without creating an application object.
QTEST_APPLESS_MAIN(OptionRulesTest)
#include "test_optionrules.moc"
