// Answering in the practice window, through the real window: the answer field's key rule,
// marking, the clock, drawing the question, and moving on.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

#include "core/pictures.h"
#include "platform/numbertext.h"
#include "windows/practice/window1.h"
#include "testcontext.h"

namespace {

// A key as the keyboard sends it, with its text.
void press(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    // The press and its release go straight to the widget through sendEvent, so the field's own
    // key handling runs at once. Each event carries the text a keyboard would pair with the key,
    // which lets Alt+< reach the field as "<" with the Alt modifier set.
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
}

// Steps: "type X" types X key by key, "alt<" and "alt>" press Alt with the sign, "backspace",
// "paste X" puts X on the clipboard and presses Ctrl+V, "drop X" drops X onto the field.
void runSteps(QLineEdit* field, const QStringList& steps)
{
    // section(' ', 1) keeps everything after the first blank, further blanks included. "type x =
    // 3+1/2" gives the argument "x = 3+1/2", while "alt<" and "backspace" have no blank and give
    // an empty argument that they never read.
    for (const QString& step : steps) {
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
            // The text goes onto the system clipboard and Ctrl+V pastes it, so the field's paste
            // path filters it. "paste 12abc" leaves only "12".
            QGuiApplication::clipboard()->setText(arg);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (step.startsWith(QLatin1String("drop "))) {
            // The mime data lives on this stack frame for both events. The drag enter goes first,
            // as a real drag delivers it, and then the drop follows at the same point.
            QMimeData data;
            data.setText(arg);
            // The point sits three pixels from the right edge at mid height, so the drop lands
            // after any text already there. In the "drop" row, "7" followed by a drop of "x =
            // -0.25" gives "7-0.25".
            const QPoint end(field->width() - 3, field->height() / 2);
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &enter);
            QDropEvent drop(QPointF(end), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &drop);
        }
    }
}

// The greater-or-equal sign, used as the stored sign (sd2) of the inequality rows in pressingOK.
const QString Ge = QStringLiteral("\u2265");

// Types an answer as a pupil on this keyboard does: "≤" and "≥" with Alt.
void typeAnswer(QLineEdit* field, const QString& text)
{
    // The less-or-equal and greater-or-equal signs go in as Alt with "<" or ">", and every other
    // character is typed plainly. wholeSession types each answer with its stored sign this way.
    for (QChar c : text) {
        if (c == QChar(0x2264))
            press(field, Qt::Key_Less, Qt::AltModifier, QStringLiteral("<"));
        else if (c == QChar(0x2265))
            press(field, Qt::Key_Greater, Qt::AltModifier, QStringLiteral(">"));
        else
            QTest::keyClicks(field, QString(c));
    }
}

// Question n on screen as the question flow leaves it: the answer field enabled and focused, OK
// shown, the clock started.
void showQuestion(Window1& w, int n, double answer, const QString& sd2 = QString())
{
    // The question's record gets only its number, its answer and its sign, and N points at it. The
    // other fields keep whatever reset or an earlier step left there.
    Module1& m = mod();
    m.MaxNo = 200;
    m.N = n;
    m.NQ = 10;
    m.rec(n).QN = n;
    m.rec(n).Ans1 = answer;
    m.rec(n).sd2 = sd2;
    // List index 1 is the inequality setting, as answerFieldKeys uses it. A question whose answer
    // has a sign therefore also puts the field into the mode that accepts signs.
    w.PopupMenu2.setListIndex(sd2.isEmpty() ? 0 : 1);
    w.Answer1.setText(QString());
    w.Answer1.setEnabled(true);
    w.OKButton.setVisible(true);
    w.Answer1.setFocus();
    // The clock counts 60 ticks a second, so s is the question's start in whole seconds. With
    // tickCount at 60000, s becomes 1000.
    m.s = int(ctx().clock().ticks() / 60);
}

// Replaces the random draws for the life of the object with scripted ones.
struct ScriptedDraws {
    // The scripted source is made with new and handed to services.random, which owns it from then
    // on. The module keeps only a raw pointer to the same object.
    plbtest::ScriptedRandom* random = new plbtest::ScriptedRandom;
    std::unique_ptr<plb::Random> saved;
    explicit ScriptedDraws(std::initializer_list<double> uniforms)
    {
        // The draws are returned in the order given. In pressingOK the one value of the draw
        // column picks which message text shows, as its rows pair each draw with a text.
        random->uniforms.assign(uniforms);
        saved = std::move(ctx().services.random);
        ctx().services.random.reset(random);
        mod().random = random;
    }
    // Assigning the saved source back destroys the scripted one, because the owning pointer lets
    // it go. The module's raw pointer must then be pointed at the restored source, or it would
    // refer to a deleted object.
    ~ScriptedDraws()
    {
        ctx().services.random = std::move(saved);
        mod().random = ctx().services.random.get();
    }
};

