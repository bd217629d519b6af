#include "help/mainhelp.h"

using namespace plb;

WindowDesign MainHelp::design() const
{
    return WindowDesign(QStringLiteral("Pellumbrastine Help"), 600, 450);
}

std::vector<ControlSpec> MainHelp::controlTable() const
{
    return {};
}
