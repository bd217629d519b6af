/*
 * Implements the answer rules on plain values and on the counters of a Module1. Marking runs
 * refusal first, then the optional plus removal, the leading zero and expectedText, and the
 * verdict is a text comparison. scoreRight and scoreWrong move the shared award and bomb counters.
 * updateScoreboard reads Score and Helpmarks, so it reflects an answer only when it is called
 * after that answer's scoring.
 */
#include "rules/practice/answerrules.h"

#include <algorithm>
#include <cmath>

#include "core/module1.h"
#include "core/practiceoptions.h"
#include "platform/numbertext.h"
#include "rules/practice/optionrules.h"

namespace answerrules {

namespace {
const QChar Minus = QLatin1Char('-');
} // namespace

bool isRelationSign(QChar c)
{
    return c == QLatin1Char('<') || c == QLatin1Char('>') || c == QChar(0x2264) || c == QChar(0x2265);
}

// A multi-character key passes only when it is the whole decimal separator. A single character is
// tested in order: digits, the separator, the listed control codes and minus, and last the
// relation signs, which go in only for inequalities.
bool refusesKey(const QString& key, const QString& decPt, bool inequalities)
{
    if (key.size() != 1)
        return key != decPt;
    const QChar c = key.at(0);
    if (c.unicode() >= '0' && c.unicode() <= '9')
        return false;
    if (key == decPt)
        return false;
    switch (c.unicode()) {
    case 8: case 9: case 13: case '-': case 127:
        return false;
    default:
        break;
    }
    if (isRelationSign(c))
        return !inequalities;
    return true;
}

Refusal refusal(const QString& typed, bool inequalities)
{
    if (typed.isEmpty())
        return Refusal::Empty;
    // Only the first character is tested, so in inequality mode "-<5" or "5<" is refused as
    // MissingSign.
    if (inequalities && !isRelationSign(typed.at(0)))
        return Refusal::MissingSign;
    return Refusal::None;
}

QString withLeadingZero(const QString& typed, const QString& decPt)
{
    const QString zero = QStringLiteral("0");
    // Without a separator there is nothing to pad, and the prefix tests below are skipped.
    if (decPt.isEmpty())
        return typed;
    if (typed.startsWith(decPt))
        return zero + typed;
    if (typed.startsWith(Minus + decPt))
        return Minus + zero + typed.mid(1);
    if (!typed.isEmpty() && isRelationSign(typed.at(0))) {
        const QString rest = typed.mid(1);
        if (rest.startsWith(decPt))
            return typed.left(1) + zero + rest;
        if (rest.startsWith(Minus + decPt))
            return typed.left(2) + zero + rest.mid(1);
    }
    return typed;
}

QString withoutLeadingPlus(const QString& typed)
{
    // "+5" becomes "5", while "++5" and "+-5" stay as typed. A lone "+" becomes an empty text.
    if (typed.startsWith(QLatin1Char('+'))
        && !(typed.size() > 1 && (typed.at(1) == QLatin1Char('+') || typed.at(1) == Minus)))
        return typed.mid(1);
    return typed;
}

QString expectedText(double answer, const QString& sd2, bool inequalities)
{
    return inequalities ? sd2 + plb::numberText(answer) : plb::numberText(answer);
}

QString shownAnswer(double answer, const QString& sd2, bool inequalities)
{
    if (!inequalities)
        return plb::numberText(answer);
    return QStringLiteral("x ") + sd2 + QLatin1Char(' ') + plb::numberText(answer);
}

Marking mark(const QString& typed, double answer, const QString& sd2, bool inequalities,
             const QString& decPt, bool leadingPlus)
{
    Marking m;
    m.typed = typed;
    m.refusal = refusal(typed, inequalities);
    if (m.refusal != Refusal::None)
        return m;
    // Refusal is judged on the raw text, and the plus goes before the zero is added: "+.5" becomes
    // ".5", then "0.5". A refused Marking keeps expected empty and right false.
    if (leadingPlus)
        m.typed = withoutLeadingPlus(m.typed);
    m.typed = withLeadingZero(m.typed, decPt);
    m.expected = expectedText(answer, sd2, inequalities);
    // Texts are compared, not numbers, so an equal value typed in a form other than the expected
    // text is marked wrong.
    m.right = m.typed == m.expected;
    return m;
}

int messageNumber(double uniform)
{
    // Truncation: a draw of 0 gives 1, and 0.99 gives 6 (5.94 + 1, cut to 6).
    return static_cast<int>(uniform * 6 + 1);
}

QString feedback(bool right, int R, const QString& shown)
{
    if (right) {
        switch (R) {
        case 1: return QStringLiteral("Congratulations! That's it!");
        case 2: return QStringLiteral("Good! You've got it right!");
        case 3: return QStringLiteral("Yes! That's the correct answer.");
        case 4: return QStringLiteral("You're right!");
        case 5: return QStringLiteral("You're absolutely right!");
        default: return QStringLiteral("Your answer is correct!");
        }
    }
    switch (R) {
    case 1: return QStringLiteral("Uh-oh. That's wrong. Answer: ") + shown;
    case 2: return QStringLiteral("Sorry, wrong answer. Answer: ") + shown;
    case 3: return QStringLiteral("Wrong. The correct answer is: ") + shown + QLatin1Char('.');
    case 4: return QStringLiteral("Oh no! The answer is: ") + shown + QLatin1Char('.');
    case 5: return QStringLiteral("You're wrong.  Answer: ") + shown;
    default: return QStringLiteral("Check carefully!  It should be: ") + shown + QLatin1Char('.');
    }
}

// Levels 1 and 2 tell fractions only by popupMenu1 being 0. Level 3 names the type that check
// boxes 2 to 5 put in force. Any other level keeps `previous`.
QString levelText(int level, const PracticeOptions& o, const QString& previous)
{
    using optionrules::TypeInForce;
    switch (level) {
    case 1:
        return o.popupMenu1() == 0 ? QStringLiteral("Easy (With Fractions)")
                                   : QStringLiteral("Easy (No Fractions)");
    case 2:
        return o.popupMenu1() == 0 ? QStringLiteral("Average (With Fractions)")
                                   : QStringLiteral("Average (No Fractions)");
    case 3:
        switch (optionrules::typeInForce(o.checkBox(2), o.checkBox(3), o.checkBox(4), o.checkBox(5))) {
        case TypeInForce::IntegerOnly: return QStringLiteral("Challenging (Integer Coef. Only)");
        case TypeInForce::NoDecimal: return QStringLiteral("Challenging (No Decimal Coef.)");
        case TypeInForce::NoFractions: return QStringLiteral("Challenging (No Fractions)");
        case TypeInForce::AllWithFractions: return QStringLiteral("Challenging (With Fractions)");
        case TypeInForce::DecimalsOrFractions: return QStringLiteral("Challenging (Dec. or Fract. Coef.)");
        case TypeInForce::AllAvailable: return QStringLiteral("Challenging (All Available Types)");
        }
        break;
    default:
        break;
    }
    return previous;
}

Picture awardPicture(int well)
{
    return well <= 2 ? Picture::Star : well <= 5 ? Picture::Medal : Picture::Cup;
}

int awardStep(int NQ, int held)
{
    // With NQ 10, as the Challenging maker sets it, the step is 10 while 0 or 1 awards are held,
    // 18 from 2 and 25 from 5.
    return held < 2 ? NQ : held < 5 ? NQ + 8 : NQ + 15;
}

WellChange scoreRight(Module1& m)
{
    // A right answer given with help counts a help mark, which updateScoreboard subtracts, and
    // tags the current record "H".
    if (m.HelpUse == 1) {
        ++m.Helpmarks;
        m.cur().Indicator = QStringLiteral("H");
    }
    ++m.Score;
    // The step uses the awards held before this answer. Score2 counts right answers since the last
    // award, and the NQ1 > 0 test keeps the modulo off zero. With NQ 10 and no awards, the tenth
    // right answer puts a star in well 1.
    m.NQ1 = awardStep(m.NQ, m.NAwards);
    ++m.Score2;
    if (m.NQ1 <= 0 || m.Score2 % m.NQ1 != 0)
        return {};
    m.Score2 = 0;
    // The count is capped at 6, so further awards keep rewriting well 6 with a cup.
    m.NAwards = std::min(m.NAwards + 1, 6);
    if (m.NBombs > 0)
        --m.NBombs;   // the new award covers the first bomb's well
    return {m.NAwards, awardPicture(m.NAwards)};
}

WellChange scoreWrong(Module1& m)
{
    m.NQ2 = awardStep(m.NQ, m.NBombs);
    ++m.Wrong;
    if (m.NQ2 <= 0 || m.Wrong % m.NQ2 != 0)
        return {};
    m.Wrong = 0;
    m.NBombs = std::min(m.NBombs + 1, 6);
    if (m.NAwards > 0) {
        // The bomb takes the latest award's place.
        const WellChange c{m.NAwards, Picture::Bomb};
        // Example: three awards and no bombs give a bomb in well 3, leaving two awards and one
        // bomb.
        --m.NAwards;
        return c;
    }
    // With no awards held, the bomb lands in the well numbered by the new bomb count.
    return {m.NBombs, Picture::Bomb};
}

int percentTenths(long long points, long long possible)
{
    if (possible <= 0)
        return 0;
    const long long num = points * 1000;
    // Adding half the divisor before dividing rounds halves up in magnitude. For 1 of 16 points
    // (62.5 tenths), (2000 + 16) / 32 = 63. For 5 of 30, 10030 / 60 = 167, which is 16.7%. The
    // sign goes back on afterwards, so -1 of 16 gives -63.
    const long long magnitude = (2 * std::llabs(num) + possible) / (2 * possible);
    return static_cast<int>(num < 0 ? -magnitude : magnitude);
}

void updateScoreboard(Module1& m)
{
    // Scoring is ten points per right answer less one per help mark, out of ten per question.
    // Score 7, Helpmarks 2 and N 10 give SBoard 68 and score1 68.0; N 0 gives 0.
    m.SBoard = m.Score * 10 - m.Helpmarks;
    m.score1 = percentTenths(m.SBoard, static_cast<long long>(m.N) * 10) / 10.0;
}

} // namespace answerrules
