#pragma once
// The practice window's printed report of a session: its texts and timings as plain functions,
// and the whole report drawn from Module1 onto the pages of a print job.

#include <QString>

#include "rules/practice/reportpages.h"

class Module1;

namespace plb {
class PrintJob;
}

namespace report {

// The average answer time, to one decimal of a second, split into whole minutes and the seconds
// left over: Module1.AveMin and Module1.AveSec. Worked out in tenths of a second, so that the
// seconds never carry binary noise (75.3 s gives 1 min. and 15.3 s, never 15.299999...).
void workOutAverageTime(Module1& m);

// The total time as hours:minutes:seconds, plain numbers, then ". ": 205 s gives "0:3:25. ".
QString totalTimeText(double totalSeconds);

// "20.5 s." below a minute, else "2 min. 30 s.", from Module1.AveMin and Module1.AveSec.
QString averageTimeText(int minutes, double seconds);

// "Your Score: 87.5/100 Marks."
QString scoreMessage(double score1);

// The three closing lines: the result, the times and (only when Help was used successfully)
// the note on "H".
std::array<ClosingLine, 3> sessionClosingLines(const Module1& m);

// Draws the report of questions 1 to QN(N): page one's header, every row, the closing block.
// Writes Module1.Count and dp1, dp2 of every question; the averages must be worked out first.
void printSessionReport(plb::PrintJob& job, Module1& m, const Heading& heading);

} // namespace report
