// The practice window's report: printing it, and the hover texts of its button.

#include "core/module1.h"
#include "core/runcontext.h"
#include "rules/practice/reportprinting.h"
#include "rules/practice/sessionreport.h"
#include "windows/practice/window1.h"

void Window1::PrintButton_Action()
{
    Module1& m = mod();
    // Worked out before the dialog, so also when the pupil then cancels.
    report::workOutAverageTime(m);

    report::printFromButton(ctx().printing(), m, {PrintButton, QuitButton, {ContinueButton}}, m.N == m.MaxNo,
                            [&](plb::PrintJob& job) {
                                report::Heading heading;
                                heading.name = NameField.text();
                                heading.level = m.L;
                                heading.date = DateField.text();
                                heading.className = ClassField.text();
                                heading.inequalities = PopupMenu2.listIndex() == 1;
                                report::printSessionReport(job, m, heading);
                            });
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