// What the question box draws, one text a line: "text@x,y size b u".
QStringList drawn(Window1& w)
{
    // The question box paints into a recording surface instead of the screen. Each call becomes
    // one line: "1@0,13 12 b u" is the text "1" at x 0, y 13, size 12, bold and underlined.
    plbtest::RecordingGraphics g;
    w.Canvas1_Paint(g);
    QStringList out;
    for (const auto& c : g.calls)
        out << QStringLiteral("%1@%2,%3 %4%5%6").arg(c.text).arg(c.x).arg(c.y).arg(c.size)
                   .arg(c.bold ? " b" : "").arg(c.underline ? " u" : "");
    return out;
}

} // namespace

// Each test drives the one practice window through its fields, buttons and paint handlers, then
// checks the module's state and what the window shows.
class Window1AnsweringTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void answerFieldKeys_data();
    void answerFieldKeys();
    void pressingOK_data();
    void pressingOK();
    void returnMarksAsOKDoes();
    void pointerOverOKFocusesTheAnswer();
    void printedReportKeepsContinueHidden();
    void awardsShowInTheWells();
    void clockReadings_data();
    void clockReadings();
    void clockIdleAndTotals();
    void questionBox_data();
    void questionBox();
    void repaintRequestRepaintsOnce();
    void signHintForTheFirstThreeQuestions();
    void continueClearsForTheNextQuestion();
    void continueRefusesAtTheLimit_data();
    void continueRefusesAtTheLimit();
    void wholeSession_data();
    void wholeSession();

private:
    // init() calls reset() on this context before every test function and every data row. Each
    // case therefore starts from the state reset() sets up rather than from the previous case.
    plbtest::TestContext t;
};

// The loader is set once for all tests, so the image wells get real pictures whose cache keys can
// be compared.
void Window1AnsweringTest::initTestCase()
{
    // The wells start with their pictures, as in the program.
    plb::Window::pictureLoader() = [](const QString& name) { return Pictures::byName(name); };
}

void Window1AnsweringTest::init()
{
    t.reset();
    // answerFieldKeys changes the default locale row by row, so each case first goes back to the
    // UK locale with its full-stop decimal separator.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void Window1AnsweringTest::answerFieldKeys_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("inequalities");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");

    const QString uk = QStringLiteral("en_GB"), de = QStringLiteral("de_DE");
    const QString le = QStringLiteral("\u2264"), ge = QStringLiteral("\u2265");
    QTest::newRow("digits, separator, minus") << uk << false << QStringList{"type -12.5"} << "-12.5";
    // The letter, the blanks, the equals sign, the plus and the slash are dropped, and only the
    // digits of "x = 3+1/2" stay: "312".
    QTest::newRow("letters, blank, plus, equals, slash refused")
        << uk << false << QStringList{"type x = 3+1/2"} << "312";
    QTest::newRow("comma refused where the separator is a full stop")
        << uk << false << QStringList{"type 1,5"} << "15";
    // Under the German locale the full stop of "1.5" is dropped and the comma of ",2" kept, giving
    // "15,2".
    QTest::newRow("full stop refused where it is a comma")
        << de << false << QStringList{"type 1.5", "type ,2"} << "15,2";
    QTest::newRow("backspace edits") << uk << false << QStringList{"type 123", "backspace"} << "12";
    // With the equation setting every sign is refused, whether typed plainly or with Alt, and only
    // the "3" stays.
    QTest::newRow("signs refused for equations")
        << uk << false << QStringList{"type <>3", "alt<", "alt>"} << "3";
    // With the inequality setting, plain "<" and ">" are kept wherever they come, even one at each
    // end of "<-2>".
    QTest::newRow("signs for inequalities") << uk << true << QStringList{"type <-2", "type >"} << "<-2>";
    QTest::newRow("Alt+< and Alt+> for inequalities")
        << uk << true << QStringList{"alt<", "type 4", "alt>"} << le + "4" + ge;
    // The field holds eight characters, and the sign counts as one of them. Less-or-equal, then
    // the minus, then six digits fill it: "≤-123456".
    QTest::newRow("no ninth character, a sign counting one")
        << uk << true << QStringList{"alt<", "type -1234567890"} << le + "-123456";
    QTest::newRow("paste of 12abc") << uk << false << QStringList{"paste 12abc"} << "12";
    // A pasted inequality loses its letter and blanks but keeps the sign, the minus and the
    // leading full stop.
    QTest::newRow("paste of an inequality") << uk << true << QStringList{"paste x " + ge + " -.5"} << ge + "-.5";
    QTest::newRow("drop") << uk << false << QStringList{"type 7", "drop x = -0.25"} << "7-0.25";
}

