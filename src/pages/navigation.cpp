/*
 * Works out, for any tutorial page name, where Back and Next lead and whether each is shown. It
 * also maps a numeric form code to the help page that explains it. Revision pages use a fixed
 * table. Worked-example pages are routed by examplePageRoute, which keys on the name with its
 * prefix removed, and pageNavigation then applies the options. The page lists come from one
 * ordered key list. The inequality list leaves out 4a and 12.
 */
#include "pages/navigation.h"

#include <QHash>

namespace {

// Name prefixes, ten characters for equations and eight for inequalities. The remainder of a name
// is the key that examplePageRoute matches.
const QString Equations = QStringLiteral("HelpWindow");
const QString Inequalities = QStringLiteral("iHelpWin");

// Back and Next of a page before the opening rule: the targets, and what the options withhold.
struct Route {
    QString back, next;
    // These only hide a button. pageNavigation shows a button only when its target is non-empty
    // and it is not hidden, and only while N is 0.
    bool hideBack = false, hideNext = false;
};

// The worked-example pages of both tutorials; `p` makes a page name of the same tutorial.
Route examplePageRoute(const QString& page, bool equations, const TutorialOptions& o)
{
    const QString& prefix = equations ? Equations : Inequalities;
    auto p = [&prefix](const char* k) { return prefix + QLatin1String(k); };
    // Strips the prefix without checking it, so the page must already belong to this tutorial's
    // list. For example, "iHelpWin13" becomes "13" and "HelpWindow4a" becomes "4a".
    const QString k = page.mid(prefix.size());

    // Page 1 goes back into revision and jumps straight to 13 for easy. Next is hidden only when
    // easy and withoutFractions are both set.
    if (k == QLatin1String("1"))
        return {equations ? QStringLiteral("Revision3") : QStringLiteral("Revision102"),
                o.easy ? p("13") : p("2"), false, o.easy && o.withoutFractions};
    if (k == QLatin1String("2")) return {p("1"), p("3")};
    if (k == QLatin1String("3")) return {p("2"), p("4")};
    // Average skips to 13. Otherwise equations go on to 4a and inequalities go on to 5, since they
    // have no 4a.
    if (k == QLatin1String("4"))
        return {p("3"), o.average ? p("13") : equations ? p("4a") : p("5"), false,
                o.average && o.withoutFractions};
    // Keys 4a and 12 match only for equations. An inequality name never carries them, and would
    // fall through to the empty Route.
    if (k == QLatin1String("4a") && equations) return {p("4"), p("5")};
    if (k == QLatin1String("5")) return {equations ? p("4a") : p("4"), p("5a")};
    // With N 0 and type2, Next skips page 6 and goes to 6a. Next is hidden when type2 and type3
    // are both set.
    if (k == QLatin1String("5a"))
        return {p("5"), o.N == 0 && o.type2 ? p("6a") : p("6"), false, o.type2 && o.type3};
    if (k == QLatin1String("6"))
        // No Fractions ends the chain here; All Decimals Or Fractions starts it here.
        return {p("5a"), p("6a"), !o.type3 && o.type5, o.type3};
    // Back mirrors the skip from 5a, so 6a returns to 5a under the same N 0 and type2 condition.
    // type4 hides Back.
    if (k == QLatin1String("6a"))
        return {o.N == 0 && o.type2 ? p("5a") : p("6"), p("7"), o.type4, false};
    if (k == QLatin1String("7")) return {p("6a"), p("7a")};
    if (k == QLatin1String("7a")) return {p("7"), p("8")};
    if (k == QLatin1String("8")) return {p("7a"), p("9")};
    if (k == QLatin1String("9")) return {p("8"), p("9a")};
    if (k == QLatin1String("9a")) return {p("9"), p("9b")};
    if (k == QLatin1String("9b")) return {p("9a"), p("10")};
    if (k == QLatin1String("10")) return {p("9b"), p("11")};
    if (k == QLatin1String("11")) return {p("10"), equations ? p("12") : p("13")};
    if (k == QLatin1String("12") && equations) return {p("11"), p("13")};
    // Back is checked as easy first, then average. With both set it goes to page 1. With neither,
    // it goes to 12 for equations or 11 for inequalities.
    if (k == QLatin1String("13"))
        return {o.easy ? p("1") : o.average ? p("4") : equations ? p("12") : p("11"), p("14")};
    if (k == QLatin1String("14")) return {p("13"), p("15")};
    if (k == QLatin1String("15")) return {p("14"), p("16")};
    // The empty Next makes showNext false, so 16 is the end of the chain.
    if (k == QLatin1String("16")) return {p("15"), QString()};
    // An unmatched key gives empty targets, and neither button is shown.
    return {};
}

// Keeps the fixed order of the 22 keys. Inequalities drop 4a and 12, which leaves 20 names.
QStringList pageNames(const QString& prefix, bool equations)
{
    QStringList out;
    for (const char* k : {"1", "2", "3", "4", "4a", "5", "5a", "6", "6a", "7", "7a", "8", "9", "9a",
                          "9b", "10", "11", "12", "13", "14", "15", "16"}) {
        const QString key = QLatin1String(k);
        if (!equations && (key == QLatin1String("4a") || key == QLatin1String("12")))
            continue;
        out << prefix + key;
    }
    return out;
}

} // namespace

