#pragma once
// The services of the run context as this machine provides them.

#include <QElapsedTimer>
#include <QHash>
#include <QPageLayout>
#include <QString>

#include "platform/services.h"

class QPrinter;

namespace plb {

class QtRandom : public Random {
public:
    double uniform() override;
    int inRange(int low, int high) override;
};

class QtClock : public Clock {
public:
    QtClock();
    qint64 ticks() override;
    QDate today() override;

private:
    QElapsedTimer started_;
};

class QtBeeper : public Beeper {
public:
    void beep() override;
};

class QtUrlOpener : public UrlOpener {
public:
    void open(const QString& url) override;
};

class QtFontList : public FontList {
public:
    QStringList installedFonts() override;
};

class QtTextMeasurer : public TextMeasurer {
public:
    double textWidth(const QString& text, const FontStyle& style) override;

private:
    // Widths already measured, by font and text: the same texts come back again and again (the
    // question makers measure the prefixes of their lines), and shaping a text is slow.
    QHash<QString, double> widths_;
};

// The "resources" folder beside the executable.
class ResourceFolder : public PictureFolder {
public:
    QString path() override;
};

class QtPrinting : public Printing {
public:
    QString pageSetupDialog(const QString& setup) override;
    std::unique_ptr<PrintJob> printDialog(const QString& setup) override;

    // A printer at 72 dots an inch, so that its units are points, with the stored page setup
    // (none when empty).
    static std::unique_ptr<QPrinter> newPrinter(const QString& setup);

    // The page setup as a storable text, and back.
    static QString pageSetupText(const QPageLayout& layout);
    static void applyPageSetup(QPrinter& printer, const QString& setup);
};

// A print job on a QPrinter, drawn at 72 units an inch so that design units are points; nothing
// when the printer cannot start (its output file cannot be written, for instance).
std::unique_ptr<PrintJob> startPrintJob(std::unique_ptr<QPrinter> printer);

} // namespace plb
