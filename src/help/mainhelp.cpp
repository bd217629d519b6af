#include "help/mainhelp.h"

using namespace plb;

WindowDesign MainHelp::design() const
{
    WindowDesign d;
    d.title = QStringLiteral("Pellumbrastine Help");
    d.size = QSize(600, 450);
    d.closeBox = true;
    d.visible = true;
    return d;
}

std::vector<ControlSpec> MainHelp::controlTable() const
{
    return {};
}
