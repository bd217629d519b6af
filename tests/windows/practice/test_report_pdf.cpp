// A real printed report: a full session of 200 questions printed by the practice window's print
// button to a PDF file, read back as text with pdftotext (poppler-utils).

#include <QFontDatabase>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "core/module1.h"
#include "platform/window.h"
#include "programoutput.h"
#include "windows/practice/window1.h"
#include "testcontext.h"

namespace {

QString simplified(const QString& s)
{
    return s.simplified();
}

} // namespace

class ReportPdfTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void fullSessionPrintsEveryQuestion();

private:
    std::unique_ptr<plbtest::TestContext> t;
};

void ReportPdfTest::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: install poppler-utils (scripts/install-deps.sh)");
    t = std::make_unique<plbtest::TestContext>();
    t->reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void ReportPdfTest::cleanupTestCase()
{
    plb::WindowRegistry::destroyAll();
    t.reset();
}

void ReportPdfTest::fullSessionPrintsEveryQuestion()
{
    QTemporaryDir dir;
    auto pdf = std::make_unique<plbtest::PdfPrinting>();
    pdf->path = dir.filePath(QStringLiteral("report.pdf"));
    const QString path = pdf->path;
    std::unique_ptr<plb::Printing> fake = std::exchange(t->context->services.printing, std::move(pdf));

    // The marks' font as the practice window picks it from this machine's fonts.
    t->fonts->fonts = QFontDatabase::families();
    Window1& w = plb::instance<Window1>();
    w.NameField.setText(QStringLiteral("Zoë Kowalska"));
    w.ClassField.setText(QStringLiteral("8C"));

    Module1& m = t->m1();
    QCOMPARE(m.Tik, QStringLiteral("\u2713"));
    m.L = QStringLiteral("Challenging: All types");
    m.PageSetup = QStringLiteral("size=A4;orientation=landscape;margins=36,36,36,36");
    QStringList questions;
    for (int i = 1; i <= 200; ++i) {
        SumRecord& q = m.rec(i);
        q.QN = i;
        q.Eq = QStringLiteral("%1x \u2013 %2 = %3").arg(i % 9 + 2).arg(i).arg(3 * i + 1);
        if (i % 10 == 0) {
            // A stacked fraction before the question's text.
            q.Eq = QStringLiteral("  x + %1 = %2").arg(i).arg(i + 7);
            q.Af1 = QStringLiteral("3");
            q.Af2 = QStringLiteral("4");
        }
        q.Ans1 = i / 4.0;
        q.Y1a = i % 3 ? QString::number(i / 4.0) : QStringLiteral("7");
        q.r2 = i % 3 ? m.Tik : m.Cros;
        questions << q.Eq.trimmed();
    }
    m.N = 200;
    m.MaxNo = 200;
    m.Score = 134;
    m.score1 = 67;
    m.TotalSec = 4321;
    w.PrintButton.setVisible(true);

    w.PrintButton.press();
    t->context->services.printing = std::move(fake);
    if (qEnvironmentVariableIsSet("PLB_KEEP_PDF"))
        QFile::copy(path, qEnvironmentVariable("PLB_KEEP_PDF"));

    QCOMPARE(m.flag2, 1);
    const QString text = simplified(plbtest::programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")}));
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    QVERIFY(text.contains(QStringLiteral("Name: Zoë Kowalska")));
    QVERIFY(text.contains(QStringLiteral("Class: 8C")));
    QVERIFY(text.contains(QStringLiteral("Solve the equations.")));
    for (const QString& q : std::as_const(questions))
        QVERIFY2(text.contains(q), qPrintable(q));
    QVERIFY(text.contains(QStringLiteral("Your answer: x = 12.5")));
    QVERIFY(text.contains(QStringLiteral("RESULT: Sums done: 200; Sums correct: 134; Score: 67/100 Marks.")));
    QVERIFY(text.contains(QStringLiteral("Total time: 1:12:1. Average time per sum: 21.6 s.")));

    // The marks print in the Dingbats face, whose own character map reads its tick and cross
    // back as "3" and "7".
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Note: [\u27133] = correct; [\u27177] = wrong\\."))));
    const QString fonts = plbtest::programOutput(QStringLiteral("pdffonts"), {path});
    QVERIFY2(fonts.contains(QStringLiteral("D050000L")), qPrintable(fonts));

    // On the page of the stored setup: A4 landscape.
    const QString info = plbtest::programOutput(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts"))), qPrintable(info));
    // 523 points of printable height: 19 rows on page one, 20 on each further page.
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    QCOMPARE(pages, 11);
}

QTEST_MAIN(ReportPdfTest)
#include "test_report_pdf.moc"