void Window1AnsweringTest::answerFieldKeys()
{
    QFETCH(QString, locale);
    QFETCH(bool, inequalities);
    QFETCH(QStringList, steps);
    // The default locale is set before the window is fetched and stays in force until the next
    // init().
    QLocale::setDefault(QLocale(locale));
    Window1& w = plb::instance<Window1>();
    w.show();
    w.PopupMenu2.setListIndex(inequalities ? 1 : 0);
    w.Answer1.setEnabled(true);
    w.Answer1.setFocus();
    runSteps(w.Answer1.edit(), steps);
    QTEST(w.Answer1.text(), "text");
}

// A press of OK with the typed text, and what the pupil sees after it.
void Window1AnsweringTest::pressingOK_data()
{
    QTest::addColumn<double>("answer");
    QTest::addColumn<QString>("sd2");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("draw");        // the message draw
    QTest::addColumn<QString>("message");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("mark");      // r2: T tick, X cross, empty

    // Red is used in these rows only for presses that leave the answer unmarked, and blue for
    // every marked one.
    const QColor red(205, 50, 50), blue(0, 30, 241);
    // ".5" is marked right against 0.5, so the typed text is compared as a number and not as the
    // text "0.5".
    QTest::newRow("right, .5 for 0.5") << 0.5 << "" << ".5" << 0.0 << "Congratulations! That's it!" << blue << true << 0 << "T";
    QTest::newRow("wrong equation, message 3") << 7.0 << "" << "-7" << 0.34 << "Wrong. The correct answer is: 7." << blue << true << 0 << "X";
    // The less-or-equal sign typed for an answer stored with greater-or-equal is marked wrong. The
    // message then gives the stored sign and number.
    QTest::newRow("wrong inequality, message 1") << -0.25 << Ge << QStringLiteral("\u2264-0.25") << 0.0
        << QStringLiteral("Uh-oh. That's wrong. Answer: x \u2265 -0.25") << blue << true << 0 << "X";
    QTest::newRow("right inequality") << -0.25 << Ge << Ge + "-.25" << 0.99 << "Your answer is correct!" << blue << true << 0 << "T";
    // An empty field is neither marked nor beeped at, and its message shows in red.
    QTest::newRow("empty") << 3.0 << "" << "" << 0.0 << "No answer? Please key in your answer." << red << false << 0 << "";
    // A number without a sign, when the question wants one, is refused with one beep and no mark.
    QTest::newRow("no sign") << -0.25 << Ge << "-0.25" << 0.0
        << "Error in answer. Please enter an inequality sign before the number." << red << false << 1 << "";
}

