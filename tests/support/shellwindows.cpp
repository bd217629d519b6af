/*
 * Finds the program's windows by registry name through a static table of factories, each building
 * its window with plb::instance. It also reads the tutorial options from the practice window when
 * one exists.
 */
#include "shellwindows.h"

#include <functional>
#include <map>

#include "core/runcontext.h"
#include "windows/dialogs.h"
#include "windows/help/mainhelp.h"
#include "windows/practice/window1.h"
#include "windows/twoplayer/window2.h"

namespace plbtest {

plb::Window& shellWindow(const QString& name)
{
    // The table is built once, but its lambdas run on every call, so Window2 is shown again at
    // each lookup.
    static const std::map<QString, std::function<plb::Window&()>> windows = {
        {QStringLiteral("Window1"), [] () -> plb::Window& { return plb::instance<Window1>(); }},
        {QStringLiteral("Window2"), [] () -> plb::Window& {
             Window2& w = plb::instance<Window2>();
             w.show();
             return w;
         }},
        {QStringLiteral("MainHelp"), [] () -> plb::Window& { return plb::instance<MainHelp>(); }},
        {QStringLiteral("AboutBox"), [] () -> plb::Window& { return plb::instance<AboutBox>(); }},
        {QStringLiteral("InfoBox"), [] () -> plb::Window& { return plb::instance<InfoBox>(); }},
        {QStringLiteral("QuitDialogBox"), [] () -> plb::Window& { return plb::instance<QuitDialogBox>(); }},
        {QStringLiteral("QuitDialogBox2"), [] () -> plb::Window& { return plb::instance<QuitDialogBox2>(); }},
    };
    const auto found = windows.find(name);
    if (found == windows.end())
        qFatal("no window of the program is called %s", qPrintable(name));
    return found->second();
}

TutorialOptions tutorialOptionsNow()
{
    if (const Window1* w = plb::existing<Window1>())
        return w->tutorialOptions();
    // Without Window1, a default TutorialOptions is used with only N copied from the module.
    TutorialOptions o;
    o.N = mod().N;
    return o;
}

} // namespace plbtest
