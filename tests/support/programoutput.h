#pragma once
// Runs a program of the machine (pdftotext, pdfinfo, pdffonts) and returns what it printed.

#include <QString>
#include <QStringList>

namespace plbtest {

// The standard output of the program run with these arguments; empty when it cannot be
// started, runs longer than 30 s, or ends with an error.
QString programOutput(const QString& program, const QStringList& args);

} // namespace plbtest
