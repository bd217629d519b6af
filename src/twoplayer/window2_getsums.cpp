// The questions of the two-player game: one question for the player whose turn it is, made into
// the question store that the practice window uses too, never one asked before in the run.

#include "twoplayer/window2.h"

#include "app/runcontext.h"

namespace {

const QString Signs[] = {QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("\u2264"),
                         QStringLiteral("\u2265")};

// PENDING: the question flow's own tidy and Challenging builder replace these two.
QString tidied(const QString& raw)
{
    static const char* const rules[][2] = {
        {"-1x", "-x"}, {"+1x", "+x"}, {" 1x", " x"}, {"(1x", "(x"},
        {" -", " - "},
        {"= - ", "= -"}, {"< - ", "< -"}, {"> - ", "> -"}, {"≤ - ", "≤ -"}, {"≥ - ", "≥ -"},
        {" +", " + "}, {" =", " = "},
        {"-", "–"},
    };
    QString t = raw;
    for (const auto& rule : rules)
        t.replace(QString::fromUtf8(rule[0]), QString::fromUtf8(rule[1]));
    if (t.startsWith(QLatin1String("1x")))
        t.remove(0, 1);
    return t;
}

void makeChallenging(Module1&) {}

// Whether the kind just drawn is one drawn with stacked fractions.
bool stackedKind(const Module1& m)
{
    switch (m.Level) {
    case 1: return m.b >= 0.6;
    case 2: return m.b >= 0.8;
    case 3: return m.b >= 70;
    default: return false;
    }
}

// Makes question N by the level and the practice window's options.
void makeQuestion(Module1& m)
{
    PracticeOptions& options = ctx().options();
    switch (m.Level) {
    case 1:
    case 2: {
        m.NQ = 15;
        const double threshold = m.Level == 1 ? 0.6 : 0.8;
        if (options.popupMenu1() == 0) {
            m.b = ctx().random().uniform();
            if (m.b >= threshold) {
                m.Fraction5Sums();
                break;
            }
        } else {
            m.b = 0;
        }
        if (m.Level == 1)
            m.Level1Sums();
        else
            m.Level2Sums();
        break;
    }
    case 3:
        makeChallenging(m);
        break;
    default:
        break;
    }
}

// True when question N's text was asked before in the run, by anyone, in either window.
bool askedBefore(const Module1& m)
{
    for (int i = 1; i < m.N; ++i)
        if (m.rec(i).Eq1 == m.rec(m.N).Eq1)
            return true;
    return false;
}

} // namespace

void Window2::GetSums()
{
    Module1& m = mod();
    plb::Random& random = ctx().random();

    // The caller has checked the limit; the store refuses an index past its end all the same.
    ++m.N;
    SumRecord& q = m.rec(m.N);
    q.QN = m.N;

    if (ctx().options().inequalities()) {
        Canvas3.setVisible(true);
        Canvas4.setVisible(true);
        StaticText12.setText(QStringLiteral("Player 1 answer: x"));
        StaticText14.setText(QStringLiteral("Player 2 answer: x"));
        q.sd1 = Signs[random.inRange(1, 4) - 1];
    }

    for (;;) {
        makeQuestion(m);
        if (!stackedKind(m)) {
            q.Eq1 = tidied(q.Eq1);
            q.Eq = q.Eq1;
        }
        if (!askedBefore(m))
            break;
        q.clearFractions();
        q.Fourth = 0;
    }

    const bool first = m.Que == 1;
    (first ? P1N : P2N).at(static_cast<std::size_t>(first ? Sn1 : Sn2)) = m.N;
    (first ? Canvas1 : Canvas2).setBackdrop(QPixmap());
    if (stackedKind(m))
        (first ? P1Do : P2Do) = 1;
    (first ? OKButton1 : OKButton2).setVisible(true);
}