void Window1AnsweringTest::pressingOK()
{
    QFETCH(double, answer);
    QFETCH(QString, sd2);
    QFETCH(QString, typed);
    QFETCH(double, draw);
    QFETCH(bool, marked);
    QFETCH(QString, mark);
    Window1& w = plb::instance<Window1>();
    w.show();
    QApplication::setActiveWindow(&w);
    // The scripted draws are declared before the question and the press, and they last to the end
    // of the function. The press therefore draws its message from them.
    ScriptedDraws draws{draw};
    showQuestion(w, 1, answer, sd2);
    // The whole answer goes in with one insert rather than key by key.
    w.Answer1.edit()->insert(typed);
    w.OKButton.press();

    Module1& m = mod();
    QTEST(w.RorWStaticText.text(), "message");
    QTEST(w.RorWStaticText.textColour(), "colour");
    QTEST(t.beeper->count, "beeps");
    QCOMPARE(m.rec(1).Y1a, typed);
    // A tick or a cross is stored in r2 only for a marked answer, and r2 stays empty for a refused
    // press.
    QCOMPARE(m.rec(1).r2, mark == "T" ? m.Tik : mark == "X" ? m.Cros : QString());
    QCOMPARE(w.OKButton.visible(), !marked);
    QCOMPARE(w.Answer1.enabled(), !marked);
    QCOMPARE(w.Answer1.text(), typed);
    QCOMPARE(w.PrintButton.visible(), marked);
    QCOMPARE(w.QuitButton.visible(), marked);
    QCOMPARE(w.ContinueButton.visible(), marked);
    // RFresh is 1 after every press in these rows, whether the answer was marked or refused.
    QCOMPARE(m.RFresh, 1);
    if (marked) {
        // After a single question the score text is 10 for a right answer and 0 for a wrong one.
        // It is blue when right and red when wrong.
        QCOMPARE(w.ScoreText.text(), mark == "T" ? QStringLiteral("10") : QStringLiteral("0"));
        QCOMPARE(w.ScoreText.textColour(), mark == "T" ? QColor(0, 0, 255) : QColor(255, 0, 0));
        QCOMPARE(m.DateS, w.DateField.text());
    } else {
        // A refused press gives the focus back to the field and puts the selection start at 0.
        QVERIFY(w.Answer1.hasFocus());
        QCOMPARE(w.Answer1.selStart(), 0);
        QCOMPARE(w.ScoreText.text(), QString());
    }
}

void Window1AnsweringTest::returnMarksAsOKDoes()
{
    Window1& w = plb::instance<Window1>();
    w.show();
    QApplication::setActiveWindow(&w);
    showQuestion(w, 1, 12);
    QTest::keyClicks(w.Answer1.edit(), QStringLiteral("12"));
    QTest::keyClick(w.Answer1.edit(), Qt::Key_Return);
    // Return in the field marks the answer just as OK does, so one right answer gives a Score of
    // 1.
    QCOMPARE(mod().rec(1).r2, mod().Tik);
    QVERIFY(!w.OKButton.visible());
    QCOMPARE(mod().Score, 1);
}

void Window1AnsweringTest::pointerOverOKFocusesTheAnswer()
{
    Window1& w = plb::instance<Window1>();
    w.show();
    QApplication::setActiveWindow(&w);
    showQuestion(w, 1, 12);
    w.NameField.setFocus();
    QVERIFY(!w.Answer1.hasFocus());
    // The button's widget gets both a QTest move and a MouseMove event sent directly. The check
    // needs only that hovering takes the focus away from NameField.
    QTest::mouseMove(w.OKButton.widget(), QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.OKButton.widget(), &move);
    QVERIFY(w.Answer1.hasFocus());
}

void Window1AnsweringTest::printedReportKeepsContinueHidden()
{
    Window1& w = plb::instance<Window1>();
    w.show();
    // With flag2 at 1, which the PDF report test checks after printing, a marked answer shows
    // Print and Quit but not Continue.
    mod().flag2 = 1;
    showQuestion(w, 1, 4);
    w.Answer1.edit()->insert(QStringLiteral("4"));
    w.OKButton.press();
    QVERIFY(!w.ContinueButton.visible());
    QVERIFY(w.PrintButton.visible());
    QVERIFY(w.QuitButton.visible());
}

// Ten right answers at Challenging give a star in well 1; ten wrong ones then put a bomb there.
void Window1AnsweringTest::awardsShowInTheWells()
{
    Window1& w = plb::instance<Window1>();
    w.show();
    // Questions 1 to 10 are answered right with "5" and questions 11 to 20 wrong with "6". At the
    // ninth answer well 1 still shows its colour. At the tenth it shows the star, and well 2 takes
    // its colour.
    for (int n = 1; n <= 20; ++n) {
        showQuestion(w, n, 5);
        w.Answer1.edit()->insert(n <= 10 ? QStringLiteral("5") : QStringLiteral("6"));
        w.OKButton.press();
        if (n == 9)
            QCOMPARE(w.ImageWell1[1].picture().cacheKey(), Pictures::colour1().cacheKey());
        if (n == 10) {
            QCOMPARE(w.ImageWell1[1].picture().cacheKey(), Pictures::star().cacheKey());
            QCOMPARE(w.ImageWell1[2].picture().cacheKey(), Pictures::colour2().cacheKey());
        }
    }
    QCOMPARE(w.ImageWell1[1].picture().cacheKey(), Pictures::bomb().cacheKey());
    // The score text is ten times the count of right answers: 10 right give "100". score1 is the
    // percentage right, 10 of 20 giving 50.
    QCOMPARE(w.ScoreText.text(), QStringLiteral("100"));
    QCOMPARE(w.ScoreText.textColour(), QColor(0, 0, 255));   // 50.0 is blue
    QCOMPARE(mod().score1, 50.0);
}

