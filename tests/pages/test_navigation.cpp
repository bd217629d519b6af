// Where the tutorial goes, without any window: the chains for every set of options, the opening
// rule, and the page that "Teach Me" and "Help Me" open.

#include <QtTest>

#include "pages/navigation.h"

namespace {

// The sets of options the practice window can hold while the pupil browses.
struct OptionClass {
    // Labels the test rows and is matched by browsingNavigation against its options column, so
    // each name must stay distinct.
    const char* name;
    // Only the flags that make sets are chosen here; inequalities and N keep their defaults until
    // a test overrides them.
    TutorialOptions o;
};

std::vector<OptionClass> optionClasses()
{
    // Takes the seven flags by position: easy, average, without fractions, then types 2 to 5. "no
    // level" and "Challenging" come out identical because no flag here tells them apart.
    auto make = [](bool easy, bool average, bool without, bool t2, bool t3, bool t4, bool t5) {
        TutorialOptions o;
        o.easy = easy;
        o.average = average;
        o.withoutFractions = without;
        o.type2 = t2;
        o.type3 = t3;
        o.type4 = t4;
        o.type5 = t5;
        return o;
    };
    // Eleven classes. A lookup by name in browsingNavigation keeps the last match, so a repeated
    // name would hide an earlier class.
    return {
        {"no level", make(false, false, false, false, false, false, false)},
        {"Easy with fractions", make(true, false, false, false, false, false, false)},
        {"Easy without fractions", make(true, false, true, false, false, false, false)},
        {"Average with fractions", make(false, true, false, false, false, false, false)},
        {"Average without fractions", make(false, true, true, false, false, false, false)},
        {"Challenging", make(false, false, false, false, false, false, false)},
        {"Challenging, type 2", make(false, false, false, true, false, false, false)},
        {"Challenging, type 3", make(false, false, false, false, true, false, false)},
        {"Challenging, types 2 and 3", make(false, false, false, true, true, false, false)},
        {"Challenging, type 4", make(false, false, false, false, false, true, false)},
        {"Challenging, type 5", make(false, false, false, false, false, false, true)},
    };
}

// The pages a pupil can reach while browsing from where "Teach Me" starts.
QStringList reachable(const TutorialOptions& o)
{
    // A breadth-first search in which the list is both the visited set and the queue. It starts
    // from the Teach Me page and ends when the index catches up with the end.
    QStringList seen{helpPageFor(0, o)};
    // Indexed rather than range-for, because targets are appended while the loop runs.
    for (int i = 0; i < seen.size(); ++i) {
        const PageNavigation n = pageNavigation(seen[i], o);
        // Only buttons that are shown count. A hidden button's target is ignored even when it
        // names a page.
        for (const auto& [shown, target] : {std::pair{n.showBack, n.back}, std::pair{n.showNext, n.next}})
            if (shown && !seen.contains(target))
                seen << target;
    }
    return seen;
}

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void chainsHoldTogether_data();
    void chainsHoldTogether();
    void browsingNavigation_data();
    void browsingNavigation();
    void aQuestionLeavesCloseAlone();
    void helpPage_data();
    void helpPage();
};

void NavigationTest::chainsHoldTogether_data()
{
    // Each option class runs twice, once for equations and once for inequalities, giving 22 rows.
    QTest::addColumn<TutorialOptions>("options");
    for (bool inequalities : {false, true})
        for (OptionClass c : optionClasses()) {
            // c is a copy, so setting inequalities here leaves optionClasses untouched for the
            // next pass.
            c.o.inequalities = inequalities;
            QTest::addRow("%s, %s", inequalities ? "inequalities" : "equations", c.name) << c.o;
        }
}

// Every target is a page; Next always ends; Back returns to where Next came from.
void NavigationTest::chainsHoldTogether()
{
    QFETCH(TutorialOptions, options);
    // Targets are checked on every page, reachable or not, but only when non-empty.
    const QStringList pages = allPageNames();
    for (const QString& page : pages) {
        const PageNavigation n = pageNavigation(page, options);
        if (!n.back.isEmpty())
            QVERIFY2(pages.contains(n.back), qPrintable(page + " -> " + n.back));
        if (!n.next.isEmpty())
            QVERIFY2(pages.contains(n.next), qPrintable(page + " -> " + n.next));
    }

    // Follows Next from the Teach Me page. A repeated page fails at once, which also keeps a
    // cyclic chain from looping forever.
    QString page = helpPageFor(0, options);
    QStringList walk{page};
    while (pageNavigation(page, options).showNext) {
        page = pageNavigation(page, options).next;
        QVERIFY2(!walk.contains(page), qPrintable(walk.join(' ') + " again " + page));
        walk << page;
    }
    // The chain must take at least one step, so a start page with Next hidden fails.
    QVERIFY(walk.size() > 1);

    // Back is checked only on pages a pupil can reach, and only when the target shows Back; a
    // hidden Back on the target passes.
    for (const QString& from : reachable(options)) {
        const PageNavigation n = pageNavigation(from, options);
        if (!n.showNext)
            continue;
        const PageNavigation there = pageNavigation(n.next, options);
        if (there.showBack)
            QVERIFY2(there.back == from, qPrintable(from + " -> " + n.next + " <- " + there.back));
    }
}

