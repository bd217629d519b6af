/*
 * Runs a program, waiting up to 30 s, and returns its standard output only after a normal,
 * zero-code exit.
 */
#include "programoutput.h"

#include <QProcess>

namespace plbtest {

QString programOutput(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace plbtest