void Window1AnsweringTest::clockReadings_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // Minutes are not padded and seconds always show two digits, so 605 seconds read "10 : 05".
    QTest::newRow("7") << 7 << "0 : 07";
    QTest::newRow("59") << 59 << "0 : 59";
    QTest::newRow("60") << 60 << "1 : 00";
    QTest::newRow("75") << 75 << "1 : 15";
    QTest::newRow("605") << 605 << "10 : 05";
    QTest::newRow("720") << 720 << "12 : 00";
}

void Window1AnsweringTest::clockReadings()
{
    QFETCH(int, seconds);
    Window1& w = plb::instance<Window1>();
    // The clock starts at second 1000. For 75 seconds, 60×75+59 ticks are added, making 64559
    // ticks; that gives second 1075 in whole seconds, and 1075 minus 1000 reads "1 : 15".
    t.clock->tickCount = 60 * 1000;
    showQuestion(w, 1, 3);
    t.clock->tickCount += 60 * seconds + 59;   // part of a second more never counts
    w.Timer1_Action();
    QTEST(w.TimerText.text(), "text");
    QCOMPARE(mod().s1, seconds);
}

void Window1AnsweringTest::clockIdleAndTotals()
{
    Window1& w = plb::instance<Window1>();
    Module1& m = mod();
    // Before any question the clock does nothing, even with OK shown.
    w.OKButton.setVisible(true);
    // After reset no question has been set up, and Timer1_Action then leaves the reading empty
    // even though OK shows.
    t.clock->advanceSeconds(30);
    w.Timer1_Action();
    QCOMPARE(w.TimerText.text(), QString());

    // A refused press leaves the clock running; the marked answer adds its time and stops it.
    showQuestion(w, 1, 3);
    // The empty press at second 20 is refused, so the clock runs on to 25. The marked press then
    // adds those 25 seconds to TotalSec and stops the reading there, even 40 seconds later.
    t.clock->advanceSeconds(20);
    w.Timer1_Action();
    w.OKButton.press();
    t.clock->advanceSeconds(5);
    w.Timer1_Action();
    QCOMPARE(w.TimerText.text(), QStringLiteral("0 : 25"));
    w.Answer1.edit()->insert(QStringLiteral("3"));
    w.OKButton.press();
    QCOMPARE(m.TotalSec, 25.0);
    t.clock->advanceSeconds(40);
    w.Timer1_Action();
    QCOMPARE(w.TimerText.text(), QStringLiteral("0 : 25"));
    QCOMPARE(m.s1, 25);

    // The timer itself runs every second from the start.
    QCOMPARE(w.Timer1.period(), 1000);
    QVERIFY(w.Timer1.running());
}

