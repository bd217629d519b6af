#pragma once
// Drops Qt's warnings of the given texts, exactly as Qt writes them, for as long as the filter
// lives; every other message passes on to the handler that was in place before. Filters made
// inside one another's lifetimes each drop their own texts, and end in the reverse order. The
// program drops a warning while a dialog is up; the benchmarks drop the offscreen platform's
// notices for the whole run.

#include <QStringList>
#include <QtGlobal>

namespace plb {

class WarningFilter {
public:
    explicit WarningFilter(QStringList dropped);
    ~WarningFilter();
    WarningFilter(const WarningFilter&) = delete;
    WarningFilter& operator=(const WarningFilter&) = delete;

private:
    static void filter(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList dropped_;
    const WarningFilter* outer_;   // the filter in force before this one, if any
    QtMessageHandler previous_;
};

} // namespace plb
