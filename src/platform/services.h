#pragma once
// The services the program asks of the machine. The run context gives the real ones to the
// program and test doubles to the tests.

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/designfont.h"
#include "platform/graphics.h"

namespace plb {

// Random draws. The program never seeds it.
class Random {
public:
    virtual ~Random() = default;
    virtual double uniform() = 0;              // in [0, 1)
    virtual int inRange(int low, int high) = 0; // a whole number, both bounds included
};

// The tick count in sixtieths of a second (never 0 while the program runs) and today's date.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 ticks() = 0;
    virtual QDate today() = 0;
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QString& url) = 0;
};

class FontList {
public:
    virtual ~FontList() = default;
    virtual QStringList installedFonts() = 0;
};

// Width of a text in a design font, as the practice window's canvas measures it.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual double textWidth(const QString& text, const FontStyle& style) = 0;
};

// The folder the pictures are read from.
class PictureFolder {
public:
    virtual ~PictureFolder() = default;
    virtual QString path() = 0;
};

// One print run: the graphics of the current page, and a new page on request.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual Graphics& graphics() = 0;
    virtual void newPage() = 0;
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    virtual void finish() = 0;
};

class Printing {
public:
    virtual ~Printing() = default;
    // The page-setup dialog, starting from a stored setup (may be empty); the chosen setup as a
    // storable text, or an empty text when cancelled.
    virtual QString pageSetupDialog(const QString& setup) = 0;
    // The print dialog; the pages to draw on, or nothing when the pupil cancels.
    virtual std::unique_ptr<PrintJob> printDialog(const QString& setup) = 0;
};

} // namespace plb