void Window1AnsweringTest::questionBox_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("eq");
    // The fraction fields map to x positions: the A pair at 0, the B pair at Dist1 (40) and the C
    // pair at Dist2 (90). Each numerator is drawn at y 13 underlined and each denominator at y 25.
    QTest::addColumn<QStringList>("fields");   // Af1, Af2, Bf1, Bf2, Cf1, Cf2
    QTest::addColumn<QStringList>("calls");

    const QString line = QStringLiteral("  x + 3 = 5");
    const QStringList three{"1", "2", " 3 ", "10", "7", "9"};
    const QStringList lineOnly{line + "@0,20 16 b"};
    const QStringList all{line + "@0,20 16 b", "1@0,13 12 b u", "2@0,25 12 b", " 3 @40,13 12 b u",
                          "10@40,25 12 b", "7@90,13 12 b u", "9@90,25 12 b"};
    // With level 0 no record is set up, and only an empty line is drawn at the line position.
    QTest::newRow("no question yet") << 0 << 0.0 << "" << QStringList(6) << QStringList{"@0,20 16 b"};
    QTest::newRow("easy without fractions") << 1 << 0.0 << line << three << lineOnly;
    // At level 1 fractions are drawn from b 0.6 on: 0.5999 still draws only the line.
    QTest::newRow("easy, b just below 0.6") << 1 << 0.5999 << line << three << lineOnly;
    QTest::newRow("easy, b 0.6") << 1 << 0.6 << line << three << all;
    QTest::newRow("average, b 0.7") << 2 << 0.7 << line << three << all;
    QTest::newRow("average, b 0.8") << 2 << 0.8 << line << three << all;
    // At level 3 fractions are drawn from b 70 on: 69 draws only the line, and 70 draws every
    // fraction.
    QTest::newRow("challenging, b 69") << 3 << 69.0 << line << three << lineOnly;
    QTest::newRow("challenging, b 70") << 3 << 70.0 << line << three << all;
    // Empty fields draw nothing, so the B pair is skipped. The question text "=" is drawn at x 40
    // between the two fractions rather than at 0.
    QTest::newRow("a fraction equal to a fraction") << 3 << 80.0 << "=" << QStringList{"x", "4", "", "", "3", "5"}
        << QStringList{"=@40,20 16 b", "x@0,13 12 b u", "4@0,25 12 b", "3@90,13 12 b u", "5@90,25 12 b"};
    QTest::newRow("only the second fraction") << 3 << 75.0 << line << QStringList{"", "", "2", "3", "", ""}
        << QStringList{line + "@0,20 16 b", "2@40,13 12 b u", "3@40,25 12 b"};
}

void Window1AnsweringTest::questionBox()
{
    QFETCH(int, level);
    QFETCH(double, b);
    QFETCH(QString, eq);
    QFETCH(QStringList, fields);
    Window1& w = plb::instance<Window1>();
    Module1& m = mod();
    m.Level = level;
    m.b = b;
    // For level 0 the record and N are left as reset made them.
    if (level) {
        m.N = 1;
        SumRecord& q = m.rec(1);
        q.Eq = eq;
        q.Af1 = fields[0]; q.Af2 = fields[1];
        q.Bf1 = fields[2]; q.Bf2 = fields[3];
        q.Cf1 = fields[4]; q.Cf2 = fields[5];
        q.Dist1 = 40;
        q.Dist2 = 90;
    }
    QTEST(drawn(w), "calls");
}

void Window1AnsweringTest::repaintRequestRepaintsOnce()
{
    Window1& w = plb::instance<Window1>();
    w.show();
    // The window must be on screen before paints are counted. Processing pending events first
    // keeps the paints of showing the window out of the count.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();

    struct PaintCounter : QObject {
        int paints = 0;
        // The filter returns false so every paint still reaches the canvas; it only counts them.
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    w.Canvas1.widget()->installEventFilter(&counter);

    // With RFresh at 0, one refresh gives exactly one paint. The 50 ms wait after QTRY checks that
    // no second paint follows.
    mod().RFresh = 0;
    w.Canvas1.refresh();
    QTRY_COMPARE(counter.paints, 1);
    QTest::qWait(50);
    QCOMPARE(counter.paints, 1);

    counter.paints = 0;
    // With RFresh at 1, one refresh gives two paints, and RFresh is back at 0 afterwards.
    mod().RFresh = 1;
    w.Canvas1.refresh();
    QTRY_COMPARE(counter.paints, 2);
    QTest::qWait(50);
    QCOMPARE(counter.paints, 2);
    QCOMPARE(mod().RFresh, 0);
}

void Window1AnsweringTest::signHintForTheFirstThreeQuestions()
{
    Window1& w = plb::instance<Window1>();
    // N 1, 3 and 4 test both sides of the boundary. Questions before the fourth get the two grey,
    // non-bold hint lines, and the fourth gets nothing drawn.
    for (int n : {1, 3, 4}) {
        mod().N = n;
        plbtest::RecordingGraphics g;
        w.Canvas2_Paint(g);
        if (n < 4) {
            QCOMPARE(g.texts(), QStringList({QStringLiteral("Press Alt + < for \u2264"),
                                             QStringLiteral("and Alt + > for \u2265")}));
            QCOMPARE(g.calls[1].x, 10);
            QCOMPARE(g.calls[1].y, 26);
            QCOMPARE(g.calls[0].colour, QColor(158, 158, 158));
            QVERIFY(!g.calls[0].bold);
        } else {
            QVERIFY(g.calls.empty());
        }
    }
}

void Window1AnsweringTest::continueClearsForTheNextQuestion()
{
    Window1& w = plb::instance<Window1>();
    w.show();
    showQuestion(w, 5, 2);
    w.Answer1.edit()->insert(QStringLiteral("2"));
    w.OKButton.press();
    // HelpUse and RFresh are set to the opposite of what Continue leaves, so that Continue
    // resetting them shows in the checks.
    mod().HelpUse = 1;
    mod().RFresh = 0;
    w.ContinueButton.press();
    QVERIFY(!w.PrintButton.visible());
    QVERIFY(!w.QuitButton.visible());
    QVERIFY(!w.ContinueButton.visible());
    QVERIFY(w.OKButton.visible());
    QCOMPARE(w.Answer1.text(), QString());
    QVERIFY(!w.Answer1.readOnly());
    QCOMPARE(mod().HelpUse, 0);
    QCOMPARE(mod().RFresh, 1);
    QCOMPARE(t.beeper->count, 0);
}

void Window1AnsweringTest::continueRefusesAtTheLimit_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("at 200") << 200;
    // N is pushed past 200 after the marking, so the refusal is tested for a count above the limit
    // too.
    QTest::newRow("past 200") << 201;   // never made, but never let through either
}

