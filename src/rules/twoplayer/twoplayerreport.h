#pragma once
// The printed report of a two-player game: one part per player, each from a page of its own,
// with the player's questions, both players' results and the winner.

#include <QString>
#include <array>

class Module1;

namespace plb {
class PrintJob;
}

namespace twoplayer {

// What the report prints of one player.
struct PlayerReport {
    QString name;
    QString className;
    int questions = 0;                 // questions started for the player
    const std::array<int, 201>* list;  // store index of the player's k-th question, k from 1
    int right = 0;
    int points = 0;
    double percent = 0;
};

// Draws player 1's part, then player 2's from a new page, onto the pages of the job. Each part
// holds the header, the player's rows, the legend, the result lines of this player and then of
// the other, and the winner. Writes Module1.Count and dp1, dp2 of every printed question.
void printTwoPlayerReport(plb::PrintJob& job, Module1& m, const PlayerReport& one,
                          const PlayerReport& two, bool inequalities);

} // namespace twoplayer
