/*
 * Builds each help-tab text as one string whose lines are joined by carriage returns. Runs of
 * empty strings from blank() stand where MainHelp's design coordinates place controls on that tab,
 * so adding or removing a line shifts the text against the buttons, pop-ups and pictures. Most
 * functions return a fixed text. support() ends with MakerAddress, taken from the dialogs.
 */
#include "windows/help/helptexts.h"

#include <QStringList>

#include "windows/dialogs.h"

namespace helptexts {

namespace {

// Joining N lines gives N-1 separators. An empty element becomes an empty line: {"a", "", "b"}
// gives "a\r\rb", and an empty list gives an empty string.
QString lines(const QStringList& l)
{
    return l.join(QLatin1Char('\r'));
}

QStringList blank(int n)
{
    // Gives n empty lines; with n equal to 0 the list adds nothing.
    return QStringList(n, QString());
}

} // namespace

QString tutorial()
{
    // The 4 blank lines after step 1 leave the rows where the Tutorial tab's
    // Equations/Inequalities pop-up stands (top 141). The 15 after step 2 cover the Teach Me
    // button (205) and the summary text (239 to 369). Step 3 then falls below them.
    return lines(QStringList{
                     QStringLiteral("The tutorial is available only before you start to practise; after that, use the Help."),
                 }
                 + blank(2)
                 + QStringList{QStringLiteral("To use the tutorial,"), QString(),
                               QStringLiteral("1.  Select either Equations or Inequalities.")}
                 + blank(4)
                 + QStringList{QStringLiteral("2.  Click 'Teach Me' when it is active, or use the keyboard shortcut (Ctrl+T).")}
                 + blank(15)
                 + QStringList{QStringLiteral("3.  Follow the instructions in each tutorial window."), QString()});
}

QString tutorialSummary()
{
    // This is shown in its own colour, in the space that tutorial() leaves blank.
    return lines({
        QStringLiteral("The tutorial covers the theory of solving linear equations or inequalities, and shows how an equation is balanced."),
        QString(),
        QStringLiteral("It then takes you through the steps for the various types of linear equations or inequalities, each in one variable."),
        QString(),
        QStringLiteral("To see examples of one type, click a radio button and tick the check boxes you want before clicking 'Teach Me'."),
    });
}

QString practice()
{
    // The 14 blank lines after step 1 leave space for the option panel box, the type name under it
    // and the inequality note beside it. The 4 before the last line hold the 2 Players and
    // Practise Now buttons at top 345.
    return lines(QStringList{
                     QStringLiteral("To begin your practice, do the following:"),
                     QString(),
                     QStringLiteral("1.  Click a radio button to choose the level of sums. Choosing the Challenging level"),
                     QStringLiteral("     ticks check box 1, 'All Available Types', by itself. Click another check box to"),
                     QStringLiteral("     choose another type of equations or inequalities; click a box again to clear it."),
                     QStringLiteral("     (Click to see details.)"),
                 }
                 + blank(14)
                 + QStringList{QStringLiteral("2.  Type in your name (and your class if necessary). Correct the date if it is wrong."),
                               QString(),
                               QStringLiteral("3.  If there are 2 players, click '2 Players', otherwise click 'Practice Now'"),
                               QStringLiteral("     and follow the instructions on the screen.")}
                 + blank(4)
                 + QStringList{QStringLiteral("Maximum number of sums per session: 200. New sums are made for every new practice.")});
}

QString inequalityNote()
{
    // The ≤ and ≥ characters are in the source text itself. The spaces on the second line line it
    // up under the first line's words.
    return lines({QStringLiteral("Note: When entering answers for inequalities,"),
                  QStringLiteral("         Press Alt+< for ≤ and Alt+> for ≥.")});
}

QString help()
{
    // The 4 blank lines make room for the Help Me button at top 97. The 8 trailing blank lines pad
    // the end of the text.
    return lines(QStringList{
                     QStringLiteral("Help is available whenever there is a sum in the main window. If you have done a sum wrongly, "
                                    "it shows you the method. (No marks will be deducted for this.) Click the 'Help Me' button (Ctrl+H)."),
                 }
                 + blank(4)
                 + QStringList{QStringLiteral("'Help Me' shows worked examples similar to the sum presented by Pellumbrastine, so that you can follow their steps. (This feature is not available when in two-player mode.)")}
                 + blank(8));
}

QString awardsOpening()
{
    // This is a single line, not passed through lines(), and it keeps its trailing spaces.
    return QStringLiteral("In every practice, awards are given for good performance, to encourage you to do more sums accurately.  ");
}

QString awards()
{
    // The blank runs of 2, 3 and 3 lines keep each paragraph level with its picture. The star,
    // medal, cup and bomb stand at tops 97, 151, 204 and 255.
    return lines(QStringList{QStringLiteral("At the Average level you get a star for every 15 sums done correctly. The number of correct sums needed for an award varies slightly with the type of sums.")}
                 + blank(2)
                 + QStringList{QStringLiteral("After getting two stars, the next award will be a medal.")}
                 + blank(3)
                 + QStringList{QStringLiteral("After three medals, the final award will be a cup.")}
                 + blank(3)
                 + QStringList{QStringLiteral("15 sums wrong give a 'bomb'. Where awards were received already, the bomb replaces the latest award, and another award is needed to replace the bomb.")});
}

QString support()
{
    // The last line joins the address directly onto the sentence, with no line break.
    return lines({
        QStringLiteral("For more information, click the 'Info' button on the main window or see the User's Manual."),
        QString(),
        QStringLiteral("System Requirements:"),
        QString(),
        QStringLiteral("A desktop computer with a graphical display"),
        QStringLiteral("Linux with an X11 or Wayland desktop"),
        QString(),
        QString(),
        QStringLiteral("To uninstall the program:"),
        QString(),
        QStringLiteral("Drag the program file Pellumbrastine to the Trash and empty it."),
        QString(),
        QString(),
        QStringLiteral("For questions, requests for support or to report a fault, please contact us at ")
            + QString::fromLatin1(MakerAddress),
    });
}

} // namespace helptexts
