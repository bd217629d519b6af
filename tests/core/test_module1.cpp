/*
 * Sets every field of a Module1 and some records, calls reset(), then checks that everything reads
 * zero or empty while the options pointer survives; a second test checks that rec() accepts index
 * 200 but throws std::out_of_range at 201.
 */
#include <QtTest>

#include "core/module1.h"

class Module1Test : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty();
    void refusesWritesPastTheStore();
};

void Module1Test::startsEmpty()
{
    Module1 m;
    PlainPracticeOptions options;
    m.options = &options;
    // Every field starts nonzero, so each zero checked after reset() shows the reset cleared it.
    m.N = 5; m.MaxNo = 200; m.Level = 3; m.Que = 2; m.flag2 = 1; m.switch_ = 1; m.w = 45;
    m.Score = 4; m.TotalSec = 12.5; m.L = QStringLiteral("Easy (No Fractions)");
    for (int i = 1; i <= 5; ++i) {
        m.rec(i).QN = i;
        m.rec(i).Eq1 = QStringLiteral("x + 1 = 2");
        m.rec(i).Ans1 = 1;
        m.rec(i).Af1 = QStringLiteral("3");
        m.rec(i).r2 = QStringLiteral("X");
    }
    m.reset();

    for (int v : {m.N, m.MaxNo, m.Level, m.Que, m.flag2, m.switch_, m.w, m.Score})
        QCOMPARE(v, 0);
    QCOMPARE(m.TotalSec, 0.0);
    QVERIFY(m.L.isEmpty());
    // This also checks index 0 and the records the loop above never wrote.
    for (int i = 0; i < Module1::StoreSize; ++i) {
        const SumRecord& r = m.rec(i);
        QVERIFY(r.QN == 0 && r.Eq1.isEmpty() && r.Ans1 == 0 && r.Af1.isEmpty() && r.r2.isEmpty());
    }
    // The services stay attached.
    QCOMPARE(m.options, &options);
}

void Module1Test::refusesWritesPastTheStore()
{
    Module1 m;
    // Index 200 is the last one rec() accepts.
    m.rec(200).Eq1 = QStringLiteral("last");
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, m.rec(201).Eq1 = QStringLiteral("beyond"));
}

QTEST_APPLESS_MAIN(Module1Test)
#include "test_module1.moc"