void Window1AnsweringTest::continueRefusesAtTheLimit()
{
    QFETCH(int, n);
    Window1& w = plb::instance<Window1>();
    w.show();
    showQuestion(w, 200, 2);
    w.Answer1.edit()->insert(QStringLiteral("2"));
    w.OKButton.press();
    mod().N = n;
    // The colour is set to green before the press. Afterwards the message text changes while the
    // colour stays green, so Continue sets only the text here.
    w.RorWStaticText.setTextColour(Qt::green);
    w.ContinueButton.press();
    QCOMPARE(t.beeper->count, 1);
    QCOMPARE(w.RorWStaticText.text(), QStringLiteral("Maximum number of sums reached. Please print report."));
    QCOMPARE(w.RorWStaticText.textColour(), QColor(Qt::green));
    QVERIFY(!w.ContinueButton.visible());
    QVERIFY(w.PrintButton.visible());
    QVERIFY(w.QuitButton.visible());
    QVERIFY(!w.OKButton.visible());
    // A refused Continue beeps once, shows Print and Quit and leaves N where it was.
    QCOMPARE(mod().N, n);
}

// The options of a session: "level N", "without fractions", "box N", "inequalities".
void Window1AnsweringTest::wholeSession_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("level");   // the report's level text

    // "without fractions" sets PopupMenu1 to index 1, which gives "(No Fractions)" in the report
    // text. Level 3 left with fractions gives "(All Available Types)".
    const QStringList easy{"level 1", "without fractions"};
    const QStringList average{"inequalities", "level 2", "without fractions"};
    const QStringList challenging{"level 3", "box 3"};
    QTest::newRow("easy, every answer right") << easy << true << "Easy (No Fractions)";
    QTest::newRow("easy, every answer wrong") << easy << false << "Easy (No Fractions)";
    QTest::newRow("average inequalities, every answer right") << average << true << "Average (No Fractions)";
    QTest::newRow("average inequalities, every answer wrong") << average << false << "Average (No Fractions)";
    QTest::newRow("challenging, every answer right") << challenging << true << "Challenging (No Fractions)";
    QTest::newRow("challenging, every answer wrong") << challenging << false << "Challenging (No Fractions)";
    QTest::newRow("easy with fractions, every answer right") << QStringList{"level 1"} << true << "Easy (With Fractions)";
    QTest::newRow("challenging inequalities of every kind, every answer right")
        << QStringList{"inequalities", "level 3"} << true << "Challenging (All Available Types)";
    QTest::newRow("challenging equations of every kind, every answer wrong") << QStringList{"level 3"} << false << "Challenging (All Available Types)";
}

