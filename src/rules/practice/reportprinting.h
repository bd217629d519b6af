#pragma once
// Printing a report from a window's print button, the same in the practice and the two-player
// windows: the window's frame buttons while the print dialog is up, the report once the pupil
// confirms, and the buttons after the dialog.

#include <functional>
#include <vector>

#include "platform/controls.h"

class Module1;

namespace plb {
class PrintJob;
class Printing;
}

namespace report {

// The frame buttons of the window that prints.
struct PrintButtons {
    plb::PushButton print;
    plb::PushButton quit;
    std::vector<plb::PushButton> continues;   // one per player
};

// Hides Continue and Quit and disables Print, then opens the print dialog on Module1.PageSetup.
// Once the pupil confirms: draws the report with `draw`, ends the job and records that a report
// was printed (Module1.flag2); Print stays disabled and Continue hidden, Quit comes back. Once
// the pupil cancels: Print is enabled again, Quit comes back, and so does Continue unless
// `questionsOver` or a report was printed before.
void printFromButton(plb::Printing& printing, Module1& m, const PrintButtons& buttons,
                     bool questionsOver, const std::function<void(plb::PrintJob&)>& draw);

} // namespace report
