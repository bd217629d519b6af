#include "benchapp.h"

#include <QApplication>

#include "core/runcontext.h"
#include "platformnotices.h"
#include "windows/pagelist.h"

QApplication& benchApp()
{
    static char name[] = "benchmarks";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    dropPlatformNotices();
    // Both live until the process ends: a Qt application torn down among the other statics at
    // exit takes Qt's own statics down in the wrong order.
    static QApplication* app = new QApplication(argc, argv);
    static RunContext* context = new RunContext(Services::live());
    Q_UNUSED(context);
    registerPageGroups();
    return *app;
}
