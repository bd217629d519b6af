#include "pages/inequalities/inequalitypages.h"

#include "core/palette.h"
#include "pages/navigation.h"
#include "pages/tutorialpage.h"

void registerInequalityPages()
{
    PageBook::addGroup([](PageBook& b) {
        // Every page starts with the standard frame of the tutorial, under its own title, on the
        // paler background of the inequalities.
        for (const QString& name : inequalityPageNames())
            b.page(name).title(QStringLiteral("Inequalities")).background(palette::PageBackgroundPale);
        b.page(QStringLiteral("iHelpWin16")).withoutNext();

        inequalityPages01to05(b);
        inequalityPages06to07(b);
        inequalityPages08to11(b);
        inequalityPages13to16(b);
    });
}
