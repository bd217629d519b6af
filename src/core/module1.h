#pragma once
// The session state that every window, handler and question maker shares: the question store,
// the form code of the last question, the options, the score, the clock, the marking of the last
// answer, the session flags, the start-up settings and the data of the reports. Plain fields,
// reached by name. It lives for the whole run and is never set back while the program runs.

#include <QDate>
#include <QString>
#include <array>

#include "core/practiceoptions.h"

namespace plb {
class Random;
class TextMeasurer;
}

// One question of the store.
struct SumRecord {
    int QN = 0;
    QString Eq1;
    QString Eq;
    double Ans1 = 0;
    QString sd1;
    QString sd2;
    QString Af1, Af2, Bf1, Bf2, Cf1, Cf2;
    int Dist1 = 0, Dist2 = 0;
    QString dp1str, dp2str;
    int dp1 = 0, dp2 = 0;
    int Fourth = 0;
    QString Y1a;
    QString r2;
    QString Indicator;

    // Working fields of the question makers; their meaning depends on the form of the question.
    double A1 = 0, A2 = 0, B1 = 0, B2 = 0, C1 = 0, C2 = 0, Ans2 = 0;
    QString As1, As2, Bs1, Bs2, Cs1, Cs2;
    QString Bs, Cs, Csa;
    int C = 0, Ca = 0;

    // Clears the stacked-fraction fields, as when a repeated question is made again.
    void clearFractions();
};

class Module1 {
public:
    static constexpr int StoreSize = 201;   // indexes 0 to 200; 0 is never written
    static constexpr int MaxQuestions = 200;

    // The record of question i. Indexes outside 0 to 200 are refused with std::out_of_range:
    // no path of the program may write past the store.
    SumRecord& rec(int i) { return store.at(static_cast<std::size_t>(i)); }
    const SumRecord& rec(int i) const { return store.at(static_cast<std::size_t>(i)); }
    // The record of the current question, N.
    SumRecord& cur() { return rec(N); }

    // Back to the state of a fresh start (the services stay attached).
    void reset();

    std::array<SumRecord, StoreSize> store{};

    // The form code of the last question made (0: none yet).
    int w = 0;

    // Options.
    int Level = 0;      // 0 none, 1 Easy, 2 Average, 3 Challenging
    QString L;          // the level and types in words

    // Score of the practice window.
    int Score = 0, Score2 = 0, Wrong = 0;
    int NQ = 0, NQ1 = 0, NQ2 = 0;
    int NAwards = 0, NBombs = 0;
    int Helpmarks = 0, HelpUse = 0;
    int SBoard = 0;
    double score1 = 0;

    // Clock of the current question.
    int s = 0, s1 = 0, m = 0;
    double TotalSec = 0, AveSec = 0;
    int AveMin = 0;

    // Marking of the last answer.
    QString Y1, Ans1s, RorW, RW;
    int R = 0;

    // Session flags.
    int N = 0;
    int MaxNo = 0;
    int Que = 0;
    int flag2 = 0;
    int switch_ = 0;
    int RFresh = 0;
    double b = 0;

    // Start-up settings.
    QString DecPt, Fon, Tik, Cros;

    // Report data.
    QString Name, DateS;
    QDate da;
    QString PageSetup;
    int Count = 0;

    // Services the question makers use; attached by the run context, kept by reset().
    plb::Random* random = nullptr;
    PracticeOptions* options = nullptr;
    plb::TextMeasurer* measurer = nullptr;
};
