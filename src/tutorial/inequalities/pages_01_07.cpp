// Inequality pages 1 to 7a.

#include "tutorial/pagegroups.h"
#include "tutorial/pagerows.h"
#include "tutorial/tutorialpage.h"

// Registers ten pages with the book by key, iHelpWin1 to iHelpWin7a; iHelpWin3, 4, 5 and 5a get
// one shared background colour, the same value the second group uses, and the other six set
// nothing.
void inequalityPages01to07(PageBook& book)
{
    book.page(QStringLiteral("iHelpWin1"));
    book.page(QStringLiteral("iHelpWin2"));
    book.page(QStringLiteral("iHelpWin3")).background(QColor(0xF3, 0xF3, 0x85));
    book.page(QStringLiteral("iHelpWin4")).background(QColor(0xF3, 0xF3, 0x85));
    book.page(QStringLiteral("iHelpWin5")).background(QColor(0xF3, 0xF3, 0x85));
    book.page(QStringLiteral("iHelpWin5a")).background(QColor(0xF3, 0xF3, 0x85));
    book.page(QStringLiteral("iHelpWin6"));
    book.page(QStringLiteral("iHelpWin6a"));
    book.page(QStringLiteral("iHelpWin7"));
    book.page(QStringLiteral("iHelpWin7a"));
}
