// Inequality pages 8 to 16 (there is no page 12).

#include "tutorial/pagegroups.h"
#include "tutorial/pagerows.h"
#include "tutorial/tutorialpage.h"

// Registers pages iHelpWin8 to iHelpWin16 with the book, and no iHelpWin12 key is registered.
// Pages 8 through 11, with 9a and 9b, take the background colour of the first group's pages 3 to
// 5a.
void inequalityPages08to16(PageBook& book)
{
    book.page(QStringLiteral("iHelpWin8")).background(QColor(0xF3, 0xF3, 0x85));
    book.page(QStringLiteral("iHelpWin9")).background(QColor(0xF3, 0xF3, 0x85));
    book.page(QStringLiteral("iHelpWin9a")).background(QColor(0xF3, 0xF3, 0x85));
    book.page(QStringLiteral("iHelpWin9b")).background(QColor(0xF3, 0xF3, 0x85));
    book.page(QStringLiteral("iHelpWin10")).background(QColor(0xF3, 0xF3, 0x85));
    book.page(QStringLiteral("iHelpWin11")).background(QColor(0xF3, 0xF3, 0x85));
    // The only page in either group given a height instead of a background.
    book.page(QStringLiteral("iHelpWin13")).height(420);
    book.page(QStringLiteral("iHelpWin14"));
    book.page(QStringLiteral("iHelpWin15"));
    book.page(QStringLiteral("iHelpWin16"));
}
