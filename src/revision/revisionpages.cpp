// The revision pages: the balance and the worked examples revealed step by step.

#include "tutorial/pagegroups.h"
#include "tutorial/pagerows.h"
#include "tutorial/tutorialpage.h"

void revisionPages(PageBook& book)
{
    book.page(QStringLiteral("Revision"));
    book.page(QStringLiteral("Revision2"));
    book.page(QStringLiteral("Revision3"));
    book.page(QStringLiteral("Revision101"));
    book.page(QStringLiteral("Revision102"));
}