QStringList equationPageNames() { return pageNames(Equations, true); }
QStringList inequalityPageNames() { return pageNames(Inequalities, false); }

QStringList revisionPageNames()
{
    return {QStringLiteral("Revision"), QStringLiteral("Revision2"), QStringLiteral("Revision3"),
            QStringLiteral("Revision101"), QStringLiteral("Revision102")};
}

// 22 equation names, 20 inequality names and 5 revision names, in that order, for 47 in all.
QStringList allPageNames() { return equationPageNames() + inequalityPageNames() + revisionPageNames(); }

// Revision pages return before any option is read, so they ignore N as well. A name found in no
// list returns nav untouched.
PageNavigation pageNavigation(const QString& page, const TutorialOptions& o)
{
    PageNavigation nav;

    // The revision pages offer their buttons whenever they open.
    static const QHash<QString, std::pair<QString, QString>> revision = {
        {QStringLiteral("Revision"), {QString(), QStringLiteral("Revision2")}},
        {QStringLiteral("Revision2"), {QStringLiteral("Revision"), QStringLiteral("Revision3")}},
        {QStringLiteral("Revision3"), {QStringLiteral("Revision2"), QStringLiteral("HelpWindow1")}},
        {QStringLiteral("Revision101"), {QString(), QStringLiteral("Revision102")}},
        {QStringLiteral("Revision102"), {QStringLiteral("Revision101"), QStringLiteral("iHelpWin1")}},
    };
    if (auto it = revision.constFind(page); it != revision.constEnd()) {
        nav.back = it->first;
        nav.next = it->second;
        // Revision and Revision101 have an empty Back, so they show Next only.
        nav.showBack = !nav.back.isEmpty();
        nav.showNext = !nav.next.isEmpty();
        return nav;
    }

    Route r;
    // Both name lists are rebuilt and searched linearly on every call.
    if (equationPageNames().contains(page))
        r = examplePageRoute(page, true, o);
    else if (inequalityPageNames().contains(page))
        r = examplePageRoute(page, false, o);
    else
        return nav;

    // The opening rule: while browsing, Back and Next as the options allow; once a question has
    // been made, Close alone, as the default button.
    nav.back = r.back;
    nav.next = r.next;
    // The targets are filled in either way. When N is not 0, the show flags are left as nav was
    // constructed and only closeIsDefault is set.
    if (o.N == 0) {
        nav.showBack = !r.back.isEmpty() && !r.hideBack;
        nav.showNext = !r.next.isEmpty() && !r.hideNext;
    } else {
        nav.closeIsDefault = true;
    }
    return nav;
}

QString helpPageFor(int w, const TutorialOptions& o)
{
    // Code 0 picks the starting page. type5 is tested before type4, so with both set the chain
    // starts at 6.
    if (w == 0) {
        // "Teach Me": the start of the chain that fits the type options.
        if (o.type5)
            return o.inequalities ? QStringLiteral("iHelpWin6") : QStringLiteral("HelpWindow6");
        if (o.type4)
            return o.inequalities ? QStringLiteral("iHelpWin6a") : QStringLiteral("HelpWindow6a");
        return o.inequalities ? QStringLiteral("Revision101") : QStringLiteral("Revision");
    }
    // Forms made for equations only open the equation page in either tutorial.
    if (w == 45)
        return QStringLiteral("HelpWindow4a");
    if (w == 12)
        return QStringLiteral("HelpWindow12");
    static const QHash<int, QString> pages = {
        {1, QStringLiteral("1")},   {2, QStringLiteral("2")},   {3, QStringLiteral("3")},
        {4, QStringLiteral("4")},   {5, QStringLiteral("5")},   {55, QStringLiteral("5a")},
        {6, QStringLiteral("6")},   {65, QStringLiteral("6a")}, {7, QStringLiteral("7")},
        {75, QStringLiteral("7a")}, {8, QStringLiteral("8")},   {9, QStringLiteral("9")},
        {95, QStringLiteral("9a")}, {97, QStringLiteral("9b")}, {10, QStringLiteral("10")},
        {11, QStringLiteral("11")}, {13, QStringLiteral("13")}, {14, QStringLiteral("14")},
        {15, QStringLiteral("15")}, {16, QStringLiteral("16")},
    };
    const auto it = pages.constFind(w);
    // An unknown code falls back to HelpWindow1 even in the inequality tutorial.
    if (it == pages.constEnd())
        return QStringLiteral("HelpWindow1");
    // For example, code 97 with inequalities gives "iHelpWin9b", and code 55 without inequalities
    // gives "HelpWindow5a".
    return (o.inequalities ? Inequalities : Equations) + *it;
}
