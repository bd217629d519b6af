#pragma once
// The balance of x + 2 = 5 as plain data: which ones stand on each pan and which lie in their
// ground slots below it. Everything else the page shows follows from that: the tilt of the beam,
// the rows the weights stand in, the solved state. Nothing is stored twice, so nothing can
// disagree; a move whose one is not where the move needs it is refused and changes nothing.

#include <QColor>
#include <QString>
#include <array>
#include <optional>

#include "core/palette.h"

namespace balance {

enum class Side { Left, Right };

// Where the beam stands. The left pan rises when it has lost more ones than the right pan.
enum class Tilt { Level, LeftUp, LeftDown };

// The columns of the ones: on the left pan columns 2 and 3 (column 1 is the x weight, which
// never leaves the pan), on the right pan columns 1 to 5. Each column has its own ground slot.
inline constexpr int FirstColumn(Side s) { return s == Side::Left ? 2 : 1; }
inline constexpr int LastColumn(Side s) { return s == Side::Left ? 3 : 5; }
inline constexpr bool isColumn(Side s, int column) { return column >= FirstColumn(s) && column <= LastColumn(s); }

// The row letter in which a side's weights stand for a tilt: A, B, C on the left and X, Y, Z on
// the right, for level, left up and left down.
char rowOf(Side side, Tilt tilt);
// The tilt a row belongs to; the row letter must be one of A, B, C, X, Y, Z.
Tilt tiltOfRow(char row);

// The tilt for the two changes of count (each 0 or below): level when equal, left up when the
// left pan has lost more.
Tilt tiltFor(int left, int right);

class Balance {
public:
    // A new balance: every one on its pan, the beam level.
    Balance() = default;

    // True when the one of this column stands on its pan (false: it lies in its ground slot, or
    // there is no such column).
    bool onPan(Side side, int column) const;
    bool inSlot(Side side, int column) const;

    // Minus the number of the side's ones lying in ground slots: L runs 0 to -2, R 0 to -5.
    int L() const;
    int R() const;

    Tilt tilt() const { return tiltFor(L(), R()); }
    // x stands alone against three ones: two ones off each side.
    bool solved() const { return L() == -2 && R() == -2; }

    // The four moves. Each returns false, and changes nothing, when its one is not where the
    // move needs it (or the column does not exist).
    bool takeOff(Side side, int column);
    bool putBack(Side side, int column);

    bool operator==(const Balance&) const = default;

private:
    bool& slot(Side side, int column);
    std::array<bool, 4> m_leftOff{};   // index 2 and 3
    std::array<bool, 6> m_rightOff{};  // index 1 to 5
};

} // namespace balance

// ---- What the balance page shows beyond the balance itself ----

namespace balance {

inline const QString MovePrompt = QStringLiteral("Please click on a 'weight' to move it.");
inline const QString Solved = QStringLiteral("Congratulations!");
inline const QString HintExplanation = QStringLiteral(
    "Take away (subtract) 2 from each side to ensure that the equation is still balanced.");
inline const QString HintSolved = QStringLiteral("Congratulations! You have just solved the equation.");

// The colours of the two red "– 2" labels: their design reds until the first hover, magenta
// while the pointer rests on the '?', one plain red once it has left (all in the palette).
enum class MinusColour { Design, Hovered, Left };

// The whole state of the balance page: the balance, and what the '?' hint last did. The hint's
// colours latch: no move changes them, so they stay until the page closes. Its status text lasts
// until the next move, which writes the move prompt (or, when it solves, "Congratulations!").
struct BalanceScene {
    Balance balance;
    bool hintRevealed = false;          // the pointer rests on the '?': the explanation shows
    MinusColour minus = MinusColour::Design;
    bool slotsHovered = false;
    std::optional<QString> hintStatus;  // the status text the hint wrote since the last move

    // The four moves; a refused move changes nothing at all.
    bool takeOff(Side side, int column);
    bool putBack(Side side, int column);

    // The pointer comes onto the '?' and leaves it.
    void enterHint();
    void leaveHint();

    // The written solution, "Yes! That's it!" and the '?' show exactly while the balance is solved.
    bool solutionShown() const { return balance.solved(); }
    // The '?' and the prompt to hover it stand aside while the explanation shows.
    bool markShown() const { return solutionShown() && !hintRevealed; }
    QString status() const;
    QColor minusColour(int label) const;  // label 17 or 18
    QColor slotFill() const { return slotsHovered ? palette::BalanceSlotHovered : palette::BalanceSlot; }
    bool operator==(const BalanceScene&) const = default;

private:
    bool moved(bool done);
};

} // namespace balance
