// Equation pages 6 to 7a: decimal and fractional coefficients.

#include "tutorial/pagegroups.h"
#include "tutorial/pagerows.h"
#include "tutorial/tutorialpage.h"

void equationPages06to07(PageBook& book)
{
    book.page(QStringLiteral("HelpWindow6"));
    book.page(QStringLiteral("HelpWindow6a"));
    book.page(QStringLiteral("HelpWindow7"));
    book.page(QStringLiteral("HelpWindow7a"));
}
