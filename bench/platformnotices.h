#pragma once
// Without a display the benchmarks run on Qt's offscreen platform, which warns each time a window
// is raised or its size hints change that it cannot do so ("This plugin does not support
// raise()"): hundreds of lines between the figures. dropPlatformNotices() drops those two
// warnings of this process until it ends and passes every other message on as before.

#include "platform/warningfilter.h"

inline void dropPlatformNotices()
{
    static const plb::WarningFilter notices({QStringLiteral("This plugin does not support raise()"),
                                             QStringLiteral("This plugin does not support propagateSizeHints()")});
}
