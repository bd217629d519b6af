#include "rules/practice/questionflow.h"

#include "core/module1.h"
#include "core/practiceoptions.h"
#include "platform/services.h"
#include "rules/generators/fractionsums.h"
#include "rules/generators/levelsums.h"
#include "rules/practice/challengingsums.h"

namespace plb {

namespace {

// The replacements of the tidy, applied in this order, each to the whole text.
struct Replacement {
    QString find;
    QString by;
};

const Replacement TidyRules[] = {
    // The coefficient 1 before x is dropped after a minus, a plus, a blank or "(".
    {QStringLiteral("-1x"), QStringLiteral("-x")},
    {QStringLiteral("+1x"), QStringLiteral("+x")},
    {QStringLiteral(" 1x"), QStringLiteral(" x")},
    {QStringLiteral("(1x"), QStringLiteral("(x")},
    // A blank after every minus that follows a blank ...
    {QStringLiteral(" -"), QStringLiteral(" - ")},
    // ... except that a negative number right after a relation stays joined to it.
    {QStringLiteral("= - "), QStringLiteral("= -")},
    {QStringLiteral("< - "), QStringLiteral("< -")},
    {QStringLiteral("> - "), QStringLiteral("> -")},
    {QStringLiteral("≤ - "), QStringLiteral("≤ -")},
    {QStringLiteral("≥ - "), QStringLiteral("≥ -")},
    {QStringLiteral(" +"), QStringLiteral(" + ")},
    {QStringLiteral(" ="), QStringLiteral(" = ")},
    {QStringLiteral("-"), QStringLiteral("–")},
};

// Where `find` first occurs in t from position `from` on, or -1. Question texts are a few dozen
// characters long, so a plain scan beats the general string search.
qsizetype occurrence(QStringView t, QStringView find, qsizetype from)
{
    const QChar first = find.front();
    for (qsizetype i = from; i + find.size() <= t.size(); ++i) {
        if (t[i] == first && t.sliced(i, find.size()) == find)
            return i;
    }
    return -1;
}

// Replaces every occurrence of `find` in t by `by`, scanning from the left without overlap, as
// QString::replace does (which prepares a matcher even when nothing matches, and most rules match
// nothing in most questions).
void replaceAll(QString& t, const QString& find, const QString& by)
{
    qsizetype at = occurrence(t, find, 0);
    if (at < 0)
        return;
    QString out;
    out.reserve(t.size() + 8);
    qsizetype from = 0;
    while (at >= 0) {
        out.append(QStringView(t).sliced(from, at - from));
        out.append(by);
        from = at + find.size();
        at = occurrence(t, find, from);
    }
    out.append(QStringView(t).sliced(from));
    t = std::move(out);
}

} // namespace

QString relationSign(int k)
{
    switch (k) {
    case 1: return QStringLiteral("<");
    case 2: return QStringLiteral(">");
    case 3: return QStringLiteral("≤");
    default: return QStringLiteral("≥");
    }
}

QString tidiedQuestion(const QString& raw)
{
    QString t = raw;
    for (const Replacement& r : TidyRules)
        replaceAll(t, r.find, r.by);
    // Nothing stands before a leading x term for the rules above to see.
    if (t.startsWith(QLatin1String("1x")))
        t.remove(0, 1);
    return t;
}

bool hasStackedFractions(int level, double b, const QuestionPolicy& policy)
{
    switch (level) {
    case 1: return b >= 0.6;
    case 2: return b >= policy.averageOneLineBelow;
    case 3: return b >= 70;
    default: return false;
    }
}

bool repeatsEarlierQuestion(Module1& m)
{
    SumRecord& q = m.cur();
    for (int i = 1; i < m.N; ++i) {
        if (m.rec(i).Eq1 == q.Eq1) {
            q.clearFractions();
            q.Fourth = 0;
            return true;
        }
    }
    return false;
}

void makeQuestion(Module1& m, const QuestionPolicy& policy)
{
    const PracticeOptions& options = *m.options;
    switch (m.Level) {
    case 1:
        m.NQ = 15;
        if (options.popupMenu1() != 0) {
            m.b = 0;
            Level1Sums(m);
            return;
        }
        m.b = m.random->uniform();
        if (m.b < 0.6)
            Level1Sums(m);
        else
            Fraction5Sums(m);
        return;
    case 2:
        m.NQ = 15;
        if (options.popupMenu1() != 0) {
            m.b = 0;
            Level2Sums(m);
            return;
        }
        m.b = m.random->uniform();
        if (m.b < policy.averageOneLineBelow)
            Level2Sums(m);
        else if (policy.usesFraction6 && m.b >= 0.8)
            Fraction6Sums(m);
        else
            Fraction5Sums(m);
        return;
    case 3:
        makeChallengingQuestion(m, policy);
        return;
    default:
        return;
    }
}

void makeNewQuestion(Module1& m, const QuestionPolicy& policy)
{
    // Without a level nothing is made, and an empty text would repeat an earlier empty one for
    // ever.
    if (m.Level < 1 || m.Level > 3)
        return;
    SumRecord& q = m.cur();
    do {
        makeQuestion(m, policy);
        if (!hasStackedFractions(m.Level, m.b, policy)) {
            q.Eq1 = tidiedQuestion(q.Eq1);
            q.Eq = q.Eq1;
        }
    } while (repeatsEarlierQuestion(m));
}

} // namespace plb
