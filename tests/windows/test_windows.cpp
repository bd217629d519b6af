// The windows of the program as they are built, and as the window manager and the activation of
// windows treat them.

#include <QCloseEvent>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include "app/app.h"
#include "windows/dialogs.h"
#include "windows/help/mainhelp.h"
#include "platform/designfont.h"
#include "windows/practice/window1.h"
#include "shellwindows.h"
#include "testcontext.h"
#include "windows/twoplayer/window2.h"

using plb::existing;
using plb::instance;

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void twoPlayerWindowAsBuilt();
    void windowManagerCloseRequest_data();
    void windowManagerCloseRequest();
    void activationAsksForARepaint();
    void informationNotesFollowTheirParagraphs_data();
    void informationNotesFollowTheirParagraphs();

private:
    std::unique_ptr<plbtest::TestContext> t;
    std::unique_ptr<App> app;
    QList<int> exits;
};

void WindowsTest::initTestCase()
{
    t = std::make_unique<plbtest::TestContext>();
    app = std::make_unique<App>();
    App::exitHook() = [this](int status) { exits << status; };
}

void WindowsTest::init()
{
    t->reset();
    exits.clear();
}

void WindowsTest::cleanupTestCase()
{
    plb::WindowRegistry::destroyAll();
    app.reset();
    t.reset();
}

void WindowsTest::twoPlayerWindowAsBuilt()
{
    instance<Window1>();
    Window2& w = instance<Window2>();
    QVERIFY(w.isHidden());
    QCOMPARE(w.RorWStaticText2.text(), QStringLiteral("Player 2: Please key in your name and click 'OK'."));
    QVERIFY(w.RorWStaticText1.text().isEmpty());

    // Player 2's tag is lit, player 1's is not.
    QCOMPARE(w.P2Text.textColour(), QColor(255, 0, 0));
    QCOMPARE(w.P2Rectangle.fillColour(), QColor(255, 248, 241));
    QCOMPARE(w.P1Text.textColour(), QColor(240, 213, 195));
    QCOMPARE(w.P1Rectangle.fillColour(), QColor(248, 248, 248));

    // Of the buttons only OK, "Back To 1 Player" and Quit show.
    QStringList shown;
    for (QPushButton* b : w.content()->findChildren<QPushButton*>())
        if (!b->isHidden())
            shown << b->objectName();
    shown.sort();
    QCOMPARE(shown, (QStringList{"PushButton2", "PushButton5", "QuitButton"}));
    QVERIFY(w.PushButton5.isDefault());

    // Player 2's name and class wait, empty; both answer boxes show but take nothing.
    QVERIFY(w.NameField2.enabled() && w.NameField2.text().isEmpty());
    QVERIFY(w.ClassField2.enabled() && w.ClassField2.text().isEmpty());
    for (plb::TextField box : {w.Answer1, w.Answer2}) {
        QVERIFY(box.visible());
        QVERIFY(!box.enabled());
        QVERIFY(box.text().isEmpty());
    }
    QVERIFY(w.EquationNumber1.text().isEmpty() && w.EquationNumber2.text().isEmpty());
    for (plb::StaticText hidden : {w.StaticText6, w.StaticText8, w.StaticText10, w.StaticText11, w.StaticText12, w.StaticText14})
        QVERIFY(!hidden.visible());

    // Both players start from nothing.
    QCOMPARE(w.Sn1 + w.Sn2 + w.P1Score + w.P2Score + w.SBoard1 + w.SBoard2 + w.P1Do + w.P2Do, 0);
    QVERIFY(w.Name1.isEmpty() && w.Name2.isEmpty() && w.Class1.isEmpty() && w.Class2.isEmpty());
    QCOMPARE(w.P1Score1 + w.P2Score1, 0.0);
    QVERIFY(std::all_of(w.P1N.begin(), w.P1N.end(), [](int i) { return i == 0; }));
    QVERIFY(std::all_of(w.P2N.begin(), w.P2N.end(), [](int i) { return i == 0; }));
}

