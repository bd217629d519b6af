/*
 * Finds each revision page's status line by mapping the page's name to a label name: StaticText7
 * for Revision, StaticText25 for Revision3 and StaticText4 for any other name.
 */
#include "pages/revision/revisionpage.h"

RevisionPage::RevisionPage(PageDefinition definition) : TutorialPage(std::move(definition)) {}

plb::StaticText RevisionPage::statusLine() const
{
    return text(statusLineOf(name()));
}

QString statusLineOf(const QString& page)
{
    if (page == QLatin1String("Revision"))
        return QStringLiteral("StaticText7");
    if (page == QLatin1String("Revision3"))
        return QStringLiteral("StaticText25");
    return QStringLiteral("StaticText4");
}
