#include <QApplication>

#include "app/app.h"
#include "core/runcontext.h"
#include "platform/window.h"
#include "windows/practice/window1.h"

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    int status = 0;
    {
        RunContext context(Services::live());
        App app;
        // The practice window opens first, and is the only window built at start-up.
        plb::instance<Window1>();
        status = qtApp.exec();
        // Windows closed while quitting are deleted before the session state goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plb::WindowRegistry::destroyAll();
    }
    return status;
}
