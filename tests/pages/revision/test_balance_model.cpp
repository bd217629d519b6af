#include <QtTest>

#include <bit>
#include <set>
#include <utility>

#include "pages/revision/balancemodel.h"

using namespace balance;

namespace {

// A balance with the ones of the given columns in their ground slots: bits 0-1 the left columns
// 2 and 3, bits 2-6 the right columns 1 to 5.
Balance fromMask(int mask)
{
    Balance b;
    for (int c = 2; c <= 3; ++c)
        if (mask & (1 << (c - 2)))
            b.takeOff(Side::Left, c);
    for (int c = 1; c <= 5; ++c)
        if (mask & (1 << (c + 1)))
            b.takeOff(Side::Right, c);
    return b;
}

// The positions of the (L, R) pairs as the page's table lists them.
Tilt listedTilt(int l, int r)
{
    static const std::set<std::pair<int, int>> level{{0, 0}, {-1, -1}, {-2, -2}};
    static const std::set<std::pair<int, int>> leftUp{{-1, 0}, {-2, 0}, {-2, -1}};
    if (level.count({l, r}))
        return Tilt::Level;
    if (leftUp.count({l, r}))
        return Tilt::LeftUp;
    return Tilt::LeftDown;
}

enum class Kind { TakeLeft, TakeRight, PutLeft, PutRight };

// The changes of position each kind of move can make, as the page's table of moves lists them:
// a fixed result, or "level when the new counts are equal, else" the given position.
struct Transition {
    bool conditional;
    Tilt tilt;
};
Transition listedTransition(Kind kind, Tilt from)
{
    const Transition up{false, Tilt::LeftUp}, down{false, Tilt::LeftDown};
    const Transition levelElseUp{true, Tilt::LeftUp}, levelElseDown{true, Tilt::LeftDown};
    switch (kind) {
    case Kind::TakeLeft: return from == Tilt::LeftDown ? levelElseDown : up;
    case Kind::TakeRight: return from == Tilt::LeftUp ? levelElseUp : down;
    case Kind::PutLeft: return from == Tilt::LeftUp ? levelElseUp : down;
    case Kind::PutRight: return from == Tilt::LeftDown ? levelElseDown : up;
    }
    return up;
}

// The only three moves that solve the balance.
bool listedSolvingMove(Kind kind, int l, int r)
{
    return (kind == Kind::TakeLeft && l == -1 && r == -2)
        || (kind == Kind::TakeRight && l == -2 && r == -1)
        || (kind == Kind::PutRight && l == -2 && r == -3);
}

// Scene operations: "-L2" takes the left column-2 one off, "+R4" puts the right column-4 one
// back, "E" and "X" the pointer entering and leaving the '?'.
BalanceScene run(const QString& ops)
{
    BalanceScene s;
    for (const QString& op : ops.split(' ', Qt::SkipEmptyParts)) {
        if (op == "E") {
            s.enterHint();
            continue;
        }
        if (op == "X") {
            s.leaveHint();
            continue;
        }
        const Side side = op[1] == 'L' ? Side::Left : Side::Right;
        const int column = op.mid(2).toInt();
        const bool done = op[0] == '-' ? s.takeOff(side, column) : s.putBack(side, column);
        if (!done)
            qFatal("refused move in a fixture: %s", qPrintable(op));
    }
    return s;
}

const QString Prompt = QStringLiteral("Please click on a 'weight' to move it.");
const QString Explain = QStringLiteral(
    "Take away (subtract) 2 from each side to ensure that the equation is still balanced.");
const QString LongCongrats = QStringLiteral("Congratulations! You have just solved the equation.");

} // namespace

class TestBalanceModel : public QObject {
    Q_OBJECT
private slots:
    void newBalanceIsLevelWithEveryOneOnItsPan()
    {
        const Balance b;
        QCOMPARE(b.L(), 0);
        QCOMPARE(b.R(), 0);
        QCOMPARE(b.tilt(), Tilt::Level);
        QVERIFY(!b.solved());
        for (int c = 2; c <= 3; ++c)
            QVERIFY(b.onPan(Side::Left, c));
        for (int c = 1; c <= 5; ++c)
            QVERIFY(b.onPan(Side::Right, c));
    }

