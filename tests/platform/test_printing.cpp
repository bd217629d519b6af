// Printing through Qt: Qt's page-setup dialog, the page setup kept as text, and a real PDF drawn
// in points.

#include <QFile>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "platform/qtservices.h"
#include "programoutput.h"

// Each private slot is a test case that QTest runs in the order declared. A slot ending in _data
// supplies the rows for the slot of the same name without that suffix.
class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void pageSetupSurvivesAsText();
    void emptySetupKeepsThePrinterDefaults();
    void printsPagesInPoints();
    void printerOfTheProgramRunsInPoints();
    void jobThatCannotStartIsNoJob();
    void pageSetupIsQtsDialogAndItsChoiceReachesThePrintedPage();
    void windowDestroyedUnderADialogLeavesTheDialogWhole_data();
    void windowDestroyedUnderADialogLeavesTheDialogWhole();
};

void PrintingTest::pageSetupSurvivesAsText()
{
    // Letter, landscape and four unequal margins are used so that a side lost or swapped in the
    // text form would show up in the compares below.
    QPrinter chosen;
    chosen.setPageSize(QPageSize(QPageSize::Letter));
    chosen.setPageOrientation(QPageLayout::Landscape);
    chosen.setPageMargins(QMarginsF(20, 30, 40, 50), QPageLayout::Point);
    const QString text = plb::QtPrinting::pageSetupText(chosen.pageLayout());

    QPrinter restored;
    plb::QtPrinting::applyPageSetup(restored, text);
    QCOMPARE(restored.pageLayout().pageSize().id(), QPageSize::Letter);
    QCOMPARE(restored.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(restored.pageLayout().margins(QPageLayout::Point), QMarginsF(20, 30, 40, 50));
    // The restored layout must turn back into the very same text, so the text form holds steady
    // over a round trip and not only its parsed values.
    QCOMPARE(plb::QtPrinting::pageSetupText(restored.pageLayout()), text);
}

void PrintingTest::emptySetupKeepsThePrinterDefaults()
{
    // The printer's own default layout is the reference. An empty setup text has to leave it
    // exactly as it was, as seen through its text form.
    QPrinter printer;
    const QString before = plb::QtPrinting::pageSetupText(printer.pageLayout());
    plb::QtPrinting::applyPageSetup(printer, QString());
    QCOMPARE(plb::QtPrinting::pageSetupText(printer.pageLayout()), before);
}

void PrintingTest::printsPagesInPoints()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    // The printer runs at high resolution, yet the job below must still report page sizes and take
    // coordinates in points. The printer is handed over to startPrintJob, which takes ownership of
    // it.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);

    auto job = plb::startPrintJob(std::move(printer));
    // A4 is 595 by 842 points; half-inch margins leave 523 by 770.
    QCOMPARE(job->pageWidth(), 523);
    QCOMPARE(job->pageHeight(), 770);

    plb::Graphics& g = job->graphics();
    g.setTextFont(QStringLiteral("Helvetica"));
    g.setTextSize(12);
    const double width = g.stringWidth(QStringLiteral("Score: 87.5"));
    QVERIFY(width > 50 && width < 80);   // about 62 points at 12 points a line
    g.drawString(QStringLiteral("Page one"), 10, 20);
    // The same Graphics object keeps drawing after newPage, and its second string lands on the
    // second page.
    job->newPage();
    g.drawString(QStringLiteral("Page two"), 10, 20);
    job->finish();

    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // Each suffix (newline, carriage return or blank) matches a single page object but not a
    // "/Type /Pages" tree node, whose next character is 's'. A total of 2 means exactly the two
    // drawn pages were written.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
}

void PrintingTest::printerOfTheProgramRunsInPoints()
{
    const std::unique_ptr<QPrinter> printer =
        plb::QtPrinting::newPrinter(QStringLiteral("size=Letter;orientation=landscape;margins=36,36,36,36"));
    QCOMPARE(printer->resolution(), 72);
    QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::Letter);
    QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Landscape);
}

void PrintingTest::jobThatCannotStartIsNoJob()
{
    QTemporaryDir dir;
    auto printer = plb::QtPrinting::newPrinter(QString());
    printer->setOutputFormat(QPrinter::PdfFormat);
    // The file goes into a folder that does not exist, so QPainter::begin fails.
    printer->setOutputFileName(dir.filePath(QStringLiteral("no such folder/report.pdf")));
    // The expected Qt warning is announced first so that it does not count against the test. The
    // job that comes back must be empty.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!plb::startPrintJob(std::move(printer)));
}

