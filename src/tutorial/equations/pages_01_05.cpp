// Equation pages 1 to 5a: two-step equations, the unknown on both sides, brackets.

#include "tutorial/pagegroups.h"
#include "tutorial/pagerows.h"
#include "tutorial/tutorialpage.h"

void equationPages01to05(PageBook& book)
{
    book.page(QStringLiteral("HelpWindow1"));
    book.page(QStringLiteral("HelpWindow2"));
    book.page(QStringLiteral("HelpWindow3"));
    book.page(QStringLiteral("HelpWindow4"));
    book.page(QStringLiteral("HelpWindow4a"));
    book.page(QStringLiteral("HelpWindow5"));
    book.page(QStringLiteral("HelpWindow5a"));
}
