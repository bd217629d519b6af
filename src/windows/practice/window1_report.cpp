// The practice window's report: printing it, and the hover texts of its button.

#include "core/module1.h"
#include "core/runcontext.h"
#include "platform/services.h"
#include "rules/practice/sessionreport.h"
#include "windows/practice/window1.h"

void Window1::PrintButton_Action()
{
    Module1& m = mod();
    m.Count = 0;
    ContinueButton.setVisible(false);
    QuitButton.setVisible(false);
    PrintButton.setEnabled(false);

    // Worked out before the dialog, so also when the pupil then cancels.
    report::workOutAverageTime(m);

    // The report is laid out on the page chosen in the print dialog.
    std::unique_ptr<plb::PrintJob> job = ctx().printing().printDialog(m.PageSetup);
    if (!job) {
        PrintButton.setEnabled(true);
        ContinueButton.setVisible(!(m.N == m.MaxNo || m.flag2 == 1));
        QuitButton.setVisible(true);
    } else {
        report::Heading heading;
        heading.name = NameField.text();
        heading.level = m.L;
        heading.date = DateField.text();
        heading.className = ClassField.text();
        heading.inequalities = PopupMenu2.listIndex() == 1;
        report::printSessionReport(*job, m, heading);

        PrintButton.setEnabled(false);
        ContinueButton.setVisible(false);
        QuitButton.setVisible(true);
        m.flag2 = 1;
        job->finish();
    }

    RorWStaticText.setText(report::scoreMessage(m.score1));
}

// While the button is disabled the report is printed from the File menu; say so.
void Window1::PrintButton_MouseEnter()
{
    if (!PrintButton.enabled())
        RorWStaticText.setText(QStringLiteral("Please print from the File Menu."));
}

void Window1::PrintButton_MouseExit()
{
    if (!PrintButton.enabled())
        RorWStaticText.setText(report::scoreMessage(mod().score1));
}
