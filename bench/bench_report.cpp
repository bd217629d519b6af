// A session report of 200 questions printed to a PDF file: the whole print run, from the first
// header to the finished file.

#include <benchmark/benchmark.h>

#include "benchapp.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include "core/module1.h"
#include "platform/qtservices.h"
#include "rules/practice/sessionreport.h"

namespace {

void ensureApplication()
{
    benchApp();
}

// Fills every record up to MaxQuestions with a varied session: record 4 reads "6x – 4 = 13", each
// fifth record is a fraction sum with its parts in Af1 to Bf2, each third is crossed and each
// seventh carries the H indicator.
void fillSession(Module1& m)
{
    m.Fon = QStringLiteral("D050000L [urw]");
    m.Tik = QStringLiteral("\u2713");
    m.Cros = QStringLiteral("\u2717");
    m.L = QStringLiteral("Challenging: All types");
    for (int i = 1; i <= Module1::MaxQuestions; ++i) {
        SumRecord& q = m.rec(i);
        q.QN = i;
        q.Eq = QStringLiteral("%1x \u2013 %2 = %3").arg(i % 9 + 2).arg(i).arg(3 * i + 1);
        if (i % 5 == 0) {
            q.Eq = QStringLiteral("  x +     = %1").arg(i);
            q.Af1 = QStringLiteral("3");
            q.Af2 = QStringLiteral("4");
            q.Bf1 = QStringLiteral("5");
            q.Bf2 = QStringLiteral("6");
            q.dp1str = QStringLiteral("  x + ");
        }
        // Answers step by quarters, so record 6 has Ans1 1.5 and Y1a "1.5".
        q.Ans1 = i / 4.0;
        q.Y1a = QString::number(i / 4.0);
        q.r2 = i % 3 ? m.Tik : m.Cros;
        q.Indicator = i % 7 ? QString() : QStringLiteral("H");
    }
    m.N = Module1::MaxQuestions;
    m.MaxNo = Module1::MaxQuestions;
    m.Score = 134;
    m.score1 = 67;
    m.Helpmarks = 28;
    m.TotalSec = 4321;
}

void printReportToPdf(benchmark::State& state)
{
    ensureApplication();
    Module1 m;
    fillSession(m);
    report::Heading heading;
    heading.name = QStringLiteral("Zoë Kowalska");
    heading.level = m.L;
    heading.date = QStringLiteral("09/03/2026");
    heading.className = QStringLiteral("8C");
    // Every iteration writes over the same file, in a folder that QTemporaryDir removes when the
    // benchmark returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));

    for (auto _ : state) {
        // A fresh printer each iteration, since startPrintJob takes it over by move.
        std::unique_ptr<QPrinter> printer = plb::QtPrinting::newPrinter(QStringLiteral("size=A4;orientation=portrait;margins=36,36,36,36"));
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        std::unique_ptr<plb::PrintJob> job = plb::startPrintJob(std::move(printer));
        // The average time is worked out inside the timed loop, as part of each print run.
        report::workOutAverageTime(m);
        report::printSessionReport(*job, m, heading);
        job->finish();
    }
    // One item per report row, so 10 iterations count as 2000 items.
    state.SetItemsProcessed(state.iterations() * Module1::MaxQuestions);
}

} // namespace

BENCHMARK(printReportToPdf)->Name("SessionReport200RowsToPdf")->Unit(benchmark::kMillisecond);