    // All 128 arrangements: the counts, the position of the listed table, solved only at (-2, -2).
    void everyArrangementHasTheListedPosition()
    {
        std::set<std::pair<int, int>> pairs;
        for (int mask = 0; mask < 128; ++mask) {
            const Balance b = fromMask(mask);
            const int l = -std::popcount(unsigned(mask & 3));
            const int r = -std::popcount(unsigned(mask >> 2));
            QCOMPARE(b.L(), l);
            QCOMPARE(b.R(), r);
            QCOMPARE(b.tilt(), listedTilt(l, r));
            QCOMPARE(b.solved(), l == -2 && r == -2);
            pairs.insert({l, r});
        }
        QCOMPARE(pairs.size(), size_t(18));
    }

    // Every move from every arrangement: a move is refused exactly when its one is not where it
    // must be, and then changes nothing; otherwise it moves that one alone, by one count, to a
    // position the table of moves allows, and solves only by one of the three listed ways.
    void everyMoveFromEveryArrangement()
    {
        int accepted = 0;
        for (int mask = 0; mask < 128; ++mask) {
            const Balance before = fromMask(mask);
            for (Kind kind : {Kind::TakeLeft, Kind::TakeRight, Kind::PutLeft, Kind::PutRight}) {
                const bool left = kind == Kind::TakeLeft || kind == Kind::PutLeft;
                const bool take = kind == Kind::TakeLeft || kind == Kind::TakeRight;
                const Side side = left ? Side::Left : Side::Right;
                for (int column = 0; column <= 6; ++column) {
                    Balance after = before;
                    const bool done = take ? after.takeOff(side, column) : after.putBack(side, column);
                    const bool possible = take ? before.onPan(side, column) : before.inSlot(side, column);
                    const bool exists = left ? (column == 2 || column == 3) : (column >= 1 && column <= 5);
                    QCOMPARE(done, possible);
                    if (!exists)
                        QVERIFY(!done);
                    if (!done) {
                        QCOMPARE(after, before);
                        continue;
                    }
                    ++accepted;
                    QCOMPARE(after.onPan(side, column), !take);
                    for (Side s : {Side::Left, Side::Right})
                        for (int c = 1; c <= 5; ++c)
                            if (s != side || c != column)
                                QCOMPARE(after.onPan(s, c), before.onPan(s, c));
                    const int step = take ? -1 : 1;
                    QCOMPARE(after.L(), before.L() + (left ? step : 0));
                    QCOMPARE(after.R(), before.R() + (left ? 0 : step));
                    QVERIFY(after.L() >= -2 && after.L() <= 0);
                    QVERIFY(after.R() >= -5 && after.R() <= 0);

                    const Transition t = listedTransition(kind, before.tilt());
                    const Tilt expected = t.conditional && after.L() == after.R() ? Tilt::Level : t.tilt;
                    QCOMPARE(after.tilt(), expected);
                    QCOMPARE(after.solved(), listedSolvingMove(kind, before.L(), before.R()));
                }
            }
        }
        // Each of the seven ones can always make exactly one move: off, or back.
        QCOMPARE(accepted, 128 * 7);
    }

    // The pupil reaches every arrangement from a new balance.
    void everyArrangementIsReachable()
    {
        std::set<int> seen{0};
        QList<int> todo{0};
        while (!todo.isEmpty()) {
            const int mask = todo.takeFirst();
            for (int bit = 0; bit < 7; ++bit) {
                const Side side = bit < 2 ? Side::Left : Side::Right;
                const int column = bit < 2 ? bit + 2 : bit - 1;
                Balance b = fromMask(mask);
                QVERIFY(b.takeOff(side, column) || b.putBack(side, column));
                const int next = mask ^ (1 << bit);
                QCOMPARE(b, fromMask(next));
                if (seen.insert(next).second)
                    todo.append(next);
            }
        }
        QCOMPARE(seen.size(), size_t(128));
    }