void WindowsTest::windowManagerCloseRequest_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("closes");
    QTest::newRow("practice window: refused, asks") << "Window1" << false;
    QTest::newRow("two-player window: no close box") << "Window2" << false;
    QTest::newRow("QuitDialogBox") << "QuitDialogBox" << false;
    QTest::newRow("QuitDialogBox2") << "QuitDialogBox2" << false;
    QTest::newRow("InfoBox") << "InfoBox" << false;
    QTest::newRow("AboutBox") << "AboutBox" << false;
    QTest::newRow("program help") << "MainHelp" << true;
}

void WindowsTest::windowManagerCloseRequest()
{
    QFETCH(QString, window);
    QFETCH(bool, closes);
    instance<Window1>();
    plb::Window* w = &plbtest::shellWindow(window);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QPointer<plb::Window> alive(w);
    const int dialogsBefore = existing<QuitDialogBox2>() ? 1 : 0;

    // What the window manager sends when its close box or Alt+F4 is used.
    QCloseEvent request;
    QCoreApplication::sendEvent(w->windowHandle(), &request);
    QCoreApplication::processEvents();

    QCOMPARE(alive.isNull(), closes);
    QVERIFY(existing<Window1>());
    QVERIFY(exits.isEmpty());
    if (window == QLatin1String("Window1")) {
        // Refused with a beep and the quit question.
        QCOMPARE(t->beeper->count, 1);
        QVERIFY(existing<QuitDialogBox2>());
    } else {
        QCOMPARE(t->beeper->count, 0);
        QCOMPARE(existing<QuitDialogBox2>() ? 1 : 0, dialogsBefore);
    }
}

void WindowsTest::activationAsksForARepaint()
{
    Window1& w1 = instance<Window1>();
    w1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w1));
    Module1& m = t->m1();

    m.RFresh = 0;
    AboutBox& about = instance<AboutBox>();   // the practice window goes to the back
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QCOMPARE(m.RFresh, 1);

    m.RFresh = 0;
    about.PushButton1.press();
    w1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w1));
    QCOMPARE(m.RFresh, 1);
}

void WindowsTest::informationNotesFollowTheirParagraphs_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("paragraphEnd");
    QTest::newRow("practice note") << "StaticText4" << "and fractions.";
    QTest::newRow("tutorial note") << "StaticText5" << "\"Practise Now\".";
}

void WindowsTest::informationNotesFollowTheirParagraphs()
{
    QFETCH(QString, note);
    QFETCH(QString, paragraphEnd);
    instance<Window1>();
    InfoBox& box = instance<InfoBox>();
    const plb::TextLabel* text = box.StaticText1.label();
    const plb::TextLabel* noteLabel = box.controls().get<plb::StaticText>(note).label();
    const auto lines = text->layoutLines();

    int end = -1;
    for (int i = 0; i < lines.size() && end < 0; ++i)
        if (lines.at(i).text.endsWith(paragraphEnd))
            end = i;
    QVERIFY2(end >= 0, "the paragraph is not in the information text");
    int next = end + 1;
    while (next < lines.size() && lines.at(next).text.trimmed().isEmpty())
        ++next;
    QVERIFY(next < lines.size());

    // The note lies in the gap: below the paragraph's last line, above the next paragraph's
    // capitals.
    const int top = text->designBox().top();
    const int noteTop = noteLabel->designBox().top();
    const int noteBaseline = noteTop + plb::designAscent(noteLabel->style().size);
    QVERIFY2(noteTop >= top + lines.at(end).baseline, qPrintable(QString::number(noteTop)));
    QVERIFY2(noteBaseline <= top + lines.at(next).baseline - plb::designAscent(12), qPrintable(QString::number(noteBaseline)));
}

QTEST_MAIN(WindowsTest)
#include "test_windows.moc"
