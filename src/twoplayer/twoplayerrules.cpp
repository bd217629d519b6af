/*
 * Implements the two-player rules as free functions of plain values with no shared state, so they
 * can be called in any order. Marking takes two steps: answerKeyAdmitted filters each key as it is
 * typed, then standardForm normalises the finished text for comparison with expectedAnswer.
 * Percentages are worked in integers through roundedQuotient, with one division by 10 at the end.
 */
#include "twoplayer/twoplayerrules.h"

#include <cstdint>
#include <cstdlib>

#include "platform/numbertext.h"

namespace twoplayer {

namespace {

bool isRelation(QChar c)
{
    return c == QLatin1Char('<') || c == QLatin1Char('>') || c == QChar(0x2264) || c == QChar(0x2265);
}

// a / b rounded to the nearest whole number, halves away from zero (b > 0).
std::int64_t roundedQuotient(std::int64_t a, std::int64_t b)
{
    // Doubling keeps the half exact in integers: a = 5, b = 2 gives (10 + 2) / 4 = 3, and a = -5
    // gives -3, so 2.5 rounds away from zero.
    const std::int64_t q = (2 * std::llabs(a) + b) / (2 * b);
    return a < 0 ? -q : q;
}

} // namespace

QString limitMessage(int player)
{
    // The message names the other player: a refusal to player 1 names Player 2, and any value but
    // 1 names Player 1.
    return QStringLiteral("Maximum number of sums reached. Please print reports if Player %1 is ready.")
        .arg(player == 1 ? 2 : 1);
}

bool answerKeyAdmitted(const QString& key, const QString& decimalSeparator, bool inequalities)
{
    if (key.size() != 1)
        return false;
    const QChar c = key.at(0);
    if (c.unicode() >= '0' && c.unicode() <= '9')
        return true;
    if (key == decimalSeparator)
        return true;
    switch (c.unicode()) {
    // Control keys arrive as one-character strings: 8 backspace, 9 tab, 13 return, 45 minus, 127
    // delete.
    case 8: case 9: case 13: case 45: case 127:
        return true;
    default:
        return inequalities && isRelation(c);
    }
}

bool startsWithRelation(const QString& typed)
{
    return !typed.isEmpty() && isRelation(typed.at(0));
}

QString standardForm(const QString& typed, const QString& decimalSeparator)
{
    QString y = typed;
    const QChar plus = QLatin1Char('+');
    const QChar minus = QLatin1Char('-');
    // A plus followed by another sign is kept: "+5" becomes "5", but "+-5" and "++5" stay as
    // typed.
    if (y.startsWith(plus) && !(y.size() > 1 && (y.at(1) == plus || y.at(1) == minus)))
        y.remove(0, 1);

    const QString& d = decimalSeparator;
    if (d.isEmpty())
        return y;
    // Only the first matching branch runs, so at most one "0" is inserted: "<-.5" misses the first
    // three branches and becomes "<-0.5".
    if (y.startsWith(d))
        y.prepend(QLatin1Char('0'));
    else if (y.startsWith(minus) && y.mid(1).startsWith(d))
        y.insert(1, QLatin1Char('0'));
    else if (startsWithRelation(y) && y.mid(1).startsWith(d))
        y.insert(1, QLatin1Char('0'));
    else if (startsWithRelation(y) && y.size() > 1 && y.at(1) == minus && y.mid(2).startsWith(d))
        y.insert(2, QLatin1Char('0'));
    return y;
}

QString expectedAnswer(double answer, const QString& answerSign, bool inequalities)
{
    return inequalities ? answerSign + plb::numberText(answer) : plb::numberText(answer);
}

QString shownAnswer(double answer, const QString& answerSign, bool inequalities)
{
    return inequalities ? QStringLiteral("x ") + answerSign + QLatin1Char(' ') + plb::numberText(answer)
                        : plb::numberText(answer);
}

int messageNumber(double draw)
{
    // Truncation maps [0, 1) onto 1 to 6: a draw of 0 gives 1, 0.5 gives 4, and 0.99 gives 6.94,
    // so 6.
    return static_cast<int>(draw * 6 + 1);
}

QString feedbackMessage(bool right, int number, const QString& answer)
{
    if (right) {
        switch (number) {
        case 1: return QStringLiteral("Congratulations! That's it!");
        case 2: return QStringLiteral("Good! You've got it right!");
        case 3: return QStringLiteral("Yes! That's the correct answer.");
        case 4: return QStringLiteral("You're right!");
        case 5: return QStringLiteral("You're absolutely right!");
        default: return QStringLiteral("Your answer is correct!");
        }
    }
    switch (number) {
    case 1: return QStringLiteral("Uh-oh. That's wrong. Answer: ") + answer;
    case 2: return QStringLiteral("Sorry, wrong answer. Answer: ") + answer;
    case 3: return QStringLiteral("Wrong. The correct answer is: ") + answer + QLatin1Char('.');
    case 4: return QStringLiteral("Oh no! The answer is: ") + answer + QLatin1Char('.');
    case 5: return QStringLiteral("You're wrong.  Answer: ") + answer;
    default: return QStringLiteral("Check carefully!  It should be: ") + answer + QLatin1Char('.');
    }
}

double percentage(int right, int questions)
{
    if (questions <= 0)
        return 0;
    // Right × 1000 over questions gives tenths of a per cent: 2 of 3 is 2000 / 3 = 666.67, rounded
    // to 667, then 66.7. The int64 product keeps large counts from overflowing int.
    return static_cast<double>(roundedQuotient(std::int64_t(right) * 1000, questions)) / 10;
}

// A worked case: 25 points over 3 questions gives 2500 / 3 = 833.3 tenths, rounded to 833, so
// 83.3; no questions gives 0.
double singlePlayerPercentage(int points, int questions)
{
    if (questions <= 0)
        return 0;
    // points / (questions × 10) × 1000 is points × 100 / questions tenths.
    return static_cast<double>(roundedQuotient(std::int64_t(points) * 100, questions)) / 10;
}

QString winnerText(const QString& name1, int right1, const QString& name2, int right2)
{
    // Ties, including 0 to 0, fall through to the draw text; points and percentages play no part.
    if (right1 < right2)
        return QStringLiteral("Winner: ") + name2;
    if (right2 < right1)
        return QStringLiteral("Winner: ") + name1;
    return QStringLiteral("Winner: Draw (No Winner)");
}

QString resultLine(const QString& name, int questions, int right, int points, double percent)
{
    return name + QStringLiteral(". RESULT: Sums done: ") + QString::number(questions)
        + QStringLiteral("; Sums correct: ") + QString::number(right)
        + QStringLiteral("; Score: ") + QString::number(points)
        + QStringLiteral(" (") + plb::numberText(percent) + QStringLiteral("/100 Marks).");
}

QString scoreLine(double percent)
{
    return QStringLiteral("Your Score: ") + plb::numberText(percent) + QStringLiteral("/100 Marks.");
}

} // namespace twoplayer
