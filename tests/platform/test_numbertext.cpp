/*
 * Checks plb::numberText, plb::formatNumber and plb::roundHalfAway against expected texts, each
 * row setting the default QLocale first so the decimal separator comes from it. No QApplication is
 * created, as none of these calls needs one.
 */
#include <QLocale>
#include <QtTest>

#include "platform/numbertext.h"

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    // Resets the default locale so a de_DE or fr_FR row cannot carry over into the next test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void shortestDecimal_data();
    void shortestDecimal();
    void patterns_data();
    void patterns();
    void roundsHalvesAwayFromZero();
};

void NumberTextTest::shortestDecimal_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("half") << "C" << 0.5 << "0.5";
    QTest::newRow("negative half-step") << "C" << -2.5 << "-2.5";
    QTest::newRow("whole") << "C" << 7.0 << "7";
    QTest::newRow("no grouping") << "C" << 1234.5 << "1234.5";
    // 60.3 has no exact binary form; the shortest text that reads back as the same double is
    // expected.
    QTest::newRow("shortest, not binary noise") << "C" << 60.3 << "60.3";
    QTest::newRow("two decimals") << "C" << 0.25 << "0.25";
    QTest::newRow("negative zero") << "C" << -0.0 << "0";
    // Large and small values are written out in full, never with an exponent.
    QTest::newRow("large, no exponent") << "C" << 1e21 << "1000000000000000000000";
    QTest::newRow("small, no exponent") << "C" << 0.0001 << "0.0001";
    // Locales change the separator but add no digit grouping.
    QTest::newRow("comma separator") << "de_DE" << 1234.5 << "1234,5";
    QTest::newRow("comma, negative") << "fr_FR" << -0.75 << "-0,75";
}

void NumberTextTest::shortestDecimal()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(plb::numberText(value), text);
}

void NumberTextTest::patterns_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("two digits") << "C" << "00" << 5.0 << "05";
    QTest::newRow("two digits, wide") << "C" << "00" << 59.0 << "59";
    QTest::newRow("two digits, zero") << "C" << "00" << 0.0 << "00";
    QTest::newRow("two digits, hundreds") << "C" << "00" << 125.0 << "125";
    // A whole value keeps the separator of "-#.#" but no digit after it.
    QTest::newRow("whole: trailing separator") << "C" << "-#.#" << 8.0 << "8.";
    QTest::newRow("whole: separator of the system") << "de_DE" << "-#.#" << 8.0 << "8,";
    QTest::newRow("one decimal") << "C" << "-#.#" << 87.5 << "87.5";
    // 2.25 is exact in binary, so rounding half away from zero gives 2.3 where rounding half to
    // even would give 2.2.
    QTest::newRow("rounded to one decimal") << "C" << "-#.#" << 2.25 << "2.3";
    QTest::newRow("negative") << "C" << "-#.#" << -3.5 << "-3.5";
    QTest::newRow("below one: no leading digit") << "C" << "-#.#" << 0.5 << ".5";
}

void NumberTextTest::patterns()
{
    QFETCH(QString, locale);
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(plb::formatNumber(value, pattern), text);
}

void NumberTextTest::roundsHalvesAwayFromZero()
{
    QCOMPARE(plb::roundHalfAway(2.5), 3.0);
    QCOMPARE(plb::roundHalfAway(-2.5), -3.0);
    QCOMPARE(plb::roundHalfAway(874.5), 875.0);
    // Only an exact half rounds away; 0.49 goes down to 0.
    QCOMPARE(plb::roundHalfAway(0.49), 0.0);
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "test_numbertext.moc"