namespace {

// Answers the page-setup dialog as soon as it is up: landscape and accepted, or cancelled.
void answerPageSetup(bool landscape, bool accept, bool& seen)
{
    // The zero timer fires once the event loop runs, which is inside the modal dialog's own loop,
    // so this must be called before the blocking dialog call. If QVERIFY fails, it returns only
    // from the lambda, but the failure is still recorded.
    QTimer::singleShot(0, [=, &seen] {
        auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        seen = dialog != nullptr;
        if (!dialog)
            return;
        if (landscape) {
            // The radio button is found by its object name inside Qt's dialog.
            auto* button = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"));
            QVERIFY(button);
            button->click();
        }
        accept ? dialog->accept() : dialog->reject();
    });
}

} // namespace

void PrintingTest::pageSetupIsQtsDialogAndItsChoiceReachesThePrintedPage()
{
    // A missing pdfinfo fails the test instead of skipping it, so the PDF check cannot pass
    // unseen.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QFAIL("pdfinfo is missing: install poppler-utils (scripts/install-deps.sh)");
    plb::QtPrinting printing;
    bool seen = false;
    // Qt's only complaint about the PDF printer of a machine without a printer is not shown.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("non-native")));

    answerPageSetup(true, true, seen);
    const QString setup = printing.pageSetupDialog(QString());
    QVERIFY(seen);
    QVERIFY2(setup.contains(QStringLiteral("orientation=landscape")), qPrintable(setup));

    // The next print lays out on that page: a PDF in landscape.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("landscape.pdf"));
    std::unique_ptr<QPrinter> printer = plb::QtPrinting::newPrinter(setup);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    // The paper size is read while the printer is still held here, because after the move below
    // this pointer is null.
    const QSizeF paper = printer->pageLayout().fullRectPoints().size();
    auto job = plb::startPrintJob(std::move(printer));
    QVERIFY(job);
    QVERIFY(job->pageWidth() > job->pageHeight());
    job->graphics().drawString(QStringLiteral("Landscape"), 10, 20);
    job->finish();
    // The job is destroyed after finish, so pdfinfo reads the file only once nothing of the job is
    // left.
    job.reset();
    const QString info = plbtest::programOutput(QStringLiteral("pdfinfo"), {path});
    QVERIFY(paper.width() > paper.height());
    // For example, Letter in landscape gives 792 x 612 pts. The \s+ in the pattern accepts
    // whatever spacing pdfinfo prints.
    const QString size = QStringLiteral("Page size:\\s+%1 x %2 pts").arg(qRound(paper.width())).arg(qRound(paper.height()));
    QVERIFY2(info.contains(QRegularExpression(size)), qPrintable(info));

    // Cancelled, it gives nothing to store.
    answerPageSetup(false, false, seen);
    // Cancelling returns an empty string even though the earlier setup was passed in, so the
    // caller has nothing new to store.
    QCOMPARE(printing.pageSetupDialog(setup), QString());
    QVERIFY(seen);
}

void PrintingTest::windowDestroyedUnderADialogLeavesTheDialogWhole_data()
{
    QTest::addColumn<bool>("pageSetup");
    // One row per dialog: page setup, then print.
    QTest::newRow("page setup") << true;
    QTest::newRow("print") << false;
}

void PrintingTest::windowDestroyedUnderADialogLeavesTheDialogWhole()
{
    QFETCH(bool, pageSetup);
    auto* window = new QWidget;
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    bool stillUp = false;
    // This runs inside the dialog's loop. The dialog is remembered, the window under it is
    // deleted, and stillUp records whether that same dialog is still the active modal widget.
    // Rejecting it afterwards lets the blocking call below return.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        delete window;
        stillUp = dialog && QApplication::activeModalWidget() == dialog;
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    plb::QtPrinting printing;
    // A cancelled page setup gives an empty string, and a cancelled print dialog gives false.
    if (pageSetup)
        QCOMPARE(printing.pageSetupDialog(QString()), QString());
    else
        QVERIFY(!printing.printDialog(QString()));
    QVERIFY(stillUp);
}

QTEST_MAIN(PrintingTest)
#include "test_printing.moc"
