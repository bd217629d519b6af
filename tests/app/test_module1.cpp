/*
 * Checks that Module1::reset empties both the count and the stored records, and that rec accepts
 * index 200 but throws std::out_of_range at 201.
 */
#include <QtTest>

#include "app/module1.h"

class Module1Test : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty();
    void refusesWritesPastTheStore();
};

void Module1Test::startsEmpty()
{
    Module1 m;
    m.N = 5;
    m.rec(3).Eq1 = QStringLiteral("x + 1 = 2");
    m.reset();
    QCOMPARE(m.N, 0);
    QVERIFY(m.rec(3).Eq1.isEmpty());
}

void Module1Test::refusesWritesPastTheStore()
{
    Module1 m;
    m.rec(200).Eq1 = QStringLiteral("last");
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, m.rec(201).Eq1 = QStringLiteral("beyond"));
}

QTEST_APPLESS_MAIN(Module1Test)
#include "test_module1.moc"
