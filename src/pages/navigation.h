#pragma once
// Where the tutorial goes: which page "Teach Me" or "Help Me" opens, and, for every page, where
// its Back and Next lead and which of its buttons it offers. Plain functions of the options, so
// that every chain can be walked without a window.

#include <QString>
#include <QStringList>

// What the tutorial reads of the practice window and of Module1.
struct TutorialOptions {
    int N = 0;                     // Module1.N: 0 while browsing, before the first question
    bool easy = false;             // Window1.RadioButton0
    bool average = false;          // Window1.RadioButton1
    bool withoutFractions = false; // Window1.PopupMenu1 at "Without Fractions"
    bool type2 = false;            // Window1.CheckBox2, "No Decimal Coefficients"
    bool type3 = false;            // Window1.CheckBox3, "No Fractions"
    bool type4 = false;            // Window1.CheckBox4, "All With Fractions"
    bool type5 = false;            // Window1.CheckBox5, "All Decimals Or Fractions"
    bool inequalities = false;     // Window1.PopupMenu2 at "Inequalities"
};

// A page's navigation under one set of options.
struct PageNavigation {
    QString back;               // the page Back shows; empty where the page has no Back
    QString next;               // the page Next shows; empty where the page has no Next
    bool showBack = false;      // Back offered when the page opens
    bool showNext = false;      // Next offered when the page opens
    bool closeIsDefault = false; // Close becomes the default button when the page opens
};

// The navigation of the named page; a name that is no page gets nothing but Close.
PageNavigation pageNavigation(const QString& page, const TutorialOptions& options);

// The page that the practice window's help button opens for the form code Module1.w.
QString helpPageFor(int formCode, const TutorialOptions& options);

// Every page, in chain order: the equation pages, the inequality pages, the revision pages.
QStringList equationPageNames();
QStringList inequalityPageNames();
QStringList revisionPageNames();
QStringList allPageNames();