void NavigationTest::browsingNavigation_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("options");
    // "-" stands for a hidden button in both back and next, since browsingNavigation prints "-"
    // instead of the target whenever the show flag is false.
    QTest::addColumn<QString>("back");   // "-" hidden
    QTest::addColumn<QString>("next");

    QTest::newRow("page 1, no level") << "HelpWindow1" << "no level" << "Revision3" << "HelpWindow2";
    QTest::newRow("page 4, no level") << "HelpWindow4" << "no level" << "HelpWindow3" << "HelpWindow4a";
    // Page 1's Next follows the level: with no level it leads to page 2, Easy without fractions
    // hides it, and Easy with fractions jumps to page 13.
    QTest::newRow("page 1, Easy without") << "HelpWindow1" << "Easy without fractions" << "Revision3" << "-";
    QTest::newRow("page 1, Easy with") << "HelpWindow1" << "Easy with fractions" << "Revision3" << "HelpWindow13";
    QTest::newRow("page 1, Average without") << "HelpWindow1" << "Average without fractions" << "Revision3" << "HelpWindow2";
    QTest::newRow("page 4, Average without") << "HelpWindow4" << "Average without fractions" << "HelpWindow3" << "-";
    QTest::newRow("page 4, Average with") << "HelpWindow4" << "Average with fractions" << "HelpWindow3" << "HelpWindow13";
    QTest::newRow("page 5a, types 2 and 3") << "HelpWindow5a" << "Challenging, types 2 and 3" << "HelpWindow5" << "-";
    QTest::newRow("page 5a, type 2") << "HelpWindow5a" << "Challenging, type 2" << "HelpWindow5" << "HelpWindow6a";
    QTest::newRow("page 5a, no types") << "HelpWindow5a" << "Challenging" << "HelpWindow5" << "HelpWindow6";
    QTest::newRow("page 6, type 3") << "HelpWindow6" << "Challenging, type 3" << "HelpWindow5a" << "-";
    QTest::newRow("page 6, type 5") << "HelpWindow6" << "Challenging, type 5" << "-" << "HelpWindow6a";
    QTest::newRow("page 6a, type 2") << "HelpWindow6a" << "Challenging, type 2" << "HelpWindow5a" << "HelpWindow7";
    QTest::newRow("page 6a, type 4") << "HelpWindow6a" << "Challenging, type 4" << "-" << "HelpWindow7";
    QTest::newRow("page 11") << "HelpWindow11" << "Challenging" << "HelpWindow10" << "HelpWindow12";
    QTest::newRow("page 13, Easy") << "HelpWindow13" << "Easy with fractions" << "HelpWindow1" << "HelpWindow14";
    QTest::newRow("page 13, Average") << "HelpWindow13" << "Average with fractions" << "HelpWindow4" << "HelpWindow14";
    QTest::newRow("page 13, no level") << "HelpWindow13" << "no level" << "HelpWindow12" << "HelpWindow14";
    QTest::newRow("page 16") << "HelpWindow16" << "no level" << "HelpWindow15" << "-";
    QTest::newRow("i page 1, Easy with") << "iHelpWin1" << "Easy with fractions" << "Revision102" << "iHelpWin13";
    QTest::newRow("i page 4 has no 4a") << "iHelpWin4" << "no level" << "iHelpWin3" << "iHelpWin5";
    QTest::newRow("i page 5") << "iHelpWin5" << "no level" << "iHelpWin4" << "iHelpWin5a";
    QTest::newRow("i page 11 has no 12") << "iHelpWin11" << "no level" << "iHelpWin10" << "iHelpWin13";
    QTest::newRow("i page 13, no level") << "iHelpWin13" << "Challenging" << "iHelpWin11" << "iHelpWin14";
    QTest::newRow("i page 16") << "iHelpWin16" << "no level" << "iHelpWin15" << "-";
    QTest::newRow("Revision") << "Revision" << "no level" << "-" << "Revision2";
    QTest::newRow("Revision3") << "Revision3" << "no level" << "Revision2" << "HelpWindow1";
    QTest::newRow("Revision102") << "Revision102" << "no level" << "Revision101" << "iHelpWin1";
}

