#include "platform/warningfilter.h"

namespace plb {

namespace {
const WarningFilter* innermost = nullptr;
}

WarningFilter::WarningFilter(QStringList dropped)
    : dropped_(std::move(dropped)), outer_(innermost), previous_(qInstallMessageHandler(&filter))
{
    innermost = this;
}

WarningFilter::~WarningFilter()
{
    qInstallMessageHandler(previous_);
    innermost = outer_;
}

void WarningFilter::filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // From the innermost filter out, to the first handler that is not a filter.
    for (const WarningFilter* f = innermost; f; f = f->outer_) {
        if (type == QtWarningMsg && f->dropped_.contains(message))
            return;
        if (f->previous_ != &filter) {
            if (f->previous_)
                f->previous_(type, context, message);
            return;
        }
    }
}

} // namespace plb
