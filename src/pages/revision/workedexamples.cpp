/*
 * Holds, as constant tables, the step-by-step reveals of four revision pages, and picks the step
 * that a Continue press uncovers. Each page lists its buttons in the order the pupil meets them,
 * and each button lists its presses latest first. pressEffect scans a button's presses from the
 * latest and takes the first whose test control is visible, so progress is read only from what the
 * page shows. On every page, each button's final press except the last button's shows the next
 * button.
 */
#include "pages/revision/workedexamples.h"

namespace worked {

namespace {

// ---- Revision2: x – 8 = 21, 6x = 126, 4x + 5 = 17, 5x – 6 = 19 ----

constexpr Press r2Example1[] = {
    {"StaticText19", {"PushButton3", "StaticText13", "StaticText21"}},
    {"StaticText18", {"StaticText19"}},
    {"StaticText16", {"StaticText17", "StaticText18", "StaticText32", "StaticText28"}},
};
// Presses read bottom up, as in r2Example1 above. Once StaticText16 is visible, a PushButton1
// press matches r2Example1's last entry (i = 2 of 3), so it is press 1 and shows StaticText17, 18,
// 32 and 28. StaticText18 is now visible, so the next press matches i = 1 and shows StaticText19.
// The third press matches i = 0, shows PushButton3 and hides PushButton1.
constexpr Press r2Example2[] = {
    {"StaticText24", {"PushButton2", "StaticText3", "StaticText5"}},
    {"StaticText23", {"StaticText24"}},
    {"StaticText21", {"StaticText22", "StaticText23", "StaticText30", "Line3", "Line4"}},
};
constexpr Press r2Example3[] = {
    {"StaticText11", {"StaticText6", "StaticText14", "PushButton4"}},
    {"StaticText10", {"StaticText11"}},
    {"StaticText8", {"StaticText9", "StaticText10", "StaticText33", "Line1", "Line2"}},
    {"StaticText36", {"StaticText8"}},
    {"StaticText3", {"StaticText27", "StaticText36", "StaticText31"}},
};
constexpr Press r2Example4[] = {
    {"StaticText29", {"StaticText25"}},
    {"StaticText20", {"StaticText26", "StaticText29", "StaticText35", "Line5", "Line6"}},
    {"StaticText44", {"StaticText20"}},
    {"StaticText14", {"StaticText34", "StaticText37", "StaticText44"}},
};
// The chain runs PushButton1 to PushButton3 to PushButton2 to PushButton4, each shown by the
// previous one's final press; PushButton4 is last in this table, so its final press also brings
// the completion text.
constexpr ContinueButton r2Buttons[] = {
    {"PushButton1", r2Example1},
    {"PushButton3", r2Example2},
    {"PushButton2", r2Example3},
    {"PushButton4", r2Example4},
};
// In this table each mark's two labels are controls shown by the same press that shows the mark,
// so a mark never recolours working that is still hidden.
constexpr HintMark r2Hints[] = {
    {"StaticText32", "Add 8 to each side of the equation. This will remove (–8) from the left hand side.",
     {"StaticText17", "StaticText18"}},
    {"StaticText30", "Divide each side by 6.", {"StaticText22", "StaticText23"}},
    {"StaticText31", "Subtract 5 from each side of the equation.  This will remove 5 from the left hand side.",
     {"StaticText27", "StaticText36"}},
    {"StaticText33", "Divide each side by 4.", {"StaticText9", "StaticText10"}},
    {"StaticText34", "Add 6 to each side of the equation.  This will remove (–6) from the left hand side.",
     {"StaticText37", "StaticText44"}},
    {"StaticText35", "Divide each side by 5.", {"StaticText26", "StaticText29"}},
};

// ---- Revision3: 3(5a + 7) = 7a – 3 and 5(a + 3) – (3a + 35) = 0 ----

constexpr Press r3Example1[] = {
    {"StaticText8", {"PushButton2", "StaticText9"}},
    {"StaticText23", {"StaticText8"}},
    {"StaticText7", {"StaticText22", "StaticText23", "StaticText20", "Line3", "Line4"}},
    {"StaticText5", {"StaticText7"}},
    {"StaticText3", {"StaticText4", "StaticText5", "StaticText19"}},
    {"StaticText18", {"StaticText3"}},
    {"StaticText16", {"StaticText17", "StaticText18", "StaticText32"}},
    {"StaticText27", {"StaticText16"}},
    {"StaticText6", {"StaticText27", "StaticText28", "StaticText29"}},
};
constexpr Press r3Example2[] = {
    {"StaticText14", {"StaticText15"}},
    {"StaticText12", {"StaticText13", "StaticText14", "StaticText24", "Line1", "Line2"}},
    {"StaticText35", {"StaticText12"}},
    {"StaticText11", {"StaticText34", "StaticText35", "StaticText36"}},
    {"StaticText10", {"StaticText11"}},
    {"StaticText9", {"StaticText10", "StaticText21"}},
};
constexpr ContinueButton r3Buttons[] = {
    {"PushButton1", r3Example1},
    {"PushButton2", r3Example2},
};
// The \r separates the rule from its formula; two marks of Revision3 share this explanation.
constexpr std::string_view Distributive =
    "Expand the left hand side of the equation using the distributive property:\r"
    "a(b + c) = a x b + a x c";
// The Distributive marks leave labels empty and name a box instead, so hovering shows the
// expansion rather than recolouring lines.
constexpr HintMark r3Hints[] = {
    {"StaticText29", Distributive, {}, {"StaticText26"}},
    {"StaticText32", "Subtract 21 from each side of the equation.  This will remove 21 from the left hand side.",
     {"StaticText17", "StaticText18"}},
    {"StaticText19", "Subtract 7a from each side of the equation. This will remove 7a from the right hand side.",
     {"StaticText4", "StaticText5"}},
    {"StaticText20", "Divide each side by 8.", {"StaticText22", "StaticText23"}},
    {"StaticText21", Distributive, {}, {"StaticText30", "StaticText31"}},
    {"StaticText36", "Add 20 to each side of the equation. This will remove (–20) from the left hand side.",
     {"StaticText34", "StaticText35"}},
    {"StaticText24", "Divide each side by 2.", {"StaticText13", "StaticText14"}},
};

// ---- Revision101: x – 8 < 21 and x + 9 > 35, then the signs changed ----

constexpr Press r101Examples[] = {
    {"StaticText10", {"StaticText11", "StaticText13", "StaticText14", "StaticText20", "StaticText21", "StaticText22"}},
    {"StaticText9", {"StaticText10"}},
    {"StaticText6", {"StaticText7", "StaticText8", "StaticText9"}},
    {"StaticText19", {"StaticText5", "StaticText6"}},
    {"StaticText32", {"StaticText19"}},
    {"StaticText16", {"StaticText17", "StaticText18", "StaticText32", "StaticText47"}},
};
constexpr ContinueButton r101Buttons[] = {
    {"PushButton1", r101Examples},
};
// With a single button, its final press both hides it and brings the completion text.
constexpr HintMark r101Hints[] = {
    {"StaticText32", "Add 8 to each side of the inequality. This will remove (–8) from the left hand side.",
     {"StaticText17", "StaticText18"}},
    {"StaticText9", "Subtract 9 from each side of the inequality. This will remove (+9) from the left hand side.",
     {"StaticText7", "StaticText8"}},
};

// ---- Revision102: 3(a), 3(b), then 4(a), 4(b) ----

constexpr Press r102Examples3[] = {
    {"StaticText48", {"PushButton2", "StaticText27", "StaticText29"}},
    {"StaticText18", {"StaticText48"}},
    {"StaticText25", {"StaticText18"}},
    {"StaticText24", {"StaticText25"}},
    {"StaticText21", {"StaticText22", "StaticText23", "StaticText24"}},
    {"StaticText16", {"StaticText20", "StaticText21", "StaticText47", "StaticText50"}},
    {"StaticText8", {"StaticText9", "StaticText11", "StaticText12", "StaticText13", "StaticText14", "StaticText16"}},
    {"StaticText17", {"StaticText8"}},
    {"StaticText19", {"StaticText17"}},
};
constexpr Press r102Examples4[] = {
    {"StaticText39", {"StaticText49"}},
    {"StaticText41", {"StaticText39"}},
    {"StaticText38", {"StaticText40", "StaticText41", "StaticText46", "Line5", "Line6"}},
    {"StaticText44", {"StaticText38"}},
    {"StaticText30", {"StaticText37", "StaticText44", "StaticText45"}},
    {"StaticText35", {"StaticText28", "StaticText30"}},
    {"StaticText34", {"StaticText35"}},
    {"StaticText32", {"Line1", "Line2", "StaticText33", "StaticText34", "StaticText43"}},
    {"StaticText36", {"StaticText32"}},
    {"StaticText29", {"StaticText31", "StaticText36", "StaticText42"}},
};
// The order of this table, not the button names, makes PushButton2 the last button.
constexpr ContinueButton r102Buttons[] = {
    {"PushButton3", r102Examples3},
    {"PushButton2", r102Examples4},
};
constexpr HintMark r102Hints[] = {
    {"StaticText50", "Subtract 2 from each side of the inequality.  This will remove 2 from the left hand side.",
     {"StaticText20", "StaticText21"}},
    {"StaticText42", "Subtract 5 from each side of the inequality.  This will remove 5 from the left hand side.",
     {"StaticText31", "StaticText36"}},
    {"StaticText43", "Divide each side by 4.", {"StaticText33", "StaticText34"}},
    {"StaticText45", "Subtract 6 from each side of the inequality.  This will remove 6 from the left hand side.",
     {"StaticText37", "StaticText44"}},
    {"StaticText46", "Divide each side by (–5).", {"StaticText40", "StaticText41"}},
};

// The test of Revision102 reads the answer of 4(b), which comes one press before the last.
constexpr WorkedPage Pages[] = {
    {"Revision2", "StaticText25", r2Buttons, r2Hints},
    {"Revision3", "StaticText15", r3Buttons, r3Hints},
    {"Revision101", "StaticText21", r101Buttons, r101Hints},
    {"Revision102", "StaticText39", r102Buttons, r102Hints},
};

} // namespace

// Uses the view's explicit length, since a string_view need not end in a null.
QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A linear search by exact name; the returned pointer refers to the namespace-scope table, so it
// stays valid for the whole run.
const WorkedPage* workedPage(const QString& name)
{
    for (const WorkedPage& p : Pages)
        if (text(p.name) == name)
            return &p;
    return nullptr;
}

std::optional<PressEffect> pressEffect(const WorkedPage& page, const ContinueButton& button,
                                       const std::function<bool(const QString&)>& visible)
{
    const int n = int(button.presses.size());
    for (int i = 0; i < n; ++i) {
        const Press& p = button.presses[i];
        // Earlier steps keep their tests visible, so listing the latest first is what lets the
        // most advanced due press win.
        if (!visible(text(p.test)))
            continue;
        PressEffect e;
        // Entries run latest first, so entry i of n is press n − i: with three presses, entry 2 is
        // press 1.
        e.press = n - i;
        for (std::string_view s : p.shows)
            if (!s.empty())
                e.shows.push_back(text(s));
        if (i == 0) {
            e.hidesButton = true;
            // Compared by address, so the button must be an element of this page's own span.
            if (&button == &page.buttons.back())
                e.status = CompletionText;
        }
        return e;
    }
    // Nothing is due when no test is visible.
    return std::nullopt;
}

} // namespace worked
