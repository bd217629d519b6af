/*
 * Implements the balance's moves and derived counts, and the page scene that wraps them. Balance
 * keeps one flag per ground slot, and L, R, tilt and solved are worked out from those flags on
 * every call. BalanceScene sends each move through moved, which clears the hint's reveal and
 * status only when the move succeeded. The hint handlers set the colours and status text that
 * status, minusColour and slotFill read.
 */
#include "pages/revision/balancemodel.h"

#include <cstdlib>

namespace balance {

char rowOf(Side side, Tilt tilt)
{
    // Tilt's order (Level, LeftUp, LeftDown) indexes the letters. For example, Left with LeftUp
    // gives 'B', and Right with LeftDown gives 'Z'.
    const char* rows = side == Side::Left ? "ABC" : "XYZ";
    return rows[static_cast<int>(tilt)];
}

Tilt tiltOfRow(char row)
{
    switch (row) {
    case 'A': case 'X': return Tilt::Level;
    case 'B': case 'Y': return Tilt::LeftUp;
    case 'C': case 'Z': return Tilt::LeftDown;
    }
    // Any letter outside the six aborts the program.
    std::abort();
}

Tilt tiltFor(int left, int right)
{
    if (left == right)
        return Tilt::Level;
    // Both counts are 0 or below, so the smaller one has lost more. For example, left -2 and right
    // 0 give LeftUp.
    return left < right ? Tilt::LeftUp : Tilt::LeftDown;
}

bool Balance::inSlot(Side side, int column) const
{
    if (!isColumn(side, column))
        return false;
    return side == Side::Left ? m_leftOff[column] : m_rightOff[column];
}

bool Balance::onPan(Side side, int column) const
{
    return isColumn(side, column) && !inSlot(side, column);
}

int Balance::L() const
{
    return -(int(m_leftOff[2]) + int(m_leftOff[3]));
}

int Balance::R() const
{
    int n = 0;
    for (int c = 1; c <= 5; ++c)
        n += int(m_rightOff[c]);
    return -n;
}

bool& Balance::slot(Side side, int column)
{
    // There is no range check here; takeOff and putBack call this only after onPan or inSlot has
    // accepted the column.
    return side == Side::Left ? m_leftOff[column] : m_rightOff[column];
}

bool Balance::takeOff(Side side, int column)
{
    if (!onPan(side, column))
        return false;
    slot(side, column) = true;
    return true;
}

bool Balance::putBack(Side side, int column)
{
    if (!inSlot(side, column))
        return false;
    slot(side, column) = false;
    return true;
}

} // namespace balance

namespace balance {

bool BalanceScene::moved(bool done)
{
    if (done) {
        // A move hides the solution with its '?', so whatever the hint showed is over; its
        // colours stay.
        hintRevealed = false;
        hintStatus.reset();
    }
    return done;
}

bool BalanceScene::takeOff(Side side, int column)
{
    return moved(balance.takeOff(side, column));
}

bool BalanceScene::putBack(Side side, int column)
{
    return moved(balance.putBack(side, column));
}

void BalanceScene::enterHint()
{
    hintRevealed = true;
    hintStatus = HintExplanation;
    minus = MinusColour::Hovered;
    slotsHovered = true;
}

void BalanceScene::leaveHint()
{
    hintRevealed = false;
    // When the balance is not solved, the explanation written on entering stays as the status
    // until the next successful move.
    if (solutionShown())
        hintStatus = HintSolved;
    minus = MinusColour::Left;
    slotsHovered = false;
}

QString BalanceScene::status() const
{
    if (hintStatus)
        return *hintStatus;
    return balance.solved() ? Solved : MovePrompt;
}

QColor BalanceScene::minusColour(int label) const
{
    switch (minus) {
    case MinusColour::Hovered: return palette::BalanceMinusHovered;
    case MinusColour::Left: return palette::BalanceMinusLeft;
    case MinusColour::Design: break;
    }
    // In the design colours, label 17 is the plain page red and any other label is the balance's
    // minus red, as in the table's StaticText17 and StaticText18.
    return label == 17 ? palette::PageRed : palette::BalanceMinusRed;
}

} // namespace balance
