#include "revision/revisionpage.h"

RevisionPage::RevisionPage(PageDefinition definition) : TutorialPage(std::move(definition)) {}

std::vector<plb::ControlSpec> RevisionPage::controlTable() const
{
    std::vector<plb::ControlSpec> table = TutorialPage::controlTable();
    // A revision page is left only by its own buttons: Close is no cancel button here.
    for (plb::ControlSpec& s : table)
        if (s.kind == plb::ControlKind::PushButton) {
            s.isCancel = false;
            s.isDefault = false;
        }
    return table;
}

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
