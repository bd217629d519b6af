// Answering in the practice window, through the real window: the answer field's key rule.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

#include "practice/window1.h"
#include "testcontext.h"

namespace {

// A key as the keyboard sends it, with its text.
void press(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    // The events carry the sign as their text together with the modifiers, so the field's key rule
    // sees both the key and what it would type.
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
}

// Steps: "type X" types X key by key, "alt<" and "alt>" press Alt with the sign, "backspace",
// "paste X" puts X on the clipboard and presses Ctrl+V, "drop X" drops X onto the field.
void runSteps(QLineEdit* field, const QStringList& steps)
{
    for (const QString& step : steps) {
        // Section 1 with no end runs to the last section, so the argument keeps its inner blanks,
        // as in "type x = 3+1/2".
        const QString arg = step.section(QLatin1Char(' '), 1);
        if (step.startsWith(QLatin1String("type ")))
            QTest::keyClicks(field, arg);
        else if (step == QLatin1String("alt<"))
            press(field, Qt::Key_Less, Qt::AltModifier, QStringLiteral("<"));
        else if (step == QLatin1String("alt>"))
            press(field, Qt::Key_Greater, Qt::AltModifier, QStringLiteral(">"));
        else if (step == QLatin1String("backspace"))
            QTest::keyClick(field, Qt::Key_Backspace);
        else if (step.startsWith(QLatin1String("paste "))) {
            // The clipboard is set first, and then Ctrl+V pastes it into the field.
            QGuiApplication::clipboard()->setText(arg);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (step.startsWith(QLatin1String("drop "))) {
            QMimeData data;
            data.setText(arg);
            // The drop point is near the field's right end and halfway down. The "drop" row
            // expects "7-0.25", with the dropped text after the typed 7.
            const QPoint end(field->width() - 3, field->height() / 2);
            // The drag-enter event is sent before the drop, in the order a real drag delivers
            // them.
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &enter);
            QDropEvent drop(QPointF(end), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &drop);
        }
    }
}

} // namespace

class Window1AnsweringTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void answerFieldKeys_data();
    void answerFieldKeys();

private:
    plbtest::TestContext t;
};

void Window1AnsweringTest::init()
{
    // This runs before every row: the test context is reset and the default locale goes back to
    // the United Kingdom. The row's own locale is set later in the test itself.
    t.reset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void Window1AnsweringTest::answerFieldKeys_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("inequalities");
    // The steps are run in order by runSteps. The text column is what the field must hold
    // afterwards, once its key rule has refused characters.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");

    const QString uk = QStringLiteral("en_GB"), de = QStringLiteral("de_DE");
    const QString le = QStringLiteral("\u2264"), ge = QStringLiteral("\u2265");
    QTest::newRow("digits, separator, minus") << uk << false << QStringList{"type -12.5"} << "-12.5";
    QTest::newRow("letters, blank, plus, equals, slash refused")
        << uk << false << QStringList{"type x = 3+1/2"} << "312";
    QTest::newRow("comma refused where the separator is a full stop")
        << uk << false << QStringList{"type 1,5"} << "15";
    QTest::newRow("full stop refused where it is a comma")
        << de << false << QStringList{"type 1.5", "type ,2"} << "15,2";
    QTest::newRow("backspace edits") << uk << false << QStringList{"type 123", "backspace"} << "12";
    QTest::newRow("signs refused for equations")
        << uk << false << QStringList{"type <>3", "alt<", "alt>"} << "3";
    QTest::newRow("signs for inequalities") << uk << true << QStringList{"type <-2", "type >"} << "<-2>";
    QTest::newRow("Alt+< and Alt+> for inequalities")
        << uk << true << QStringList{"alt<", "type 4", "alt>"} << le + "4" + ge;
    QTest::newRow("no ninth character, a sign counting one")
        << uk << true << QStringList{"alt<", "type -1234567890"} << le + "-123456";
    QTest::newRow("paste of 12abc") << uk << false << QStringList{"paste 12abc"} << "12";
    // The pasted text is filtered like typing: "x", the blanks and the leading zero's absence
    // leave "≥-.5".
    QTest::newRow("paste of an inequality") << uk << true << QStringList{"paste x " + ge + " -.5"} << ge + "-.5";
    QTest::newRow("drop") << uk << false << QStringList{"type 7", "drop x = -0.25"} << "7-0.25";
}

void Window1AnsweringTest::answerFieldKeys()
{
    QFETCH(QString, locale);
    QFETCH(bool, inequalities);
    QFETCH(QStringList, steps);
    // The row's locale is set here, after init has reset it. It decides which decimal separator
    // the field accepts.
    QLocale::setDefault(QLocale(locale));
    Window1& w = plb::instance<Window1>();
    w.show();
    // List index 1 selects inequalities, which allows the relation signs; 0 refuses them.
    w.PopupMenu2.setListIndex(inequalities ? 1 : 0);
    // The field is enabled and given focus before any key is sent, so that the key events reach
    // its editor.
    w.Answer1.setEnabled(true);
    w.Answer1.setFocus();
    runSteps(w.Answer1.edit(), steps);
    // QTEST compares against the row's "text" column.
    QTEST(w.Answer1.text(), "text");
}

QTEST_MAIN(Window1AnsweringTest)
#include "test_window1_answering.moc"