    void rowsOfEachPosition()
    {
        QCOMPARE(rowOf(Side::Left, Tilt::Level), 'A');
        QCOMPARE(rowOf(Side::Left, Tilt::LeftUp), 'B');
        QCOMPARE(rowOf(Side::Left, Tilt::LeftDown), 'C');
        QCOMPARE(rowOf(Side::Right, Tilt::Level), 'X');
        QCOMPARE(rowOf(Side::Right, Tilt::LeftUp), 'Y');
        QCOMPARE(rowOf(Side::Right, Tilt::LeftDown), 'Z');
        for (char row : {'A', 'B', 'C'})
            QCOMPARE(rowOf(Side::Left, tiltOfRow(row)), row);
        for (char row : {'X', 'Y', 'Z'})
            QCOMPARE(rowOf(Side::Right, tiltOfRow(row)), row);
    }

    // The page around the balance: status line, the '?' and its prompt, the hint's colours.
    void scene_data()
    {
        QTest::addColumn<QString>("ops");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("solution");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<QColor>("minus17");
        QTest::addColumn<QColor>("minus18");
        QTest::addColumn<QColor>("slot");

        const QColor d17(239, 31, 29), d18(239, 32, 28), magenta(255, 3, 255), red(234, 33, 36);
        const QColor white(255, 255, 255), pink(255, 150, 255);
        const QString solve1 = "-R1 -R2 -L2 -L3";   // last take-off from left down to level
        const QString solve2 = "-L2 -L3 -R1 -R2";   // last take-off from left up to level
        const QString solve3 = "-R1 -R2 -R3 -L2 -L3 +R3";  // a put-back from left down

        QTest::newRow("new page") << "" << Prompt << false << false << d17 << d18 << white;
        QTest::newRow("one move") << "-L2" << Prompt << false << false << d17 << d18 << white;
        QTest::newRow("level, not solved") << "-R1 -L3" << Prompt << false << false << d17 << d18 << white;
        QTest::newRow("solved, left down to level") << solve1 << "Congratulations!" << true << true << d17 << d18 << white;
        QTest::newRow("solved, left up to level") << solve2 << "Congratulations!" << true << true << d17 << d18 << white;
        QTest::newRow("solved by a put-back") << solve3 << "Congratulations!" << true << true << d17 << d18 << white;
        QTest::newRow("hovering the '?'") << solve1 + " E" << Explain << true << false << magenta << magenta << pink;
        QTest::newRow("left the '?'") << solve1 + " E X" << LongCongrats << true << true << red << red << white;
        QTest::newRow("hovered twice") << solve1 + " E X E X" << LongCongrats << true << true << red << red << white;
        QTest::newRow("move after the hint") << solve1 + " E X +L2" << Prompt << false << false << red << red << white;
        QTest::newRow("solved again after the hint") << solve1 + " E X +L2 -L2" << "Congratulations!" << true << true << red << red << white;
        // Should a move come while the pointer rests on the '?', the next success shows the '?'
        // again, in the colours the hint left.
        QTest::newRow("move while hovering") << solve1 + " E +R1" << Prompt << false << false << magenta << magenta << pink;
        QTest::newRow("solved again while hovered") << solve1 + " E +R1 -R1" << "Congratulations!" << true << true << magenta << magenta << pink;
        // Leaving while unsolved: colours set, status line left alone, no '?' on an unsolved page.
        QTest::newRow("leave while unsolved") << solve1 + " E +R1 X" << Prompt << false << false << red << red << white;
    }

    void scene()
    {
        QFETCH(QString, ops);
        const BalanceScene s = run(ops);
        QTEST(s.status(), "status");
        QTEST(s.solutionShown(), "solution");
        QTEST(s.markShown(), "mark");
        QTEST(s.minusColour(17), "minus17");
        QTEST(s.minusColour(18), "minus18");
        QTEST(s.slotFill(), "slot");
    }

    void refusedMoveLeavesTheHintAlone()
    {
        BalanceScene s = run("-R1 -R2 -L2 -L3 E");
        const BalanceScene before = s;
        QVERIFY(!s.takeOff(Side::Left, 2));
        QVERIFY(!s.putBack(Side::Right, 5));
        QVERIFY(!s.takeOff(Side::Left, 1));  // the x weight stays on its pan
        QCOMPARE(s, before);
    }
};

QTEST_APPLESS_MAIN(TestBalanceModel)
#include "test_balance_model.moc"
