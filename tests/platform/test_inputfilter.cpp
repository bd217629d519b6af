// The input gate of text fields: every way text arrives passes the field's key rule.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include "platform/inputfilter.h"

using plb::InputFilter;

namespace {

// A field of at most 8 characters whose rule takes digits, "-", "≤", "≥" and the editing keys.
struct Field {
    QWidget top;
    QLineEdit* edit;
    QStringList offered;   // what the rule was asked, in order
    // The rule reads this at every call, so a test may set it after construction to make ≤ and ≥
    // refused.
    bool signs = true;

    Field()
    {
        // top is the parent of edit, so edit is deleted together with the Field.
        edit = new QLineEdit(&top);
        edit->setMaxLength(8);
        // The rule returns true to refuse a key and false to let it through, as the expected texts
        // show, and it logs each text it is asked about into offered.
        InputFilter::install(edit, [this](const QString& k) {
            offered << k;
            const QChar c = k.at(0);
            // Single digits, "-" and the control codes of the editing keys pass; 8 is what
            // Backspace sends, as typedKeyAskedOnce checks.
            if (k.size() == 1 && (c.isDigit() || c == QLatin1Char('-') || c.unicode() == 8
                                  || c.unicode() == 9 || c.unicode() == 13 || c.unicode() == 127))
                return false;
            if (k == QStringLiteral("\u2264") || k == QStringLiteral("\u2265"))
                return !signs;
            return true;
        });
        top.show();
        edit->setFocus();
    }
};

// A key as the keyboard sends it, with its text.
void press(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    // Unlike QTest::keyClick, this sends the exact text with the modifiers, so the filter sees "<"
    // arriving together with Alt.
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
}

QMenu* openMenu()
{
    // Finds the visible menu among the top-level widgets, which is where the field's context menu
    // ends up; returns null when none is open.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
            return m;
    return nullptr;
}

} // namespace

class TestInputFilter : public QObject {
    Q_OBJECT
private slots:
    void typedKeys_data();
    void typedKeys();
    void typedKeyAskedOnce();
    void pastedTextIsFiltered_data();
    void pastedTextIsFiltered();
    void contextMenuPasteIsFiltered();
    void dropIsFilteredAndLandsWhereDropped();
    void inputMethodCommitIsFiltered();
    void middleClickPasteIsFiltered();
    void readOnlyFieldTakesNoPaste();
};

void TestInputFilter::typedKeys_data()
{
    QTest::addColumn<QString>("keys");   // a|b: "<" with Alt, ">" with Alt; S: Alt+Shift+","
    QTest::addColumn<bool>("signs");
    QTest::addColumn<QString>("text");

    QTest::newRow("digits and minus") << "-12" << true << "-12";
    QTest::newRow("letters, space and plus refused") << "1q x+2" << true << "12";
    QTest::newRow("Alt+< and Alt+>") << "a1b2" << true << QStringLiteral("\u22641\u22652");
    QTest::newRow("Alt with Shift for <") << "S3" << true << QStringLiteral("\u22643");
    QTest::newRow("signs refused by the rule") << "a1b2" << false << "12";
    // ≤ takes one of the 8 places and 1234567 the other seven, so the 8 and 9 are cut off.
    QTest::newRow("limit of 8, a sign counting one") << "a123456789" << true << QStringLiteral("\u22641234567");
}

void TestInputFilter::typedKeys()
{
    QFETCH(QString, keys);
    QFETCH(bool, signs);
    QFETCH(QString, text);
    Field f;
    f.signs = signs;
    for (QChar c : keys) {
        // Keys a, b and S go through press because each needs Alt, and the rule is expected to
        // turn Alt with "<" or ">" into ≤ or ≥.
        if (c == QLatin1Char('a'))
            press(f.edit, Qt::Key_Less, Qt::AltModifier, QStringLiteral("<"));
        else if (c == QLatin1Char('b'))
            press(f.edit, Qt::Key_Greater, Qt::AltModifier, QStringLiteral(">"));
        else if (c == QLatin1Char('S'))
            press(f.edit, Qt::Key_Less, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("<"));
        else
            QTest::keyClicks(f.edit, QString(c));
    }
    QCOMPARE(f.edit->text(), text);
}

void TestInputFilter::typedKeyAskedOnce()
{
    Field f;
    QTest::keyClicks(f.edit, QStringLiteral("7"));
    QTest::keyClick(f.edit, Qt::Key_Backspace);
    // The rule is asked once for each key, not again for its release; Backspace passes and deletes
    // the 7.
    QCOMPARE(f.offered, QStringList({QStringLiteral("7"), QString(QChar(8))}));
    QCOMPARE(f.edit->text(), QString());
}