// A pupil's whole session through the real window: each answer typed into the field (read
// from the store, or made wrong), Return, a few seconds on the clock, Continue, until the
// store is full.
void Window1AnsweringTest::wholeSession()
{
    QFETCH(QStringList, options);
    QFETCH(bool, right);
    t.clock->advanceSeconds(100);   // the program has been running for a while
    Window1& w = plb::instance<Window1>();
    w.show();
    QApplication::setActiveWindow(&w);
    // Level 1, 2 and 3 click RadioButton0, RadioButton1 and RadioButton2. "box 3" clicks
    // CheckBox3, and any other box number clicks CheckBox2.
    for (const QString& o : options) {
        if (o == "inequalities")
            w.PopupMenu2.setListIndex(1);
        else if (o.startsWith("level "))
            QTest::mouseClick((o.endsWith('1') ? w.RadioButton0 : o.endsWith('2') ? w.RadioButton1 : w.RadioButton2).widget(), Qt::LeftButton);
        else if (o == "without fractions")
            w.PopupMenu1.setListIndex(1);
        else if (o.startsWith("box "))
            QTest::mouseClick((o.endsWith('3') ? w.CheckBox3 : w.CheckBox2).widget(), Qt::LeftButton);
    }
    QTest::keyClicks(w.NameField.edit(), QStringLiteral("Ada"));
    // Start is enabled once a name is typed, and the check makes sure of it before pressing.
    QVERIFY(w.StartButton.enabled());
    w.StartButton.press();

    Module1& m = mod();
    for (int n = 1; n <= 200; ++n) {
        // Each new question has N one higher, OK shown, the focus in the field and the clock back
        // at "0 : 00".
        QCOMPARE(m.N, n);
        QVERIFY(w.OKButton.visible());
        QVERIFY(w.Answer1.hasFocus());
        QCOMPARE(w.TimerText.text(), QStringLiteral("0 : 00"));
        const SumRecord& q = m.cur();
        // The answer is the stored sign followed by the number text of Ans1. For a wrong answer
        // the last digit goes up by one, wrapping 9 to 0: "12.5" becomes "12.6" and "9" becomes
        // "0".
        QString typed = q.sd2 + plb::numberText(q.Ans1);
        if (!right) {
            // The last digit one more, so the typed text is another number.
            const int last = typed.back().digitValue();
            typed.back() = QChar('0' + (last + 1) % 10);
        }
        typeAnswer(w.Answer1.edit(), typed);
        QCOMPARE(w.Answer1.text(), typed);
        // Each question spends n % 7 seconds, and the reading is updated before Return marks the
        // answer.
        t.clock->advanceSeconds(n % 7);
        w.Timer1_Action();
        QTest::keyClick(w.Answer1.edit(), Qt::Key_Return);
        QCOMPARE(q.r2, right ? m.Tik : m.Cros);
        QCOMPARE(q.Y1a, typed);
        QVERIFY(!w.OKButton.visible());
        QVERIFY(w.ContinueButton.visible());
        // After the 200th answer this Continue is refused, which gives the session's single beep.
        w.ContinueButton.press();
    }

    // The store is full: Continue refuses, and the session's figures stand.
    QCOMPARE(m.N, 200);
    QCOMPARE(w.RorWStaticText.text(), QStringLiteral("Maximum number of sums reached. Please print report."));
    QVERIFY(!w.ContinueButton.visible());
    QVERIFY(w.PrintButton.visible());
    QVERIFY(w.QuitButton.visible());
    QCOMPARE(t.beeper->count, 1);
    QCOMPARE(m.Score, right ? 200 : 0);
    // 200 right answers show "2000", ten per right answer, and score1 reaches 100 percent.
    QCOMPARE(w.ScoreText.text(), right ? QStringLiteral("2000") : QStringLiteral("0"));
    QCOMPARE(w.ScoreText.textColour(), right ? QColor(0, 0, 255) : QColor(255, 0, 0));
    QCOMPARE(m.score1, right ? 100.0 : 0.0);
    // Over 200 questions n % 7 sums to 28 full cycles of 21, plus 1+2+3+4 for questions 197 to
    // 200: 598 seconds.
    int seconds = 0;
    for (int n = 1; n <= 200; ++n)
        seconds += n % 7;
    QCOMPARE(m.TotalSec, double(seconds));
    // An all-right session fills the six wells with star, star, medal, medal, medal and cup. An
    // all-wrong one puts a bomb in each, and either way the awards and bombs together count six.
    const QPixmap row[] = {Pictures::star(), Pictures::star(), Pictures::Medal(),
                           Pictures::Medal(), Pictures::Medal(), Pictures::Cup()};
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(w.ImageWell1[k].picture().cacheKey(), right ? row[k - 1].cacheKey() : Pictures::bomb().cacheKey());
    QCOMPARE(m.NAwards + m.NBombs, 6);
    // The report's level text in L is compared with the row's level column.
    QTEST(m.L, "level");
}

QTEST_MAIN(Window1AnsweringTest)
#include "test_window1_answering.moc"
