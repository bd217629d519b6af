// Equation pages 12 to 16: a fraction equal to a fraction; the unknown over a number.

#include "tutorial/pagegroups.h"
#include "tutorial/pagerows.h"
#include "tutorial/tutorialpage.h"

void equationPages12to16(PageBook& book)
{
    book.page(QStringLiteral("HelpWindow12"));
    book.page(QStringLiteral("HelpWindow13"));
    book.page(QStringLiteral("HelpWindow14")).buttonsAt(323, 406);
    book.page(QStringLiteral("HelpWindow15")).background(QColor(0xF3, 0xF3, 0x85));
    book.page(QStringLiteral("HelpWindow16")).background(QColor(0xF3, 0xF3, 0x85));   // the last page: no Next
}
