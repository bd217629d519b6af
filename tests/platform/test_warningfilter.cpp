#include <QtTest>

#include "platform/warningfilter.h"

using plb::WarningFilter;

namespace {

QStringList received;

void record(QtMsgType, const QMessageLogContext&, const QString& message) { received << message; }

} // namespace

class WarningFilterTest : public QObject {
    Q_OBJECT
private slots:
    void dropsOnlyItsOwnWarningsWhileItLives();
};

// Filters inside one another's lifetimes each drop their own texts, pass every other message to
// the handler before them, and hand the messages back to it as they end.
void WarningFilterTest::dropsOnlyItsOwnWarningsWhileItLives()
{
    const QtMessageHandler before = qInstallMessageHandler(&record);
    {
        const WarningFilter outer({QStringLiteral("outer")});
        qWarning("outer");
        qWarning("inner");
        {
            const WarningFilter inner({QStringLiteral("inner")});
            qWarning("outer");
            qWarning("inner");
            qWarning("other");
            qDebug("inner");   // only warnings are dropped
        }
        qWarning("inner");
    }
    qWarning("outer");
    qInstallMessageHandler(before);
    QCOMPARE(received, (QStringList{"inner", "other", "inner", "inner", "outer"}));
}

QTEST_GUILESS_MAIN(WarningFilterTest)
#include "test_warningfilter.moc"
