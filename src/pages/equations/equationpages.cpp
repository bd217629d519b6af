#include "pages/equations/equationpages.h"

#include "pages/navigation.h"
#include "pages/tutorialpage.h"

void registerEquationPages()
{
    PageBook::addGroup([](PageBook& b) {
        // Every page starts with the standard frame of the tutorial.
        for (const QString& name : equationPageNames())
            b.page(name);
        b.page(QStringLiteral("HelpWindow16")).withoutNext();

        equationPages01to05(b);
        equationPages06to07(b);
        equationPages08to11(b);
        equationPages12to16(b);
    });
}
