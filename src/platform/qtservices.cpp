#include "platform/qtservices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPainter>
#include <QWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QUrl>
#include <cmath>

#include "platform/graphics.h"
#include "platform/warningfilter.h"

namespace plb {

double QtRandom::uniform()
{
    return QRandomGenerator::global()->generateDouble();
}

int QtRandom::inRange(int low, int high)
{
    return static_cast<int>(QRandomGenerator::global()->bounded(static_cast<qint64>(low), static_cast<qint64>(high) + 1));
}

QtClock::QtClock() { started_.start(); }

qint64 QtClock::ticks()
{
    // Sixtieths of a second since the program started; one second ahead so it is never 0.
    return 60 + started_.elapsed() * 60 / 1000;
}

QDate QtClock::today() { return QDate::currentDate(); }

void QtBeeper::beep() { QApplication::beep(); }

void QtUrlOpener::open(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

QStringList QtFontList::installedFonts() { return QFontDatabase::families(); }

double QtTextMeasurer::textWidth(const QString& text, const FontStyle& style)
{
    const QString key = style.family + QLatin1Char('|') + QString::number(style.size)
                        + QLatin1Char(style.bold ? 'b' : '-') + QLatin1Char(style.italic ? 'i' : '-')
                        + QLatin1Char(style.underline ? 'u' : '-') + QLatin1Char('|') + text;
    const auto known = widths_.constFind(key);
    if (known != widths_.constEnd())
        return *known;
    const double width = QFontMetricsF(designFont(style)).horizontalAdvance(displayText(text));
    if (widths_.size() >= 20000)
        widths_.clear();
    widths_.insert(key, width);
    return width;
}

QString ResourceFolder::path()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
}

// ---- Printing --------------------------------------------------------------------------------

QString QtPrinting::pageSetupText(const QPageLayout& layout)
{
    const QMarginsF m = layout.margins(QPageLayout::Point);
    return QStringLiteral("size=%1;orientation=%2;margins=%3,%4,%5,%6")
        .arg(layout.pageSize().key())
        .arg(layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))
        .arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

void QtPrinting::applyPageSetup(QPrinter& printer, const QString& setup)
{
    if (setup.isEmpty())
        return;
    for (const QString& part : setup.split(QLatin1Char(';'))) {
        const QString key = part.section(QLatin1Char('='), 0, 0);
        const QString value = part.section(QLatin1Char('='), 1);
        if (key == QLatin1String("size")) {
            for (int id = 0; id < QPageSize::LastPageSize; ++id) {
                const QPageSize size(static_cast<QPageSize::PageSizeId>(id));
                if (size.key() == value) {
                    printer.setPageSize(size);
                    break;
                }
            }
        } else if (key == QLatin1String("orientation")) {
            printer.setPageOrientation(value == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait);
        } else if (key == QLatin1String("margins")) {
            const QStringList m = value.split(QLatin1Char(','));
            if (m.size() == 4)
                printer.setPageMargins(QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble()), QPageLayout::Point);
        }
    }
}

namespace {

// Runs a dialog of the platform over the active window and tells whether it was accepted. The
// dialog belongs to its caller, not to the window it stands over, so that a window destroyed
// while the dialog's loop runs never takes the dialog with it.
bool accepted(QDialog& dialog)
{
    if (QWidget* over = QApplication::activeWindow()) {
        dialog.winId();
        dialog.windowHandle()->setTransientParent(over->windowHandle());
    }
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

QString QtPrinting::pageSetupDialog(const QString& setup)
{
    QPrinter printer;
    applyPageSetup(printer, setup);
    // Qt's page-setup dialog works on the PDF printer of a machine without a printer, but warns
    // each time it is made there that the printer is not native: that warning is dropped while
    // the dialog is up.
    const WarningFilter quiet({QStringLiteral("QPageSetupDialog: Cannot be used on non-native printers")});
    QPageSetupDialog dialog(&printer);
    if (!accepted(dialog))
        return QString();
    return pageSetupText(printer.pageLayout());
}

namespace {

class QtPrintJob : public PrintJob {
public:
    explicit QtPrintJob(std::unique_ptr<QPrinter> printer)
        : printer_(std::move(printer)), painter_(printer_.get())
    {
        if (!painter_.isActive())
            return;
        const double scale = printer_->resolution() / 72.0;
        painter_.scale(scale, scale);
        const QRectF page = printer_->pageLayout().paintRectPoints();
        width_ = static_cast<int>(std::floor(page.width()));
        height_ = static_cast<int>(std::floor(page.height()));
        graphics_ = std::make_unique<PainterGraphics>(painter_, width_, height_);
    }
    ~QtPrintJob() override { finish(); }

    bool started() const { return painter_.isActive(); }

    Graphics& graphics() override { return *graphics_; }
    void newPage() override { printer_->newPage(); }
    int pageWidth() const override { return width_; }
    int pageHeight() const override { return height_; }
    void finish() override { if (painter_.isActive()) painter_.end(); }

private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    std::unique_ptr<PainterGraphics> graphics_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace

std::unique_ptr<PrintJob> startPrintJob(std::unique_ptr<QPrinter> printer)
{
    auto job = std::make_unique<QtPrintJob>(std::move(printer));
    if (!job->started())
        return nullptr;
    return job;
}

std::unique_ptr<QPrinter> QtPrinting::newPrinter(const QString& setup)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // 72 dots an inch: the printer's units are points, the units of every report.
    printer->setResolution(72);
    printer->setDocName(QStringLiteral("Pellumbrastine report"));
    applyPageSetup(*printer, setup);
    return printer;
}

std::unique_ptr<PrintJob> QtPrinting::printDialog(const QString& setup)
{
    std::unique_ptr<QPrinter> printer = newPrinter(setup);
    QPrintDialog dialog(printer.get());
    if (!accepted(dialog))
        return nullptr;
    // A job that cannot start (a file that cannot be written, a printer gone) prints nothing:
    // the report then goes on as after a cancelled dialog, never as if it had been printed.
    return startPrintJob(std::move(printer));
}

} // namespace plb