void NavigationTest::browsingNavigation()
{
    QFETCH(QString, page);
    QFETCH(QString, options);
    QFETCH(QString, back);
    QFETCH(QString, next);
    // Falls back to default options when no class carries the name in the options cell.
    TutorialOptions o;
    for (const OptionClass& c : optionClasses())
        if (options == QLatin1String(c.name))
            o = c.o;
    const PageNavigation n = pageNavigation(page, o);
    QCOMPARE(n.showBack ? n.back : QStringLiteral("-"), back);
    QCOMPARE(n.showNext ? n.next : QStringLiteral("-"), next);
    // No row here has a question made, so Close is never the default.
    QVERIFY(!n.closeIsDefault);
}

void NavigationTest::aQuestionLeavesCloseAlone()
{
    // Both a small and a large question count are tried, on every worked-example page for every
    // option class, showing that N alone fixes the frame: no Back, no Next, and Close as the
    // default.
    for (int N : {1, 200}) {
        for (const OptionClass& c : optionClasses()) {
            TutorialOptions o = c.o;
            o.N = N;
            for (const QString& page : equationPageNames() + inequalityPageNames()) {
                const PageNavigation n = pageNavigation(page, o);
                QVERIFY2(!n.showBack && !n.showNext && n.closeIsDefault, qPrintable(page));
            }
        }
    }
    // Page 5a's Next leads past page 6 only while browsing.
    TutorialOptions o;
    // With a question made, next and back still name targets even though they are hidden. Browsing
    // with type 2 alone sends 5a straight to 6a, as row "page 5a, type 2" expects, but here both
    // point through page 6.
    o.type2 = true;
    o.N = 3;
    QCOMPARE(pageNavigation(QStringLiteral("HelpWindow5a"), o).next, QStringLiteral("HelpWindow6"));
    QCOMPARE(pageNavigation(QStringLiteral("HelpWindow6a"), o).back, QStringLiteral("HelpWindow6"));
}

void NavigationTest::helpPage_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<bool>("type4");
    QTest::addColumn<bool>("type5");
    QTest::addColumn<QString>("equations");
    QTest::addColumn<QString>("inequalities");

    // Code 0 is Teach Me. It opens the first revision page unless type 4 or type 5 is set, and
    // type 5 wins when both are, giving page 6.
    QTest::newRow("Teach Me") << 0 << false << false << "Revision" << "Revision101";
    QTest::newRow("Teach Me, type 5") << 0 << false << true << "HelpWindow6" << "iHelpWin6";
    QTest::newRow("Teach Me, type 4") << 0 << true << false << "HelpWindow6a" << "iHelpWin6a";
    QTest::newRow("Teach Me, types 4 and 5") << 0 << true << true << "HelpWindow6" << "iHelpWin6";
    // The code is the page number, times ten plus 5 for an a and plus 7 for a b: 6a is 65 and 9b
    // is 97.
    const struct { int w; const char* page; } forms[] = {
        {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {55, "5a"}, {6, "6"}, {65, "6a"}, {7, "7"},
        {75, "7a"}, {8, "8"}, {9, "9"}, {95, "9a"}, {97, "9b"}, {10, "10"}, {11, "11"}, {13, "13"},
        {14, "14"}, {15, "15"}, {16, "16"},
    };
    // Types 4 and 5 are set on these rows to show that a form code overrides the Teach Me choice
    // those types would make.
    for (const auto& f : forms)
        QTest::addRow("code %d", f.w) << f.w << true << true << QStringLiteral("HelpWindow%1").arg(f.page)
                                      << QStringLiteral("iHelpWin%1").arg(f.page);
    // No inequality page exists for 4a or 12, so the inequalities column still expects the
    // equation page.
    QTest::newRow("code 45, equations only") << 45 << false << false << "HelpWindow4a" << "HelpWindow4a";
    QTest::newRow("code 12, equations only") << 12 << false << false << "HelpWindow12" << "HelpWindow12";
    // Codes with no page, including 17, 100 and a negative one, fall back to HelpWindow1 in either
    // tutorial.
    for (int w : {17, 96, 100, -1})
        QTest::addRow("code %d, no such form", w) << w << false << false << "HelpWindow1" << "HelpWindow1";
}

void NavigationTest::helpPage()
{
    QFETCH(int, w);
    QFETCH(bool, type4);
    QFETCH(bool, type5);
    QFETCH(QString, equations);
    QFETCH(QString, inequalities);
    TutorialOptions o;
    o.type4 = type4;
    o.type5 = type5;
    // N is 0 only for code 0, so Teach Me rows browse and every form code is looked up with a
    // question made.
    o.N = w == 0 ? 0 : 5;
    QCOMPARE(helpPageFor(w, o), equations);
    o.inequalities = true;
    // The same options are asked twice, switching only inequalities, so one row covers both
    // tutorials.
    QCOMPARE(helpPageFor(w, o), inequalities);
    QVERIFY(allPageNames().contains(equations) && allPageNames().contains(inequalities));
}

// No QApplication is created, which suits tests that show no window.
QTEST_APPLESS_MAIN(NavigationTest)
#include "test_navigation.moc"
