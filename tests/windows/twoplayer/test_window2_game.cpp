/*
 * Drives the two-player window through a whole game: the hand-over from the practice window with
 * player 1, player 2's name and class, the start, answering, Continue up to the store's limit of
 * 200 questions, marking, the answer boxes' key filter and the drawing of the question canvases.
 * The helpers build each test's starting state. handOver fills and submits the practice window,
 * and startGame adds player 2 and presses Start. current finds a player's record in the shared
 * module through P1N/P2N indexed by the turn counters Sn1/Sn2, and answer types into a box and
 * presses that player's OK. init resets the context and fixes the locale, decimal point, tick and
 * cross, so messages and marks can be compared with literal strings.
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "windows/dialogs.h"
#include "windows/practice/window1.h"
#include "testcontext.h"
#include "rules/practice/answerrules.h"
#include "core/palette.h"
#include "windows/twoplayer/window2.h"
#include "platform/numbertext.h"

namespace {

// Clicks through the control's widget with the mouse, so the press arrives the way a user's would.
void click(const plb::Control& c)
{
    QTest::mouseClick(c.widget(), Qt::LeftButton);
}

// Both the text colour and the fill must match. A tag that is half lit fails both lit and unlit.
bool lit(const plb::StaticText& tag, const plb::RectangleControl& frame)
{
    return tag.textColour() == palette::PlayerTagLitText && frame.fillColour() == palette::PlayerTagLitFill;
}

bool unlit(const plb::StaticText& tag, const plb::RectangleControl& frame)
{
    return tag.textColour() == palette::PlayerTagUnlitText && frame.fillColour() == palette::PlayerTagUnlitFill;
}

QWidget* focused() { return QApplication::focusWidget(); }

// Types text key by key, as a keyboard would, whatever its characters.
void type(QWidget* w, const QString& text)
{
    // Each character goes out with Qt::Key_unknown and its text, so the field's filter sees the
    // character itself. That is how characters such as "É", "≤" or "≥" reach the box.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// Each slot begins from init's reset context. The windows are reached through the plb registry,
// and the helpers below build the state each test needs.
class Window2GameTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void nameRefusals();
    void nameMustBeginWithALetter_data();
    void nameMustBeginWithALetter();
    void acceptedNameLocksTheSetUp();
    void backToOnePlayerForgetsTheAttempt();
    void quitAsksAndChangesNothing();

    void startGivesBothPlayersTheirFirstQuestion();
    void aPlayerGoesOnAtTheirOwnPace();
    void limitRefusesEachPlayerInTurn();
    void fullStoreRefusesTheFirstPress();
    void storeFillsToTwoHundredAndNoFurther_data();
    void storeFillsToTwoHundredAndNoFurther();

    void marking_data();
    void marking();
    void refusedAnswersLeaveTheQuestionOpen();
    void percentagesAndScoreBox();
    void markingHandsOnTheFocusAndTheButtons();
    void printedReportKeepsBothContinuesHidden();

    void answerKeys_data();
    void answerKeys();
    void focusLightsThePlayersTag();

    void questionBoxesDrawEachPlayersQuestion();
    void fractionsAreStackedOverTheLine();
    void signHintInInequalities_data();
    void signHintInInequalities();

private:
    // The practice window with player 1 "Ann" at `level`, handed over to the two-player window.
    // Fractions are left out unless `fractions` (the over-a-number questions are tested elsewhere).
    Window2& handOver(int level = 1, bool inequalities = false, const QString& className = QString(),
                      bool fractions = false);
    // Player 2 "Ben" accepted and the game started.
    Window2& startGame(int level = 1, bool inequalities = false, bool fractions = false);
    // Gives player k's current question a known answer, types `typed` and presses OK.
    void answer(Window2& w, int player, const QString& typed);
    // Returns the module record of the player's current question. Before Start both turn counters
    // are 0, and P1N[0] and P2N[0] are 0, so this gives record 0.
    SumRecord& current(Window2& w, int player);

    // One context per test object, reset by init before every test. Its beeper count starts at 0
    // in each test.
    plbtest::TestContext t;
};

void Window2GameTest::init()
{
    t.reset();
    // The locale and the three module strings are set after the reset, so each test sees "." as
    // the separator and "✓"/"✗" as marks. answerKeys changes DecPt again after the game has
    // started.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    t.m1().DecPt = QStringLiteral(".");
    t.m1().Tik = QStringLiteral("✓");
    t.m1().Cros = QStringLiteral("✗");
}

// Gives the practice window the name "Ann", an optional class, a level and two menu choices, then
// presses its button. The two-player window must exist afterwards.
Window2& Window2GameTest::handOver(int level, bool inequalities, const QString& className, bool fractions)
{
    Window1& w1 = plb::instance<Window1>();
    w1.show();
    QTest::keyClicks(w1.NameField.widget(), "Ann");
    w1.ClassField.setText(className);
    // Level 1 picks RadioButton0 and level 2 picks RadioButton1. Any other value, 3 included,
    // picks RadioButton2.
    click(level == 1 ? w1.RadioButton0 : level == 2 ? w1.RadioButton1 : w1.RadioButton2);
    // Index 0 of the first menu lets fractions in and index 1 leaves them out. On the second menu,
    // index 1 asks for inequalities.
    w1.PopupMenu1.setListIndex(fractions ? 0 : 1);
    w1.PopupMenu2.setListIndex(inequalities ? 1 : 0);
    w1.PushButton1.press();
    Window2* w2 = plb::existing<Window2>();
    if (!w2)
        qFatal("no two-player window");
    w2->activateWindow();
    if (!QTest::qWaitForWindowActive(w2))
        qWarning("two-player window not active");
    return *w2;
}

Window2& Window2GameTest::startGame(int level, bool inequalities, bool fractions)
{
    // Player 2 is "Ben", who differs from "Ann", so the OK press is accepted before Start is
    // pressed.
    Window2& w = handOver(level, inequalities, QString(), fractions);
    QTest::keyClicks(w.NameField2.widget(), "Ben");
    w.PushButton5.press();
    w.StartButton.press();
    return w;
}

SumRecord& Window2GameTest::current(Window2& w, int player)
{
    // Maps the player's turn number to a record number. For example, with Sn1 at 2 and P1N[2] at
    // 3, this returns rec(3).
    return t.m1().rec(player == 1 ? w.P1N[w.Sn1] : w.P2N[w.Sn2]);
}

// The text is set directly, so the answer box's key filter is bypassed and any string, such as
// "x", can be marked. The record's answer is not changed here; tests that need a known answer set
// Ans1 and sd2 before calling.
void Window2GameTest::answer(Window2& w, int player, const QString& typed)
{
    (player == 1 ? w.Answer1 : w.Answer2).setText(typed);
    (player == 1 ? w.OKButton1 : w.OKButton2).press();
}

// ---- Set-up ----------------------------------------------------------------------------------

void Window2GameTest::nameRefusals()
{
    // The first press with an empty name is refused with a message and one beep, and the focus
    // goes back to the name field.
    Window2& w = handOver();
    QCOMPARE(w.RorWStaticText2.text(), QStringLiteral("Player 2: Please key in your name and click 'OK'."));

    w.PushButton5.press();
    QCOMPARE(w.RorWStaticText2.text(), QStringLiteral("Please enter a name for Player 2."));
    QCOMPARE(t.beeper->count, 1);
    QCOMPARE(focused(), w.NameField2.widget());

    // The same name as player 1 is refused: a second beep, the name kept, and OK, Back and no
    // Start still shown.
    QTest::keyClicks(w.NameField2.widget(), "Ann");
    w.PushButton5.press();
    QCOMPARE(w.RorWStaticText2.text(),
             QStringLiteral("The two names should not be the same. Please enter a different name."));
    QCOMPARE(t.beeper->count, 2);
    QCOMPARE(w.NameField2.text(), QStringLiteral("Ann"));   // the refusal keeps the name
    QVERIFY(w.PushButton5.visible());
    QVERIFY(!w.StartButton.visible());
    QVERIFY(w.PushButton2.visible());

    // Names are compared as typed: case counts.
    w.NameField2.setText(QStringLiteral("ann"));
    // "ann" differs from "Ann" only in case and is accepted with no further beep. Start now shows,
    // and both names are stored as typed.
    w.PushButton5.press();
    QCOMPARE(t.beeper->count, 2);
    QVERIFY(w.StartButton.visible());
    QCOMPARE(w.Name1, QStringLiteral("Ann"));
    QCOMPARE(w.Name2, QStringLiteral("ann"));
}

// Keys typed into player 2's name field, and what stays in it.
void Window2GameTest::nameMustBeginWithALetter_data()
{
    // Each row gives the keys typed into player 2's name field and the text expected to remain.
    // The marker "<home>" splits the keys, and a Home key is sent between the parts.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::newRow("digit first") << "7" << "";
    QTest::newRow("blank first") << " " << "";
    QTest::newRow("hyphen first") << "-" << "";
    // "É" is refused as the first character. "v" then becomes the first character, is accepted,
    // and the field keeps "va".
    QTest::newRow("accented first") << "Éva" << "va";
    QTest::newRow("later characters free") << "B 7é-" << "B 7é-";
    QTest::newRow("digit before the first letter") << "Ben<home>7" << "";
    // Thirty-three letters are typed and only the first thirty stay.
    QTest::newRow("thirty at most") << "Abcdefghijabcdefghijabcdefghijabc" << "Abcdefghijabcdefghijabcdefghij";
}

void Window2GameTest::nameMustBeginWithALetter()
{
    QFETCH(QString, typed);
    QFETCH(QString, field);
    Window2& w = handOver();
    QWidget* edit = w.NameField2.widget();
    for (const QString& part : typed.split(QStringLiteral("<home>"))) {
        // A Home key is pressed before every part except the first. The part is compared with the
        // first part by value.
        if (part != typed.split(QStringLiteral("<home>")).first())
            QTest::keyClick(edit, Qt::Key_Home);
        type(edit, part);
    }
    QCOMPARE(w.NameField2.text(), field);
    // The start button follows the name once it shows.
    QCOMPARE(w.StartButton.enabled(), !field.isEmpty());
}

void Window2GameTest::acceptedNameLocksTheSetUp()
{
    Window2& w = handOver();
    QVERIFY(unlit(w.P1Text, w.P1Rectangle));
    QVERIFY(lit(w.P2Text, w.P2Rectangle));
    QTest::keyClicks(w.NameField2.widget(), "Ben");
    // The class field keeps 12 characters: the 16 of "Year7-Blue-Group" become "Year7-Blue-G".
    QTest::keyClicks(w.ClassField2.widget(), "Year7-Blue-Group");
    QCOMPARE(w.ClassField2.text(), QStringLiteral("Year7-Blue-G"));

    // Return presses the window's default button, player 2's OK.
    QTest::keyClick(w.NameField2.widget(), Qt::Key_Return);
    QCOMPARE(w.Name2, QStringLiteral("Ben"));
    QCOMPARE(w.Class2, QStringLiteral("Year7-Blue-G"));
    QCOMPARE(w.Class1, QString());   // player 1 gave no class
    QCOMPARE(w.RorWStaticText1.text(), QStringLiteral("When both players are ready, click 'Start' to begin."));
    QCOMPARE(w.RorWStaticText2.text(), QString());
    QVERIFY(!w.NameField2.enabled());
    QVERIFY(!w.ClassField2.enabled());
    QVERIFY(!w.PushButton5.visible());
    QVERIFY(!w.PushButton2.visible());
    QVERIFY(w.StartButton.visible() && w.StartButton.enabled());
    QVERIFY(lit(w.P1Text, w.P1Rectangle));
    QVERIFY(lit(w.P2Text, w.P2Rectangle));
    // Accepting the names locks both fields, hides OK and Back, and lights both tags. No question
    // is made, so the module's count N stays at 0.
    QCOMPARE(t.m1().N, 0);
}

void Window2GameTest::backToOnePlayerForgetsTheAttempt()
{
    // Level 2 with class "7C". Player 2 then types player 1's name, "Ann", and the press is
    // refused before Back is clicked.
    Window2& w = handOver(2, false, QStringLiteral("7C"));
    QTest::keyClicks(w.NameField2.widget(), "Ann");
    w.PushButton5.press();
    click(w.PushButton2);
    QVERIFY(!plb::existing<Window2>());
    Window1& w1 = plb::instance<Window1>();
    QVERIFY(w1.isVisible());
    QCOMPARE(w1.NameField.text(), QStringLiteral("Ann"));
    QCOMPARE(w1.ClassField.text(), QStringLiteral("7C"));

    w1.PushButton1.press();
    // A second hand-over builds a fresh two-player window: the refused name is gone, but player
    // 1's class "7C" still shows.
    Window2& again = *plb::existing<Window2>();
    QCOMPARE(again.NameField2.text(), QString());
    QCOMPARE(again.RorWStaticText2.text(), QStringLiteral("Player 2: Please key in your name and click 'OK'."));
    QVERIFY(again.PushButton5.visible());
    QCOMPARE(again.ClassText1.text(), QStringLiteral("7C"));
    QCOMPARE(again.Name2, QString());
}

void Window2GameTest::quitAsksAndChangesNothing()
{
    Window2& w = handOver();
    // Quit before any question beeps once and opens QuitDialogBox2. "Don't quit" closes it and
    // leaves the set-up as it was.
    w.QuitButton.press();
    QCOMPARE(t.beeper->count, 1);
    QuitDialogBox2* dialog = plb::existing<QuitDialogBox2>();
    QVERIFY(dialog);
    QVERIFY(!dialog->StaticText1.visible());   // no question made: no reminder to print
    dialog->DonQuitButton.press();
    QVERIFY(!plb::existing<QuitDialogBox2>());
    QVERIFY(w.isVisible());
    QVERIFY(w.PushButton5.visible());
}

// ---- Turns -----------------------------------------------------------------------------------

void Window2GameTest::startGivesBothPlayersTheirFirstQuestion()
{
    Window2& w = startGame();
    // Start sets the store's limit to 200 and gives each player turn 1. Record numbers are given
    // out in order from the module's N: player 1 gets 1, player 2 gets 2, and N ends at 2.
    QCOMPARE(t.m1().MaxNo, 200);
    QCOMPARE(w.Sn1, 1);
    QCOMPARE(w.Sn2, 1);
    QCOMPARE(w.P1N[1], 1);   // player 1's question is made first
    QCOMPARE(w.P2N[1], 2);
    QCOMPARE(w.P1N[0], 0);
    QCOMPARE(t.m1().Que, 2);
    QCOMPARE(t.m1().N, 2);
    QCOMPARE(w.EquationNumber1.text(), QStringLiteral("1"));
    QCOMPARE(w.EquationNumber2.text(), QStringLiteral("1"));
    QVERIFY(w.OKButton1.visible() && w.OKButton2.visible());
    QVERIFY(!w.ContinueButton1.visible() && !w.ContinueButton2.visible());
    QVERIFY(!w.PrintButton.visible() && !w.QuitButton.visible() && !w.StartButton.visible());
    QCOMPARE(focused(), w.Answer1.widget());
    QVERIFY(lit(w.P1Text, w.P1Rectangle));
    QVERIFY(unlit(w.P2Text, w.P2Rectangle));
    // These labels were hidden in the window as built and show once the game starts.
    for (const plb::StaticText* s : {&w.StaticText6, &w.StaticText8, &w.StaticText10, &w.StaticText11,
                                     &w.StaticText12, &w.StaticText14})
        QVERIFY(s->visible());
    // At level 1 neither fraction hint shows.
    QVERIFY(!w.StaticText2.visible() && !w.StaticText9.visible());   // Easy: no fraction hint
    QCOMPARE(w.RorWStaticText1.text(), answerrules::AnswerPrompt);
    QCOMPARE(w.RorWStaticText1.textColour(), palette::TwoPlayerAnswerPrompt);
    QCOMPARE(w.RorWStaticText2.text(), answerrules::AnswerPrompt);
    QVERIFY(w.Answer1.enabled() && w.Answer2.enabled());
    QCOMPARE(w.P1Do, 0);
    QVERIFY(!t.m1().rec(1).Eq.isEmpty());
    QVERIFY(t.m1().rec(1).Eq != t.m1().rec(2).Eq);
}

void Window2GameTest::aPlayerGoesOnAtTheirOwnPace()
{
    Window2& w = startGame();
    // Player 2's question is saved so the test can show it is untouched by player 1's turns.
    const QString twosQuestion = current(w, 2).Eq;
    // Each Continue takes the next free record. Player 2 already holds record 2, so turn 2 gets
    // record 3 and turn 3 gets record 4, that is turn + 1.
    for (int turn = 2; turn <= 3; ++turn) {
        answer(w, 1, QStringLiteral("1"));
        QVERIFY(w.ContinueButton1.visible());
        w.ContinueButton1.press();
        QCOMPARE(w.Sn1, turn);
        QCOMPARE(w.P1N[turn], turn + 1);
        QCOMPARE(w.EquationNumber1.text(), QString::number(turn));
        QCOMPARE(focused(), w.Answer1.widget());
        QCOMPARE(w.Answer1.text(), QString());
    }
    // Player 2 is still on turn 1 with the same question, and slot 2 of P2N is still 0.
    QCOMPARE(w.Sn2, 1);
    QCOMPARE(w.P2N[2], 0);
    QCOMPARE(current(w, 2).Eq, twosQuestion);
    QVERIFY(w.OKButton2.visible());
    QCOMPARE(t.m1().Que, 1);
}

void Window2GameTest::limitRefusesEachPlayerInTurn()
{
    // With N at 197, player 1's first record is 198 and player 2's is 199. Player 1's second
    // Continue takes 200, the last one the store allows.
    t.m1().N = 197;   // questions of earlier games in this run
    Window2& w = startGame();
    QCOMPARE(w.P1N[1], 198);
    QCOMPARE(w.P2N[1], 199);
    answer(w, 1, QStringLiteral("1"));
    w.ContinueButton1.press();   // player 1 takes question 200 while player 2 answers
    QCOMPARE(w.P1N[2], 200);
    QCOMPARE(t.beeper->count, 0);

    answer(w, 2, QStringLiteral("1"));
    const QString shown = current(w, 2).Eq;
    // Player 2's Continue would need record 201. It is refused with a beep and a message naming
    // player 1, Continue is hidden, and the turn and question stay as they were.
    w.ContinueButton2.press();
    QCOMPARE(t.beeper->count, 1);
    QCOMPARE(w.RorWStaticText2.text(),
             QStringLiteral("Maximum number of sums reached. Please print reports if Player 1 is ready."));
    QVERIFY(!w.ContinueButton2.visible());
    QCOMPARE(w.Sn2, 1);
    QCOMPARE(current(w, 2).Eq, shown);
    QCOMPARE(t.m1().N, 200);

    answer(w, 1, QStringLiteral("1"));
    // With player 2 stopped and player 1 now marked, neither player is answering, so Print and
    // Quit show.
    QVERIFY(w.PrintButton.visible() && w.QuitButton.visible());
    w.ContinueButton1.press();
    QCOMPARE(w.RorWStaticText1.text(),
             QStringLiteral("Maximum number of sums reached. Please print reports if Player 2 is ready."));
    QCOMPARE(t.beeper->count, 2);
    // Player 1's next Continue is refused in the same way, naming player 2. The turn stays at 2,
    // and the beep count reaches 2.
    QCOMPARE(w.Sn1, 2);
    QVERIFY(w.PrintButton.visible() && w.QuitButton.visible());
}

void Window2GameTest::fullStoreRefusesTheFirstPress()
{
    // The store is already full when Start is pressed. Neither player gets a question, both turns
    // stay 0, there is one beep, and the refusal message shows in player 1's box.
    t.m1().N = 200;
    Window2& w = startGame();
    QCOMPARE(w.Sn1, 0);
    QCOMPARE(w.Sn2, 0);
    QCOMPARE(t.m1().N, 200);
    QCOMPARE(t.m1().Que, 1);   // player 2's button was not pressed
    QVERIFY(!w.OKButton1.visible() && !w.OKButton2.visible());
    QCOMPARE(t.beeper->count, 1);
    QVERIFY(w.RorWStaticText1.text().startsWith(QStringLiteral("Maximum number of sums reached.")));
}

// A whole game to the end of the store, every answer right: every path stops at question 200.
void Window2GameTest::storeFillsToTwoHundredAndNoFurther_data()
{
    // Six rows: levels 1 to 3, each with equations and with inequalities.
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("inequalities");
    for (int level = 1; level <= 3; ++level)
        for (const bool ineq : {false, true})
            QTest::addRow("level %d, %s", level, ineq ? "inequalities" : "equations") << level << ineq;
}

void Window2GameTest::storeFillsToTwoHundredAndNoFurther()
{
    QFETCH(int, level);
    QFETCH(bool, inequalities);
    // Fractions are let in here, so level 3's fraction hint can be checked at the end.
    Window2& w = startGame(level, inequalities, true);
    int presses = 0;
    // Each round answers every open question right, with the sign sd2 in front of the number text
    // of Ans1, and presses every visible Continue. The game ends when all four buttons are hidden,
    // which happens once both players have been refused at the limit.
    while (w.ContinueButton1.visible() || w.OKButton1.visible() || w.ContinueButton2.visible()
           || w.OKButton2.visible()) {
        for (int k = 1; k <= 2; ++k) {
            plb::PushButton& ok = k == 1 ? w.OKButton1 : w.OKButton2;
            plb::PushButton& cont = k == 1 ? w.ContinueButton1 : w.ContinueButton2;
            if (ok.visible())
                answer(w, k, current(w, k).sd2 + plb::numberText(current(w, k).Ans1));
            if (cont.visible()) {
                cont.press();
                ++presses;
            }
        }
        // Guards against a loop that never ends. Two hundred questions need fewer than 400
        // Continue presses.
        QVERIFY(presses < 400);
    }
    QCOMPARE(t.m1().N, 200);
    // Records 1 to 200 are shared between the two players, so their turns add up to 200 and every
    // answer is scored right.
    QCOMPARE(w.Sn1 + w.Sn2, 200);
    QCOMPARE(w.P1Score, w.Sn1);
    QCOMPARE(w.P2Score, w.Sn2);
    QCOMPARE(w.P1Score1, 100.0);
    QCOMPARE(w.P2Score1, 100.0);
    // The score box shows 10 points for each right answer.
    QCOMPARE(w.ScoreText1.text(), QString::number(w.Sn1 * 10));
    // The fraction hint StaticText2 shows only at level 3.
    QCOMPARE(w.StaticText2.visible(), level == 3);
    QSet<QString> texts;
    // All 200 records hold different Eq1 texts, and asking for record 201 throws
    // std::out_of_range.
    for (int i = 1; i <= 200; ++i)
        texts.insert(t.m1().rec(i).Eq1);
    QCOMPARE(texts.size(), 200);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.m1().rec(201));
}

// ---- Marking ---------------------------------------------------------------------------------

// Player 1 answers a question with the given answer; the typed text is marked right or wrong, or
// refused (refusals leave OK in place).
void Window2GameTest::marking_data()
{
    // Each row gives the record's answer and sign, the text typed, and whether it is marked right
    // or wrong. For a wrong answer, shown is the text the message must end with.
    QTest::addColumn<bool>("inequalities");
    QTest::addColumn<double>("answer");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");   // "right", "wrong"
    QTest::addColumn<QString>("shown");    // what a wrong answer's message ends with

    // As the rows show, a missing leading zero and a single "+" are accepted. Trailing zeros,
    // trailing blanks, leading zeros and doubled signs are marked wrong, even when the number is
    // the same.
    QTest::newRow("-.5 is -0.5") << false << -0.5 << "" << "-.5" << "right" << "";
    QTest::newRow("trailing zero") << false << -0.5 << "" << "-0.50" << "wrong" << "-0.5";
    QTest::newRow("trailing blank") << false << -0.5 << "" << "-0.5 " << "wrong" << "-0.5";
    QTest::newRow("leading plus") << false << 3.0 << "" << "+3" << "right" << "";
    QTest::newRow("two pluses") << false << 3.0 << "" << "++3" << "wrong" << "3";
    QTest::newRow("leading zero") << false << 3.0 << "" << "03" << "wrong" << "3";
    QTest::newRow("plus alone") << false << 3.0 << "" << "+" << "wrong" << "3";
    QTest::newRow("not a number") << false << -3.0 << "" << "--3" << "wrong" << "-3";
    QTest::newRow("<.5") << true << 0.5 << "<" << "<.5" << "right" << "";
    // For inequalities, a wrong answer's message shows the whole answer, "x" and its sign, such as
    // "x < 0.5".
    QTest::newRow("<1 for x < 0.5") << true << 0.5 << "<" << "<1" << "wrong" << "x < 0.5";
    QTest::newRow("≥-2.5") << true << -2.5 << "≥" << "≥-2.5" << "right" << "";
    QTest::newRow("≥-.5 for x ≥ -2.5") << true << -2.5 << "≥" << "≥-.5" << "wrong" << "x ≥ -2.5";
}

void Window2GameTest::marking()
{
    QFETCH(bool, inequalities);
    QFETCH(double, answer);
    QFETCH(QString, sign);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(QString, shown);

    Window2& w = startGame(1, inequalities);
    SumRecord& q = current(w, 1);
    q.Ans1 = answer;
    q.sd2 = sign;
    // The local double named answer hides the member function, so the helper is called through
    // this.
    this->answer(w, 1, typed);

    const bool right = result == QLatin1String("right");
    QCOMPARE(q.Y1a, typed);
    QCOMPARE(q.r2, right ? QStringLiteral("✓") : QStringLiteral("✗"));
    // The module's RorW text and the record's tick or cross follow the mark.
    QCOMPARE(t.m1().RorW, right ? QStringLiteral("correct.") : QStringLiteral("wrong.  X"));
    QCOMPARE(w.P1Score, right ? 1 : 0);
    QCOMPARE(w.SBoard1, right ? 10 : 0);
    // One question answered, so right means 1 point, 10 on the board and 100 percent; wrong means
    // 0 everywhere.
    QCOMPARE(w.P1Score1, right ? 100.0 : 0.0);
    QCOMPARE(w.ScoreText1.text(), right ? QStringLiteral("10") : QStringLiteral("0"));
    QCOMPARE(w.ScoreText1.textColour(), right ? palette::ScoreGood : palette::ScorePoor);
    QCOMPARE(w.RorWStaticText1.textColour(), palette::TwoPlayerFeedback);
    const QString message = w.RorWStaticText1.text();
    // R chooses one of six feedback texts. The expected message is built from the same R, so the
    // choice itself is not fixed by the test.
    QVERIFY(t.m1().R >= 1 && t.m1().R <= 6);
    QCOMPARE(message, answerrules::feedback(right, t.m1().R, shown));
    if (!right)
        QVERIFY2(message.endsWith(shown) || message.endsWith(shown + "."), qPrintable(message));
    QVERIFY(!w.OKButton1.visible());
    QVERIFY(!w.Answer1.enabled());
    QCOMPARE(w.Answer1.text(), typed);
    QVERIFY(unlit(w.P1Text, w.P1Rectangle));
    // Once marked, the box is locked with the typed text kept, OK is hidden, the tag goes out, and
    // no beep sounds.
    QCOMPARE(t.beeper->count, 0);
}

void Window2GameTest::refusedAnswersLeaveTheQuestionOpen()
{
    Window2& w = startGame(1, true);
    SumRecord& q = current(w, 1);
    q.Ans1 = 0.5;
    q.sd2 = QStringLiteral("<");

    // An empty answer shows a message with no beep and keeps OK, and the focus stays in the box.
    answer(w, 1, QString());
    QCOMPARE(w.RorWStaticText1.text(), answerrules::NoAnswerMessage);
    QCOMPARE(w.RorWStaticText1.textColour(), palette::TwoPlayerNoAnswer);
    QCOMPARE(t.beeper->count, 0);
    QVERIFY(w.OKButton1.visible());
    QCOMPARE(focused(), w.Answer1.widget());

    // Both texts lack the sign an inequality needs. Each press beeps, shows the missing-sign
    // message, and selects the box's text from position 0 so it can be typed over.
    for (const QString& typed : {QStringLiteral(".5"), QStringLiteral("0.5")}) {
        answer(w, 1, typed);
        QCOMPARE(w.RorWStaticText1.text(), answerrules::MissingSignMessage);
        QCOMPARE(w.RorWStaticText1.textColour(), palette::TwoPlayerNoSign);
        QCOMPARE(q.Y1a, typed);   // kept as typed, to be overwritten by the next press
        QCOMPARE(w.Answer1.selStart(), 0);
        QCOMPARE(focused(), w.Answer1.widget());
    }
    QCOMPARE(t.beeper->count, 2);
    QVERIFY(w.OKButton1.visible() && w.Answer1.enabled());
    // No refusal marks the question: r2 stays empty, the percentage stays 0, and Continue does not
    // show.
    QCOMPARE(q.r2, QString());
    QCOMPARE(w.P1Score1, 0.0);
    QVERIFY(!w.ContinueButton1.visible());
}

void Window2GameTest::percentagesAndScoreBox()
{
    Window2& w = startGame();
    // Player 1: right, right, wrong; player 2: right, wrong, wrong, right, wrong, right.
    const QString one = QStringLiteral("RRW");
    const QString two = QStringLiteral("RWWRWR");
    // Player 1 has 2 right of 3, which rounds to 66.7 percent and gives a box of "20". Player 2
    // has 3 right of 6, which gives 50.0 percent and "30". Both boxes are still in the good
    // colour.
    const struct { int player; int right; double percent; QString box; bool blue; } expected[] = {
        {1, 2, 66.7, "20", true}, {2, 3, 50.0, "30", true},
    };
    for (int k = 1; k <= 2; ++k) {
        const QString& marks = k == 1 ? one : two;
        for (int i = 0; i < marks.size(); ++i) {
            // Start has already given the first question, so Continue is pressed only before the
            // second answer onward.
            if (i > 0)
                (k == 1 ? w.ContinueButton1 : w.ContinueButton2).press();
            const double a = current(w, k).Ans1;
            // A wrong answer is typed as the number text of Ans1 + 1, which never matches the
            // answer.
            answer(w, k, marks[i] == 'R' ? plb::numberText(a) : plb::numberText(a + 1));
        }
    }
    for (const auto& e : expected) {
        QCOMPARE(e.player == 1 ? w.P1Score : w.P2Score, e.right);
        QCOMPARE(e.player == 1 ? w.P1Score1 : w.P2Score1, e.percent);
        QCOMPARE(e.player == 1 ? w.SBoard1 : w.SBoard2, e.right * 10);
        const plb::StaticText& box = e.player == 1 ? w.ScoreText1 : w.ScoreText2;
        QCOMPARE(box.text(), e.box);
        QCOMPARE(box.textColour(), e.blue ? palette::ScoreGood : palette::ScorePoor);
    }
    // Two right of five: red.
    w.ContinueButton1.press();
    answer(w, 1, QStringLiteral("x"));
    w.ContinueButton1.press();
    answer(w, 1, QStringLiteral("x"));
    QCOMPARE(w.P1Score1, 40.0);
    QCOMPARE(w.ScoreText1.textColour(), palette::ScorePoor);
    // Two-player marking touches no single-player score.
    QCOMPARE(t.m1().score1, 0.0);
    QCOMPARE(t.m1().SBoard, 0);
}

void Window2GameTest::markingHandsOnTheFocusAndTheButtons()
{
    Window2& w = startGame();
    // Player 1 marked while player 2 answers: the focus goes over, Print and Quit stay away.
    answer(w, 1, QStringLiteral("1"));
    QCOMPARE(focused(), w.Answer2.widget());
    QVERIFY(lit(w.P2Text, w.P2Rectangle));
    QVERIFY(unlit(w.P1Text, w.P1Rectangle));
    QVERIFY(w.ContinueButton1.visible());
    QVERIFY(!w.PrintButton.visible() && !w.QuitButton.visible());

    // Player 2 marked while player 1 is between questions: Print and Quit come, and no button
    // takes the focus from the disabled answer box.
    answer(w, 2, QStringLiteral("1"));
    QVERIFY(w.PrintButton.visible() && w.QuitButton.visible());
    QVERIFY(w.ContinueButton2.visible());
    // Once both players are marked, the focus is not on any push button, so a Return cannot press
    // a button by mistake.
    QVERIFY(!qobject_cast<QPushButton*>(focused()));
    QVERIFY(unlit(w.P1Text, w.P1Rectangle));
    QVERIFY(unlit(w.P2Text, w.P2Rectangle));

    // A Continue hides them again.
    w.ContinueButton2.press();
    QVERIFY(!w.PrintButton.visible() && !w.QuitButton.visible());
    QCOMPARE(focused(), w.Answer2.widget());
}

void Window2GameTest::printedReportKeepsBothContinuesHidden()
{
    Window2& w = startGame();
    // With the module's flag2 set to 1 before marking, neither player's Continue shows after
    // player 1's answer.
    t.m1().flag2 = 1;
    answer(w, 1, QStringLiteral("1"));
    QVERIFY(!w.ContinueButton1.visible());
    QVERIFY(!w.ContinueButton2.visible());
}

// ---- Answer boxes ----------------------------------------------------------------------------

void Window2GameTest::answerKeys_data()
{
    // Each row gives whether signs are let in, the decimal separator, the keys typed, and the text
    // the box must hold afterwards.
    QTest::addColumn<bool>("inequalities");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("field");
    QTest::newRow("digits, minus, separator") << false << "." << "-12.5" << "-12.5";
    // The filter judges each key alone, so doubled minus signs and separators are kept as typed.
    QTest::newRow("the box's text is not looked at") << false << "." << "--1..2" << "--1..2";
    QTest::newRow("letters, plus, equals, blank") << false << "." << "x+= a1" << "1";
    QTest::newRow("signs refused for equations") << false << "." << "<>≤≥3" << "3";
    QTest::newRow("signs for inequalities") << true << "." << "<>≤≥3" << "<>≤≥3";
    QTest::newRow("x refused for inequalities") << true << "." << "x<3" << "<3";
    // With "," as separator the full stop is refused, and with "." the comma is refused.
    QTest::newRow("comma separator") << false << "," << "1,5.2" << "1,52";
    QTest::newRow("full stop separator") << false << "." << "1,5.2" << "15.2";
}

void Window2GameTest::answerKeys()
{
    QFETCH(bool, inequalities);
    QFETCH(QString, separator);
    QFETCH(QString, keys);
    QFETCH(QString, field);
    Window2& w = startGame(1, inequalities);
    // DecPt is changed after Start, so the filter must read the module's separator when the keys
    // arrive.
    t.m1().DecPt = separator;
    for (int k = 1; k <= 2; ++k) {
        plb::TextField& box = k == 1 ? w.Answer1 : w.Answer2;
        box.setFocus();
        type(box.widget(), keys);
        QCOMPARE(box.text(), field);
        // Backspace and return pass: return marks nothing.
        QTest::keyClick(box.widget(), Qt::Key_Backspace);
        // Backspace removes the last character. Return then leaves OK visible, so it marks
        // nothing.
        QCOMPARE(box.text(), field.left(field.size() - 1));
        QTest::keyClick(box.widget(), Qt::Key_Return);
        QVERIFY((k == 1 ? w.OKButton1 : w.OKButton2).visible());

        // A paste goes through the same gate, and Alt+< gives "≤" where signs are let in.
        box.setText(QString());
        QGuiApplication::clipboard()->setText(keys);
        // Ctrl+V pastes the same keys from the clipboard, and the box must end with the same text
        // as when they were typed.
        QTest::keyClick(box.widget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), field);
        box.setText(QString());
        // Alt with "<" gives "≤" in an inequality box and adds nothing in an equation box.
        QKeyEvent alt(QEvent::KeyPress, Qt::Key_Less, Qt::AltModifier, QStringLiteral("<"));
        QApplication::sendEvent(box.widget(), &alt);
        QCOMPARE(box.text(), inequalities ? QStringLiteral("≤") : QString());
    }
}

void Window2GameTest::focusLightsThePlayersTag()
{
    Window2& w = startGame();
    // Giving an answer box the focus lights its player's tag and puts out the other player's tag.
    w.Answer2.setFocus();
    QVERIFY(unlit(w.P1Text, w.P1Rectangle));
    QVERIFY(lit(w.P2Text, w.P2Rectangle));
    w.Answer1.setFocus();
    QVERIFY(lit(w.P1Text, w.P1Rectangle));
    QVERIFY(unlit(w.P2Text, w.P2Rectangle));

    // A dialog coming to the front takes the window's focus, not the player's.
    QuitDialogBox2& dialog = plb::instance<QuitDialogBox2>();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(lit(w.P1Text, w.P1Rectangle));
    dialog.DonQuitButton.press();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(focused(), w.Answer1.widget());
    QVERIFY(lit(w.P1Text, w.P1Rectangle));
    QVERIFY(unlit(w.P2Text, w.P2Rectangle));
}

// ---- Drawing ---------------------------------------------------------------------------------

void Window2GameTest::questionBoxesDrawEachPlayersQuestion()
{
    Window2& w = handOver();
    plbtest::RecordingGraphics before;
    // Before Start, player 1's turn points at record 0, and the canvas draws one empty string.
    w.Canvas1_Paint(before);
    QCOMPARE(before.texts(), QStringList{QString()});   // the empty record 0

    QTest::keyClicks(w.NameField2.widget(), "Ben");
    w.PushButton5.press();
    w.StartButton.press();
    plbtest::RecordingGraphics one, two;
    w.Canvas1_Paint(one);
    w.Canvas2_Paint(two);
    // After Start, each canvas draws its player's Eq once: at (0, 20), in Helvetica 16 bold.
    QCOMPARE(one.calls.size(), std::size_t(1));
    const plbtest::DrawCall& c = one.calls.front();
    QCOMPARE(c.text, t.m1().rec(1).Eq);
    QCOMPARE(c.x, 0);
    QCOMPARE(c.y, 20);
    QCOMPARE(c.font, QStringLiteral("Helvetica"));
    QCOMPARE(c.size, 16);
    QVERIFY(c.bold);
    QCOMPARE(two.texts(), QStringList{t.m1().rec(2).Eq});

    // A fraction equal to a fraction: its lone "=" stands at Dist1.
    SumRecord& q = current(w, 2);
    // An Eq of "=" alone is drawn at the record's Dist1, here 47, rather than at x 0.
    q.Eq = QStringLiteral("=");
    q.Dist1 = 47;
    plbtest::RecordingGraphics equals;
    w.Canvas2_Paint(equals);
    QCOMPARE(equals.calls.front().x, 47);
}

void Window2GameTest::fractionsAreStackedOverTheLine()
{
    Window2& w = startGame();
    SumRecord& q = current(w, 1);
    q.Eq = QStringLiteral("      + 2 = 5");
    q.Af1 = QStringLiteral("x");
    q.Af2 = QStringLiteral("3");
    plbtest::RecordingGraphics flat;
    w.Canvas1_Paint(flat);
    // With P1Do at 0, only the equation line is drawn, even though the record has fraction parts.
    QCOMPARE(flat.calls.size(), std::size_t(1));   // flag 0: the line alone

    w.P1Do = 1;
    plbtest::RecordingGraphics g;
    w.Canvas1_Paint(g);
    // With P1Do at 1, the line is drawn first and then three stacked pairs. Each pair has an
    // underlined top at y 13 and a bottom at y 25, in size 12 bold. Only Af1 and Af2 were set, so
    // the last two pairs are empty.
    QCOMPARE(g.calls.size(), std::size_t(7));
    const struct { const char* text; int x; int y; bool underline; } rows[] = {
        {"x", 0, 13, true}, {"3", 0, 25, false}, {"", 0, 13, true}, {"", 0, 25, false},
        {"", 0, 13, true}, {"", 0, 25, false},
    };
    for (int i = 0; i < 6; ++i) {
        // The offset of 1 skips the equation line, which is always the first call.
        const plbtest::DrawCall& c = g.calls[std::size_t(i + 1)];
        QCOMPARE(c.text, QString::fromUtf8(rows[i].text));
        QCOMPARE(c.x, rows[i].x);
        QCOMPARE(c.y, rows[i].y);
        QCOMPARE(c.underline, rows[i].underline);
        QCOMPARE(c.size, 12);
        QVERIFY(c.bold);
    }
}

void Window2GameTest::signHintInInequalities_data()
{
    QTest::addColumn<bool>("inequalities");
    QTest::newRow("equations") << false;
    QTest::newRow("inequalities") << true;
}

void Window2GameTest::signHintInInequalities()
{
    QFETCH(bool, inequalities);
    Window2& w = startGame(1, inequalities);
    QCOMPARE(w.Canvas3.visible(), inequalities);
    QCOMPARE(w.Canvas4.visible(), inequalities);
    // For equations, the answer labels end with " ="; for inequalities they end at "x".
    const QString tail = inequalities ? QString() : QStringLiteral(" =");
    QCOMPARE(w.StaticText12.text(), QStringLiteral("Player 1 answer: x") + tail);
    QCOMPARE(w.StaticText14.text(), QStringLiteral("Player 2 answer: x") + tail);
    const QStringList signs{"<", ">", "≤", "≥"};
    for (int i = 1; i <= 2; ++i) {
        const SumRecord& q = t.m1().rec(i);
        // Each of the first two records has a sign from the four only in inequality games. Its Eq
        // contains that sign, or "=" for an equation.
        QCOMPARE(signs.contains(q.sd1), inequalities);
        QVERIFY(q.Eq.contains(inequalities ? q.sd1 : QStringLiteral("=")));
    }

    plbtest::RecordingGraphics g;
    // Both canvases draw into one recorder, Canvas4 first, two lines each. The checks therefore
    // look at Canvas4's lines: the second at (10, 26), and the first in size 12, not bold.
    w.Canvas4_Paint(g);
    w.Canvas3_Paint(g);
    QCOMPARE(g.texts(), (QStringList{"Press Alt + < for ≤", "and Alt + > for ≥",
                                     "Press Alt + < for ≤", "and Alt + > for ≥"}));
    QCOMPARE(g.calls[1].x, 10);
    QCOMPARE(g.calls[1].y, 26);
    QCOMPARE(g.calls[0].size, 12);
    QVERIFY(!g.calls[0].bold);
}

QTEST_MAIN(Window2GameTest)
#include "test_window2_game.moc"