void TestInputFilter::pastedTextIsFiltered_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("text");

    // The modifiers are kept as int to fit the column type and are turned back into flags in
    // pastedTextIsFiltered.
    const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    QTest::newRow("Ctrl+V of 12abc") << "" << "12abc" << int(Qt::Key_V) << ctrl << "12";
    QTest::newRow("Shift+Insert") << "" << "x=4" << int(Qt::Key_Insert) << shift << "4";
    QTest::newRow("at the caret") << "15" << "-3" << int(Qt::Key_V) << ctrl << "15-3";
    // Tab and carriage return are dropped from pasted text even though the rule lets codes 9 and
    // 13 through as keys.
    QTest::newRow("line breaks and tabs left out") << "" << "1\n2\t3\r" << int(Qt::Key_V) << ctrl << "123";
    QTest::newRow("up to the limit") << "99" << "1234567890" << int(Qt::Key_V) << ctrl << "99123456";
    // Filtering comes before the length limit: the nine digits are cut to 8, whereas cutting the
    // raw text to "a1b2c3d4" first would leave only 1234.
    QTest::newRow("refused characters take no room") << "" << "a1b2c3d4e5f6g7h8i9" << int(Qt::Key_V) << ctrl << "12345678";
}

void TestInputFilter::pastedTextIsFiltered()
{
    QFETCH(QString, before);
    QFETCH(QString, clip);
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(QString, text);
    Field f;
    f.edit->setText(before);
    // setText leaves the caret at the end, so in the "at the caret" row the paste lands after 15.
    QGuiApplication::clipboard()->setText(clip);
    QTest::keyClick(f.edit, Qt::Key(key), Qt::KeyboardModifiers(mods));
    QCOMPARE(f.edit->text(), text);
}

void TestInputFilter::contextMenuPasteIsFiltered()
{
    Field f;
    QGuiApplication::clipboard()->setText(QStringLiteral("7 apples, 3 pears"));
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), f.edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f.edit, &e);
    QMenu* menu = openMenu();
    QVERIFY(menu);
    QAction* paste = nullptr;
    // Matching "&Paste" depends on Qt's untranslated menu texts, so no translator may be
    // installed.
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QLatin1String("&Paste")))
            paste = a;
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    // Of "7 apples, 3 pears" only the digits pass.
    QCOMPARE(f.edit->text(), QStringLiteral("73"));
}

void TestInputFilter::dropIsFilteredAndLandsWhereDropped()
{
    Field f;
    f.edit->setText(QStringLiteral("11"));
    QMimeData data;
    data.setText(QStringLiteral("x = -5"));
    // A drag comes in and is let go at a point of the field.
    auto dropAt = [&](QPoint p) {
        QDragEnterEvent enter(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.edit, &enter);
        QDropEvent drop(QPointF(p), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.edit, &drop);
        return drop.isAccepted();
    };
    // Near the right edge the text goes after "11"; of "x = -5" only "-5" passes.
    QVERIFY(dropAt(QPoint(f.edit->width() - 4, f.edit->height() / 2)));
    QCOMPARE(f.edit->text(), QStringLiteral("11-5"));
    // At the left edge the same "-5" goes before everything.
    dropAt(QPoint(1, f.edit->height() / 2));
    QCOMPARE(f.edit->text(), QStringLiteral("-511-5"));
}

void TestInputFilter::inputMethodCommitIsFiltered()
{
    Field f;
    QInputMethodEvent e;
    // A committed string is filtered per character: x is refused and ≤ passes while signs is true.
    e.setCommitString(QStringLiteral("9x\u2264"));
    QApplication::sendEvent(f.edit, &e);
    QCOMPARE(f.edit->text(), QStringLiteral("9\u2264"));
}

void TestInputFilter::middleClickPasteIsFiltered()
{
    // Only platforms with a selection clipboard paste on a middle click.
    if (!QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no X selection");
    Field f;
    QGuiApplication::clipboard()->setText(QStringLiteral("q4w2"), QClipboard::Selection);
    QTest::mouseClick(f.edit, Qt::MiddleButton);
    QCOMPARE(f.edit->text(), QStringLiteral("42"));
}

void TestInputFilter::readOnlyFieldTakesNoPaste()
{
    Field f;
    f.edit->setReadOnly(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
    // Neither a paste nor Alt+< may put text into a read-only field.
    press(f.edit, Qt::Key_Less, Qt::AltModifier, QStringLiteral("<"));
    QCOMPARE(f.edit->text(), QString());
}

QTEST_MAIN(TestInputFilter)
#include "test_inputfilter.moc"
