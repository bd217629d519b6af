// Equation pages 8 to 11: a fraction times a bracket; answers keyed in as decimals.

#include "tutorial/pagegroups.h"
#include "tutorial/pagerows.h"
#include "tutorial/tutorialpage.h"

void equationPages08to11(PageBook& book)
{
    book.page(QStringLiteral("HelpWindow8"));
    book.page(QStringLiteral("HelpWindow9"));
    book.page(QStringLiteral("HelpWindow9a"));
    book.page(QStringLiteral("HelpWindow9b"));
    book.page(QStringLiteral("HelpWindow10"));
    book.page(QStringLiteral("HelpWindow11"));
}
