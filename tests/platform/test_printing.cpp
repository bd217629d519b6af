// Printing through Qt: the page setup kept as text, and a real PDF drawn in points.

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "platform/pagesetupform.h"
#include "platform/qtservices.h"

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void pageSetupSurvivesAsText();
    void emptySetupKeepsThePrinterDefaults();
    void printsPagesInPoints();
    void printerOfTheProgramRunsInPoints();
    void jobThatCannotStartIsNoJob();
    void pageSetupFormShowsAndGivesThePage();
    void pageSetupWithoutAPrinterOpensTheForm();
};

void PrintingTest::pageSetupSurvivesAsText()
{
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
    QCOMPARE(plb::QtPrinting::pageSetupText(restored.pageLayout()), text);
}

void PrintingTest::emptySetupKeepsThePrinterDefaults()
{
    QPrinter printer;
    const QString before = plb::QtPrinting::pageSetupText(printer.pageLayout());
    plb::QtPrinting::applyPageSetup(printer, QString());
    QCOMPARE(plb::QtPrinting::pageSetupText(printer.pageLayout()), before);
}

void PrintingTest::printsPagesInPoints()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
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
    job->newPage();
    g.drawString(QStringLiteral("Page two"), 10, 20);
    job->finish();

    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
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
    printer->setOutputFileName(dir.filePath(QStringLiteral("no such folder/report.pdf")));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!plb::startPrintJob(std::move(printer)));
}

void PrintingTest::pageSetupFormShowsAndGivesThePage()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QPageLayout start(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                            QMarginsF(36, 36, 36, 72), QPageLayout::Point);
    plb::PageSetupForm form(start);
    QCOMPARE(form.paper()->currentText(), QPageSize::name(QPageSize::Letter));
    QVERIFY(form.landscape()->isChecked());
    QCOMPARE(form.margin(0)->value(), 12.7);   // half an inch, in millimetres
    QCOMPARE(form.margin(3)->value(), 25.4);
    QVERIFY(QPageLayout(form.layout()).isEquivalentTo(start));

    form.paper()->setCurrentIndex(form.paper()->findText(QPageSize::name(QPageSize::A5)));
    form.findChild<QRadioButton*>()->setChecked(true);   // portrait
    form.margin(1)->setValue(20);
    const QPageLayout chosen = form.layout();
    QCOMPARE(chosen.pageSize().id(), QPageSize::A5);
    QCOMPARE(chosen.orientation(), QPageLayout::Portrait);
    QCOMPARE(chosen.margins(QPageLayout::Millimeter).top(), 20.0);

    // Margins wider than the paper shrink to leave a quarter of it printable.
    for (int side = 0; side < 4; ++side)
        form.margin(side)->setValue(100);
    const QRectF printable = form.layout().paintRect(QPageLayout::Millimeter);
    QCOMPARE(qRound(printable.width()), 37);    // A5 is 148 by 210 mm
    QCOMPARE(qRound(printable.height()), 53);
}

void PrintingTest::pageSetupWithoutAPrinterOpensTheForm()
{
    if (QPrinter().outputFormat() == QPrinter::NativeFormat)
        QSKIP("a printer is installed: Qt's own page-setup dialog serves");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    plb::QtPrinting printing;
    bool formSeen = false;
    auto answer = [&](bool accept) {
        QTimer::singleShot(0, [&, accept] {
            auto* form = qobject_cast<plb::PageSetupForm*>(QApplication::activeModalWidget());
            formSeen = form != nullptr;
            if (!form)
                return;
            form->paper()->setCurrentIndex(form->paper()->findText(QPageSize::name(QPageSize::A5)));
            accept ? form->accept() : form->reject();
        });
    };
    answer(true);
    const QString text = printing.pageSetupDialog(QString());
    QVERIFY(formSeen);
    QVERIFY2(text.startsWith(QStringLiteral("size=A5;")), qPrintable(text));
    answer(false);
    QCOMPARE(printing.pageSetupDialog(text), QString());
    QVERIFY(formSeen);
}

QTEST_MAIN(PrintingTest)
#include "test_printing.moc"
