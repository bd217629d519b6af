#pragma once
// Without a display the benchmarks run on Qt's offscreen platform, which warns each time a window
// is raised or its size hints change that it cannot do so ("This plugin does not support
// raise()"): hundreds of lines between the figures. dropPlatformNotices() drops those two
// warnings of this process and passes every other message on as before.

#include <QString>
#include <QtGlobal>

namespace platformnotices {

inline QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && (message == QLatin1String("This plugin does not support raise()")
            || message == QLatin1String("This plugin does not support propagateSizeHints()")))
        return;
    previousHandler()(type, context, message);
}

} // namespace platformnotices

inline void dropPlatformNotices()
{
    if (!platformnotices::previousHandler())
        platformnotices::previousHandler() = qInstallMessageHandler(platformnotices::handle);
}
