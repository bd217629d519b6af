/*
 * Test doubles for the platform services. ScriptedRandom hands out queued draws and aborts the run
 * through qFatal when a queue runs dry or a draw falls outside the asked range. RecordingGraphics
 * keeps every drawing call as a DrawCall, with the style that was set at the time. FakePrinting's
 * print jobs draw into its own `pages` recorder, while PdfPrinting starts a real job that writes a
 * PDF file.
 */
#include "doubles.h"

#include "platform/qtservices.h"

#include <QPrinter>
#include <QtTest>
#include <algorithm>

namespace plbtest {

double ScriptedRandom::uniform()
{
    // Counts the call before the queue is checked, then takes the front value; an empty queue
    // aborts the run instead of returning a value.
    ++uniformCalls;
    if (uniforms.empty()) {
        qFatal("ScriptedRandom: no uniform draw left");
    }
    const double v = uniforms.front();
    uniforms.pop_front();
    return v;
}

int ScriptedRandom::inRange(int low, int high)
{
    ++wholeCalls;
    if (wholes.empty()) {
        qFatal("ScriptedRandom: no whole draw left (asked for %d to %d)", low, high);
    }
    const int v = wholes.front();
    wholes.pop_front();
    // The range is inclusive at both ends, as in SeededRandom: for inRange(1, 6) a scripted 6
    // passes and a 7 aborts.
    if (v < low || v > high)
        qFatal("ScriptedRandom: scripted %d lies outside %d to %d", v, low, high);
    return v;
}

void RecordingGraphics::drawString(const QString& text, int x, int y)
{
    DrawCall c = DrawCall::at(QStringLiteral("text"), x, y);
    c.text = text;
    // Copies the current style into the record, so later setter calls leave earlier calls
    // unchanged.
    c.font = font_; c.size = size_; c.bold = bold_; c.italic = italic_; c.underline = underline_;
    c.colour = colour_;
    calls.push_back(c);
}

void RecordingGraphics::drawStringWrapped(const QString& text, int x, int y, int wrapWidth)
{
    drawString(text, x, y);
    // Reuses drawString's record and adds the wrap width to it; a negative width is stored as 0,
    // the same as for an unwrapped drawString.
    calls.back().wrap = std::max(0, wrapWidth);
}

void RecordingGraphics::drawLine(int x1, int y1, int x2, int y2)
{
    calls.push_back(DrawCall::at(QStringLiteral("line"), x1, y1, x2, y2));
}

void RecordingGraphics::fillRect(int x, int y, int w, int h)
{
    // Boxes keep their corners, not their size: fillRect(10, 20, 30, 40) is recorded from (10, 20)
    // to (40, 60).
    calls.push_back(DrawCall::at(QStringLiteral("fill"), x, y, x + w, y + h));
}

void RecordingGraphics::drawRect(int x, int y, int w, int h)
{
    calls.push_back(DrawCall::at(QStringLiteral("rect"), x, y, x + w, y + h));
}

void RecordingGraphics::drawCautionIcon(int x, int y)
{
    calls.push_back(DrawCall::at(QStringLiteral("caution"), x, y));
}

QStringList RecordingGraphics::texts() const
{
    QStringList out;
    for (const DrawCall& c : calls)
        if (c.what == QLatin1String("text"))
            out << c.text;
    return out;
}

std::unique_ptr<plb::PrintJob> FakePrinting::printDialog(const QString& setup)
{
    ++printDialogs;
    setupsSeen << setup;
    // A refused dialog gives no job. A confirmed one draws into `pages` through a raw pointer, so
    // this object must outlive the job.
    if (!printConfirmed)
        return nullptr;
    return std::make_unique<RecordingPrintJob>(&pages);
}

std::unique_ptr<plb::PrintJob> PdfPrinting::printDialog(const QString& setup)
{
    ++printDialogs;
    // The program's own printer set-up is built from the setup text, and its output is then sent
    // to the PDF at `path` before the job starts.
    std::unique_ptr<QPrinter> printer = plb::QtPrinting::newPrinter(setup);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return plb::startPrintJob(std::move(printer));
}

} // namespace plbtest
