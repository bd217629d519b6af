/*
 * Hides a window's frame buttons while the print dialog is up, runs the caller's drawing only when
 * the dialog returns a job, and then sets the buttons again according to how the dialog ended.
 */
#include "rules/practice/reportprinting.h"

#include <memory>

#include "core/module1.h"
#include "platform/services.h"

namespace report {

namespace {

void showContinue(const PrintButtons& buttons, bool on)
{
    for (plb::PushButton b : buttons.continues)
        b.setVisible(on);
}

} // namespace

void printFromButton(plb::Printing& printing, Module1& m, const PrintButtons& buttons,
                     bool questionsOver, const std::function<void(plb::PrintJob&)>& draw)
{
    plb::PushButton print = buttons.print;
    plb::PushButton quit = buttons.quit;
    showContinue(buttons, false);
    quit.setVisible(false);
    print.setEnabled(false);

    // The report is laid out on the page chosen in the print dialog.
    std::unique_ptr<plb::PrintJob> job = printing.printDialog(m.PageSetup);
    if (job) {
        draw(*job);
        job->finish();
        m.flag2 = 1;
    } else {
        print.setEnabled(true);
        // Continue returns only when questions remain and no report has been printed yet. If flag2
        // is already 1 from an earlier print, a later cancel leaves Continue hidden.
        showContinue(buttons, !(questionsOver || m.flag2 == 1));
    }
    quit.setVisible(true);
}

} // namespace report
