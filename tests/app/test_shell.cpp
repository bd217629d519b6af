// The application shell: start-up, the menu bar and its enabling rule, quitting, the small
// dialogs and the pictures.

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/app.h"
#include "windows/dialogs.h"
#include "core/pictures.h"
#include "platform/qtservices.h"
#include "windows/help/mainhelp.h"
#include "windows/practice/window1.h"
#include "shellwindows.h"
#include "testcontext.h"
#include "windows/twoplayer/window2.h"

using plb::existing;
using plb::instance;

// The App and the test context are built once for the whole case; each test starts from init's
// reset and builds only the windows it asks for.
class ShellTest : public QObject {
    Q_OBJECT
private slots:
    // Builds the context and the App for all tests in the case.
    void initTestCase();
    // Clears the module state and picture cache, points the pictures at the source resources, and
    // sets a UK locale so the decimal point is "." unless a test changes it.
    void init();
    // Windows go first, while the App and context they use still exist.
    void cleanupTestCase();

    void startsInTheOptionPhase();
    void startsWithEveryPictureMissing();
    void startUpSettings_data();
    void startUpSettings();
    void glyphsFromThisMachinesFonts();
    void decimalSeparatorFollowsTheLocale();

    void quitAsksThePracticeWindowFirst_data();
    void quitAsksThePracticeWindowFirst();
    void dontQuitLeavesEveryWindowAsItWas_data();
    void dontQuitLeavesEveryWindowAsItWas();
    void quitButtonChoosesTheDialog_data();
    void quitButtonChoosesTheDialog();
    void dontQuitPutsBackTheFrameButtons_data();
    void dontQuitPutsBackTheFrameButtons();
    void printReminderOfTheSecondDialog_data();
    void printReminderOfTheSecondDialog();
    void closingAnotherWindowNeverQuits();

    void returnAndEscapeInEachDialog_data();
    void returnAndEscapeInEachDialog();
    void spaceAndTabNeverReachAButton_data();
    void spaceAndTabNeverReachAButton();
    void infoBoxHoldsTheHelpAndInfoButtons_data();
    void infoBoxHoldsTheHelpAndInfoButtons();
    void aboutBoxLink();

    void menuBarLayout();
    void enableMenuItems_data();
    void enableMenuItems();
    void firstMenuUpdateAfterAnAnswerBuildsTheTwoPlayerWindowHidden();
    void shortcutSeesTheRuleOfThisMoment();
    void shortcutsWorkInEveryWindowButBehindAModalOne_data();
    void shortcutsWorkInEveryWindowButBehindAModalOne();
    void noShortcutRunsWhileAModalDialogHasAListDown_data();
    void noShortcutRunsWhileAModalDialogHasAListDown();
    void printCommandLeavesThePrintButtonDisabled_data();
    void printCommandLeavesThePrintButtonDisabled();
    void pageSetupKeepsTheLastAcceptedSetup();
    void programHelpShowsItsWindow();

    void pictureReadOnceAndShared();
    void missingPictureIsTriedAgain();
    void everyPictureLoads();

private:
    // Builds the practice window, or returns it if a test built it already.
    Window1& startUp();
    QAction* item(const char* name) { return App::current().item(QString::fromLatin1(name)); }
    // Keys go to the window's focus widget when there is one, as they would from a keyboard.
    void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(target, key, modifiers);
    }

    std::unique_ptr<plbtest::TestContext> t;
    std::unique_ptr<App> app;
    // Exit statuses in the order they were asked for; empty means nothing asked to quit.
    QList<int> exits;
};

void ShellTest::initTestCase()
{
    t = std::make_unique<plbtest::TestContext>();
    app = std::make_unique<App>();
    // The hook records each status instead of ending the process, so tests can check whether
    // quitting asked to exit, and with what status.
    App::exitHook() = [this](int status) { exits << status; };
}

void ShellTest::init()
{
    t->reset();
    Pictures::forgetAll();
    exits.clear();
    t->pictures->folder = QStringLiteral(PLB_SOURCE_RESOURCES);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void ShellTest::cleanupTestCase()
{
    plb::WindowRegistry::destroyAll();
    app.reset();
    t.reset();
}

Window1& ShellTest::startUp()
{
    return instance<Window1>();
}

// ---- Start-up ---------------------------------------------------------------------------------

void ShellTest::startsInTheOptionPhase()
{
    Window1& w = startUp();
    const Module1& m = t->m1();
    QCOMPARE(m.N, 0);
    // MaxNo stays 0 until a game is started.
    QCOMPARE(m.MaxNo, 0);
    QCOMPARE(m.w, 0);
    QVERIFY(m.rec(1).Eq1.isEmpty());
    QCOMPARE(w.RorWStaticText.text(), QStringLiteral("To begin, enter your name or click a button for more info."));
    QCOMPARE(w.RorWStaticText.textColour(), QColor(255, 255, 255));
    QCOMPARE(w.HelpButton.caption(), QStringLiteral("Teach Me"));
    QVERIFY(!w.isHidden());

    // Only the practice window is built, and only the pictures it shows are read.
    QCOMPARE(plb::WindowRegistry::all().size(), std::size_t(1));
    // Exactly seven reads; any more would mean another window's pictures were loaded at start-up.
    QCOMPARE(Pictures::filesRead(), 7);
    for (int i = 1; i <= 6; ++i)
        QVERIFY(!w.ImageWell1[i].picture().isNull());
    QVERIFY(!w.menuBar()->actions().isEmpty());
}

void ShellTest::startsWithEveryPictureMissing()
{
    // An empty folder makes every picture missing. Start-up must still finish, with empty wells
    // and an empty About canvas.
    QTemporaryDir empty;
    t->pictures->folder = empty.path();
    Window1& w = startUp();
    for (int i = 1; i <= 6; ++i)
        QVERIFY(w.ImageWell1[i].picture().isNull());
    QCOMPARE(w.HelpButton.caption(), QStringLiteral("Teach Me"));

    AboutBox& about = instance<AboutBox>();
    QVERIFY(about.Canvas1.backdrop().isNull());
}

// Each row gives the font list the machine reports and the expected font, tick and cross. When no
// glyph font is found, Fon keeps its fallback and the marks are the root sign and "X".
void ShellTest::startUpSettings_data()
{
    QTest::addColumn<QStringList>("fonts");
    QTest::addColumn<QString>("Fon");
    QTest::addColumn<QString>("Tik");
    QTest::addColumn<QString>("Cros");
    const QString tick = QStringLiteral("\u2713"), cross = QStringLiteral("\u2717");
    const QString root = QStringLiteral("\u221A");
    QTest::newRow("no fonts") << QStringList() << "Geneva" << root << "X";
    QTest::newRow("no glyph font") << QStringList{"DejaVu Sans", "Nimbus Sans"} << "Geneva" << root << "X";
    // The font list names a family with its foundry when it knows one.
    QTest::newRow("this system's Dingbats") << QStringList{"DejaVu Sans", "D050000L [urw]", "Nimbus Sans"} << "D050000L [urw]" << tick << cross;
    QTest::newRow("Dingbats without a foundry") << QStringList{"DejaVu Sans", "D050000L", "Nimbus Sans"} << "D050000L" << tick << cross;
    // When the same family is listed twice, the later spelling is the one kept.
    QTest::newRow("Dingbats as Qt lists it, with its foundry")
        << QStringList{"DejaVu Sans", "D050000L [urw]", "D050000L [URW ]", "Nimbus Sans"} << "D050000L [URW ]" << tick << cross;
    // A match at index 0 must be found, not skipped.
    QTest::newRow("glyph font at index 0") << QStringList{"Zapf Dingbats", "DejaVu Sans"} << "Zapf Dingbats" << tick << cross;
    QTest::newRow("another foundry") << QStringList{"Zapf Dingbats [adobe]", "Nimbus Sans [urw]"} << "Zapf Dingbats [adobe]" << tick << cross;
    // A family whose name only begins with a glyph font's name is no match.
    QTest::newRow("a family that only begins like one") << QStringList{"D050000L Extra"} << "Geneva" << root << "X";
    // Of two glyph fonts, the later one in the list wins, in either order.
    QTest::newRow("the later one wins") << QStringList{"Monotype Sorts", "Arial", "Zapf Dingbats"} << "Zapf Dingbats" << tick << cross;
    QTest::newRow("the later one wins, other order") << QStringList{"Zapf Dingbats", "Monotype Sorts"} << "Monotype Sorts" << tick << cross;
}

void ShellTest::startUpSettings()
{
    QFETCH(QStringList, fonts);
    // The fake font list is set before start-up, which reads it.
    t->fonts->fonts = fonts;
    startUp();
    QTEST(t->m1().Fon, "Fon");
    QTEST(t->m1().Tik, "Tik");
    QTEST(t->m1().Cros, "Cros");
}

void ShellTest::glyphsFromThisMachinesFonts()
{
    // The fonts installed with the program give real tick and cross marks.
    t->fonts->fonts = plb::QtFontList().installedFonts();
    startUp();
    QVERIFY2(t->m1().Fon.startsWith(QLatin1String("D050000L")), qPrintable(t->m1().Fon));
    QCOMPARE(t->m1().Tik, QStringLiteral("\u2713"));
    QCOMPARE(t->m1().Cros, QStringLiteral("\u2717"));
    // QFontInfo checks that the chosen name resolves to a font on this machine, not just that the
    // name was picked.
    QVERIFY(QFontInfo(plb::designFont({t->m1().Fon, 12})).family().startsWith(QLatin1String("D050000L")));
}

void ShellTest::decimalSeparatorFollowsTheLocale()
{
    // German gives a comma. destroyAll makes the next startUp build a fresh practice window, which
    // reads the locale again.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    startUp();
    QCOMPARE(t->m1().DecPt, QStringLiteral(","));
    plb::WindowRegistry::destroyAll();
    // Restored here too, so the UK row sees a freshly read ".".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    startUp();
    QCOMPARE(t->m1().DecPt, QStringLiteral("."));
}

// ---- Quitting ---------------------------------------------------------------------------------

void ShellTest::quitAsksThePracticeWindowFirst_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("File > Quit") << "menu";
    QTest::newRow("close box of the practice window") << "close box";
}

void ShellTest::quitAsksThePracticeWindowFirst()
{
    QFETCH(QString, how);
    Window1& w = startUp();
    instance<Window2>();   // built, hidden: quitting must not close it while refused
    if (how == QLatin1String("menu"))
        item("FileQuit")->trigger();
    else
        QVERIFY(!w.requestClose(false));

    // One beep, for the dialog.
    QCOMPARE(t->beeper->count, 1);
    QVERIFY(exits.isEmpty());
    QVERIFY(existing<Window1>());
    QVERIFY(existing<Window2>());
    QuitDialogBox2* dialog = existing<QuitDialogBox2>();
    QVERIFY(dialog);
    // Only the second quit dialog appears on this path.
    QVERIFY(!existing<QuitDialogBox>());
    QVERIFY(dialog->isModal());

    // Quitting sets switch_, asks to exit with status 0 and destroys both windows, the hidden
    // two-player one included.
    dialog->Quit1.press();
    QCOMPARE(t->m1().switch_, 1);
    QCOMPARE(exits, QList<int>{0});
    QCOMPARE(t->beeper->count, 1);   // no second dialog on the way out
    QVERIFY(!existing<Window1>());
    QVERIFY(!existing<Window2>());
}

void ShellTest::dontQuitLeavesEveryWindowAsItWas_data()
{
    QTest::addColumn<bool>("reportPrinted");
    QTest::newRow("before any question") << false;
    QTest::newRow("after a printed report") << true;
}

void ShellTest::dontQuitLeavesEveryWindowAsItWas()
{
    QFETCH(bool, reportPrinted);
    Window1& w = startUp();
    if (reportPrinted) {
        // State as after a printed report: questions asked, the limit set, flag2 at 1, Print shown
        // but disabled.
        t->m1().N = 4;
        t->m1().MaxNo = 200;
        t->m1().flag2 = 1;
        w.QuitButton.setVisible(true);
        w.PrintButton.setVisible(true);
        w.PrintButton.setEnabled(false);
    }
    // Eight visible and enabled flags; Don't Quit must put back every one of them.
    auto snapshot = [&w] {
        return QList<bool>{w.QuitButton.visible(), w.PrintButton.visible(), w.PrintButton.enabled(),
                           w.ContinueButton.visible(), w.OKButton.visible(), w.StartButton.visible(),
                           w.HelpButton.enabled(), w.InfoButton.enabled()};
    };
    const QList<bool> before = snapshot();

    item("FileQuit")->trigger();
    QuitDialogBox2* dialog = existing<QuitDialogBox2>();
    QVERIFY(dialog);
    dialog->DonQuitButton.press();

    QVERIFY(!existing<QuitDialogBox2>());
    QCOMPARE(existing<Window1>(), &w);
    QVERIFY(!w.isHidden());
    QCOMPARE(snapshot(), before);
    // switch_ stays 0 when the quit is declined.
    QCOMPARE(t->m1().switch_, 0);
    QVERIFY(exits.isEmpty());
}

void ShellTest::quitButtonChoosesTheDialog_data()
{
    QTest::addColumn<int>("flag2");
    QTest::addColumn<bool>("second");
    // flag2 alone picks the dialog: 0 gives the first, 1 the second.
    QTest::newRow("no report printed") << 0 << false;
    QTest::newRow("report printed") << 1 << true;
}

void ShellTest::quitButtonChoosesTheDialog()
{
    QFETCH(int, flag2);
    QFETCH(bool, second);
    Window1& w = startUp();
    t->m1().N = 3;
    t->m1().flag2 = flag2;
    w.QuitButton.setVisible(true);
    // Pressing Quit beeps once and opens exactly one of the two dialogs.
    w.QuitButton.press();
    QCOMPARE(t->beeper->count, 1);
    QCOMPARE(existing<QuitDialogBox2>() != nullptr, second);
    QCOMPARE(existing<QuitDialogBox>() != nullptr, !second);
}

void ShellTest::dontQuitPutsBackTheFrameButtons_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("flag2");
    QTest::addColumn<bool>("continueShown");
    // Continue returns only when another question can follow: not when N equals MaxNo, and not
    // after a report.
    QTest::newRow("in the middle of practice") << 5 << 0 << true;
    QTest::newRow("after the 200th question") << 200 << 0 << false;
    QTest::newRow("after a printed report") << 5 << 1 << false;
}

void ShellTest::dontQuitPutsBackTheFrameButtons()
{
    QFETCH(int, N);
    QFETCH(int, flag2);
    Window1& w = startUp();
    t->m1().N = N;
    t->m1().MaxNo = 200;
    t->m1().flag2 = flag2;
    // The first dialog is built and declined at once; Print and Quit return in every row.
    instance<QuitDialogBox>().DonQuitButton.press();
    QVERIFY(!existing<QuitDialogBox>());
    QVERIFY(w.PrintButton.visible());
    QVERIFY(w.QuitButton.visible());
    QTEST(w.ContinueButton.visible(), "continueShown");
}

void ShellTest::printReminderOfTheSecondDialog_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("flag2");
    QTest::addColumn<bool>("reminder");
    // The reminder shows only when questions were made and no report was printed.
    QTest::newRow("no question yet") << 0 << 0 << false;
    QTest::newRow("questions, no report") << 3 << 0 << true;
    QTest::newRow("report printed") << 3 << 1 << false;
}

void ShellTest::printReminderOfTheSecondDialog()
{
    QFETCH(int, N);
    QFETCH(int, flag2);
    startUp();
    t->m1().N = N;
    t->m1().flag2 = flag2;
    // The dialog reads the state when it is built, which instance does here.
    QTEST(instance<QuitDialogBox2>().StaticText1.visible(), "reminder");
    QVERIFY(instance<QuitDialogBox2>().QuitDialogText.visible());
    // Built afresh at every opening, the rule is applied anew.
    instance<QuitDialogBox2>().DonQuitButton.press();
    t->m1().N = 7;
    t->m1().flag2 = 0;
    QVERIFY(instance<QuitDialogBox2>().StaticText1.visible());
    // The first dialog always reminds.
    t->m1().N = 0;
    QVERIFY(instance<QuitDialogBox>().StaticText1.visible());
}

void ShellTest::closingAnotherWindowNeverQuits()
{
    Window1& w = startUp();
    // Closing help, About and Info in turn must never reach the exit hook.
    instance<MainHelp>().requestClose(false);
    instance<AboutBox>().PushButton1.press();
    instance<InfoBox>().AboutOKButton.press();
    // Even with the practice window hidden, closing the last shown window ends nothing.
    w.hide();
    Window2& w2 = instance<Window2>();
    w2.show();
    w2.closeWindow();
    // Lets any deferred close run before the check.
    QCoreApplication::processEvents();
    QVERIFY(exits.isEmpty());
    QVERIFY(existing<Window1>());
}

// ---- Dialogs ----------------------------------------------------------------------------------

void ShellTest::returnAndEscapeInEachDialog_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    // For each dialog, one Return row and one Escape row.
    for (const char* d : {"QuitDialogBox", "QuitDialogBox2", "InfoBox", "AboutBox"}) {
        const bool quitDialog = QByteArray(d).startsWith("Quit");
        // Return closes Info and About but not the quit dialogs; Escape closes all four.
        QTest::addRow("%s Return", d) << d << int(Qt::Key_Return) << !quitDialog;
        QTest::addRow("%s Escape", d) << d << int(Qt::Key_Escape) << true;
    }
}

void ShellTest::returnAndEscapeInEachDialog()
{
    QFETCH(QString, dialog);
    QFETCH(int, key);
    QFETCH(bool, closes);
    startUp();
    plb::Window* w = nullptr;
    std::function<bool()> open;
    if (dialog == QLatin1String("QuitDialogBox")) {
        w = &instance<QuitDialogBox>();
        open = [] { return existing<QuitDialogBox>() != nullptr; };
    } else if (dialog == QLatin1String("QuitDialogBox2")) {
        w = &instance<QuitDialogBox2>();
        open = [] { return existing<QuitDialogBox2>() != nullptr; };
    } else if (dialog == QLatin1String("InfoBox")) {
        w = &instance<InfoBox>();
        open = [] { return existing<InfoBox>() != nullptr; };
    } else {
        w = &instance<AboutBox>();
        open = [] { return existing<AboutBox>() != nullptr; };
    }
    // press aims at the dialog's focus widget, as a user's key would.
    press(w, Qt::Key(key));
    // A closed dialog no longer exists in the registry.
    QCOMPARE(!open(), closes);
    // A key never quits.
    QVERIFY(exits.isEmpty());
    QCOMPARE(t->m1().switch_, 0);
}

void ShellTest::spaceAndTabNeverReachAButton_data()
{
    QTest::addColumn<QString>("window");
    // The two main windows and the four dialogs, each with push buttons.
    for (const char* w : {"Window1", "Window2", "QuitDialogBox", "QuitDialogBox2", "InfoBox", "AboutBox"})
        QTest::newRow(w) << w;
}

void ShellTest::spaceAndTabNeverReachAButton()
{
    QFETCH(QString, window);
    Window1& w1 = startUp();
    plb::Window* w = &w1;
    if (window == QLatin1String("Window2")) {
        w = &instance<Window2>();
        // Window2 is shown alone so that it can become the active window.
        w1.hide();
        w->show();
    } else if (window == QLatin1String("QuitDialogBox")) {
        w = &instance<QuitDialogBox>();
    } else if (window == QLatin1String("QuitDialogBox2")) {
        w = &instance<QuitDialogBox2>();
    } else if (window == QLatin1String("InfoBox")) {
        w = &instance<InfoBox>();
    } else if (window == QLatin1String("AboutBox")) {
        w = &instance<AboutBox>();
    }
    w->activateWindow();
    // Without an active window there is no focus to walk through.
    QVERIFY(QTest::qWaitForWindowActive(w));

    QList<QSignalSpy*> clicks;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        // Every button is made enabled and visible, so none is passed over only for being hidden.
        b->setEnabled(true);
        b->setVisible(true);
        clicks << new QSignalSpy(b, &QPushButton::clicked);
    }
    QVERIFY(!clicks.isEmpty());
    // Tracks whether Space destroyed the window.
    QPointer<plb::Window> alive(w);
    // Tab all the way round, then Space wherever the focus is.
    QSet<QWidget*> visited;
    // Forty Tab presses, checking before each one that the focus is not on a push button.
    for (int i = 0; i < 40; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(!qobject_cast<QPushButton*>(focus), qPrintable(focus ? focus->objectName() : QString()));
        visited.insert(focus);
        press(w, Qt::Key_Tab);
    }
    if (window.startsWith(QLatin1String("Window")))
        QVERIFY(visited.size() > 1);   // the walk went from field to field
    // Space wherever the walk ended must click nothing.
    press(w, Qt::Key_Space);
    QVERIFY(alive);
    for (QSignalSpy* spy : clicks)
        QCOMPARE(spy->count(), 0);
    qDeleteAll(clicks);
    QVERIFY(alive);
    QVERIFY(exits.isEmpty());
    QCOMPARE(t->m1().switch_, 0);
}

void ShellTest::infoBoxHoldsTheHelpAndInfoButtons_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("close");
    // Eight rows: each caption with each way of closing the box.
    for (const char* caption : {"Teach Me", "Help Me"})
        for (const char* close : {"OK", "Return", "Escape", "mouse press"})
            QTest::addRow("%s, %s", caption, close) << caption << close;
}

void ShellTest::infoBoxHoldsTheHelpAndInfoButtons()
{
    QFETCH(QString, caption);
    QFETCH(QString, close);
    Window1& w = startUp();
    w.HelpButton.setCaption(caption);
    item("Info")->trigger();   // presses the Info button
    InfoBox* box = existing<InfoBox>();
    QVERIFY(box);
    // While the box is open, the two buttons that open help and info are disabled.
    QVERIFY(!w.HelpButton.enabled());
    QVERIFY(!w.InfoButton.enabled());
    // Event_EnableMenuItems is called by hand to apply the menu rule now; Teach and Help follow
    // the disabled button.
    app->Event_EnableMenuItems();
    QVERIFY(!item("Teach")->isEnabled());
    QVERIFY(!item("Help")->isEnabled());

    if (close == QLatin1String("OK"))
        box->AboutOKButton.press();
    else if (close == QLatin1String("Return"))
        press(box, Qt::Key_Return);
    else if (close == QLatin1String("Escape"))
        press(box, Qt::Key_Escape);
    else
        QTest::mouseClick(box->content(), Qt::LeftButton, {}, QPoint(10, 470));

    QVERIFY(!existing<InfoBox>());
    QVERIFY(w.HelpButton.enabled());
    QVERIFY(w.InfoButton.enabled());
    QCOMPARE(w.HelpButton.caption(), caption);
    app->Event_EnableMenuItems();
    // Teach comes back only under the "Teach Me" caption, and the caption itself is kept.
    QCOMPARE(item("Teach")->isEnabled(), caption == QLatin1String("Teach Me"));

    // Opened again, it starts from its design.
    w.InfoButton.press();
    QVERIFY(existing<InfoBox>());
    // The text's ending shows the box read its design afresh.
    QVERIFY(existing<InfoBox>()->StaticText1.text().endsWith(QStringLiteral("then select \"Print to File (PDF)\".")));
}

void ShellTest::aboutBoxLink()
{
    startUp();
    item("AppleAbout")->trigger();
    AboutBox* about = existing<AboutBox>();
    QVERIFY(about);
    QCOMPARE(about->StaticText2.text(), QStringLiteral("https://pellumbrastine.example/"));
    // Its title bar shows nothing: an empty title would show the program's name instead.
    QVERIFY(!about->windowTitle().isEmpty());
    // The title is whitespace only.
    QVERIFY(about->windowTitle().trimmed().isEmpty());
    QWidget* link = about->StaticText2.widget();

    // Hovering turns the link red; leaving it turns it blue again.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(link, &enter);
    QCOMPARE(about->StaticText2.textColour(), QColor(255, 0, 0));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    QCOMPARE(about->StaticText2.textColour(), QColor(0, 0, 255));

    // Pressed on the link, released anywhere: the address opens once and the box stays.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(20, 8));
    // Released far outside the link, the press still opens the address once, through the fake URL
    // service.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(400, 300));
    QCOMPARE(t->urls->opened, QStringList{QStringLiteral("https://pellumbrastine.example/")});
    QVERIFY(existing<AboutBox>());
}

// ---- Menus ------------------------------------------------------------------------------------

void ShellTest::menuBarLayout()
{
    Window1& w1 = startUp();
    Window2& w2 = instance<Window2>();
    QStringList menus;
    for (QAction* a : w1.menuBar()->actions())
        menus << a->text();
    QCOMPARE(menus, (QStringList{"File", "Activity", "Help"}));

    QStringList activity;
    for (QAction* a : app->menus().at(1)->actions())
        activity << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // Activity items in order, with "-" standing for each separator.
    QCOMPARE(activity, (QStringList{"Info...", "-", "Teach Me (Tutorial)...", "-", "Help Me...", "Continue (Next Sum)..."}));

    // Both windows show the same items: enabling one enables it wherever it shows.
    QCOMPARE(w2.menuBar()->actions(), w1.menuBar()->actions());
    // Quit is last in the File menu and About is last in Help.
    QCOMPARE(app->menus().at(0)->actions().last(), item("FileQuit"));
    QCOMPARE(app->menus().at(2)->actions().last(), item("AppleAbout"));

    // An empty string means the item has no shortcut.
    const QHash<QString, QString> shortcuts = {
        {"FilePrint", "Ctrl+P"}, {"FileQuit", "Ctrl+Q"}, {"Info", "Ctrl+I"}, {"Teach", "Ctrl+T"},
        {"Help", "Ctrl+H"}, {"Cont", "Ctrl+N"}, {"ProgHelp", "F1"}, {"FilePageSetup", ""}, {"AppleAbout", ""}};
    for (auto it = shortcuts.begin(); it != shortcuts.end(); ++it)
        QCOMPARE(app->item(it.key())->shortcut(), QKeySequence(it.value()));
}

void ShellTest::enableMenuItems_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("helpEnabled");
    QTest::addColumn<bool>("okShown");
    QTest::addColumn<bool>("continueShown");
    QTest::addColumn<bool>("practiceHidden");
    QTest::addColumn<bool>("twoPlayerOkShown");
    // What is enabled: Print, Teach Me, Help Me, Continue.
    QTest::addColumn<QList<bool>>("expected");
    using L = QList<bool>;
    // For example, "answer marked" has one question, the Help Me caption and Continue shown, so
    // Print, Help Me and Continue are enabled and Teach Me is not.
    QTest::newRow("right after start") << 0 << "Teach Me" << true << false << false << false << false << L{false, true, false, false};
    QTest::newRow("a question waits") << 1 << "Help Me" << true << true << false << false << false << L{false, false, true, false};
    QTest::newRow("answer marked") << 1 << "Help Me" << true << false << true << false << false << L{true, false, true, true};
    QTest::newRow("question limit reached") << 200 << "Help Me" << true << false << false << false << false << L{true, false, true, false};
    // With the Info box open, the help button is disabled, which turns off Teach and Help.
    QTest::newRow("information box open, before practice") << 0 << "Teach Me" << false << false << false << false << false << L{false, false, false, false};
    QTest::newRow("information box open, in practice") << 1 << "Help Me" << false << false << true << false << false << L{true, false, false, true};
    // With the practice window hidden and the two-player one shown, all four are off, whatever the
    // practice buttons show.
    QTest::newRow("two players shown, practice hidden") << 0 << "Teach Me" << true << false << false << true << false << L{false, false, false, false};
    QTest::newRow("a two-player question waits") << 3 << "Teach Me" << true << false << false << true << true << L{false, false, false, false};
}

void ShellTest::enableMenuItems()
{
    QFETCH(int, N);
    QFETCH(QString, caption);
    QFETCH(bool, helpEnabled);
    QFETCH(bool, okShown);
    QFETCH(bool, continueShown);
    QFETCH(bool, practiceHidden);
    QFETCH(bool, twoPlayerOkShown);
    QFETCH(QList<bool>, expected);

    Window1& w = startUp();
    t->m1().N = N;
    w.HelpButton.setCaption(caption);
    w.HelpButton.setEnabled(helpEnabled);
    w.OKButton.setVisible(okShown);
    w.ContinueButton.setVisible(continueShown);
    // The two-player window is built only for the rows that use it.
    if (practiceHidden || twoPlayerOkShown) {
        Window2& w2 = instance<Window2>();
        w2.show();
        w2.OKButton1.setVisible(twoPlayerOkShown);
    }
    // Set last, after the two-player window is shown.
    w.setHidden(practiceHidden);

    // Stale flags from before must not survive the update.
    for (QAction* a : {item("FilePrint"), item("Teach"), item("Help"), item("Cont")})
        a->setEnabled(true);
    app->Event_EnableMenuItems();

    const QList<bool> got{item("FilePrint")->isEnabled(), item("Teach")->isEnabled(),
                          item("Help")->isEnabled(), item("Cont")->isEnabled()};
    QCOMPARE(got, expected);
    // These five stay enabled in every row.
    for (const char* always : {"FilePageSetup", "FileQuit", "AppleAbout", "Info", "ProgHelp"})
        QVERIFY2(item(always)->isEnabled(), always);
}

void ShellTest::firstMenuUpdateAfterAnAnswerBuildsTheTwoPlayerWindowHidden()
{
    startUp();
    // With no question made yet, the update builds no two-player window.
    app->Event_EnableMenuItems();
    QVERIFY(!existing<Window2>());
    t->m1().N = 1;
    // With one question made, the update builds the two-player window hidden, with Event_Open's
    // prompt, and enables Print.
    app->Event_EnableMenuItems();
    Window2* w2 = existing<Window2>();
    QVERIFY(w2);
    QVERIFY(w2->isHidden());
    QCOMPARE(w2->RorWStaticText2.text(), QStringLiteral("Player 2: Please key in your name and click 'OK'."));
    QVERIFY(item("FilePrint")->isEnabled());
}

void ShellTest::shortcutSeesTheRuleOfThisMoment()
{
    Window1& w = startUp();
    w.activateWindow();
    // Shortcuts need an active window, which some platforms cannot give.
    if (!QTest::qWaitForWindowActive(&w))
        QSKIP("No active window on this platform");
    // The last update disabled Teach Me; the state has changed since.
    w.HelpButton.setEnabled(false);
    app->Event_EnableMenuItems();
    QVERIFY(!item("Teach")->isEnabled());
    w.HelpButton.setEnabled(true);

    QSignalSpy teach(item("Teach"), &QAction::triggered);
    // Ctrl+T runs even though the last update disabled Teach: the rule is read again when the key
    // comes.
    QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(teach.count(), 1);

    // And the other way round: a command no longer on offer does not run.
    QSignalSpy cont(item("Cont"), &QAction::triggered);
    w.ContinueButton.setVisible(true);
    app->Event_EnableMenuItems();
    w.ContinueButton.setVisible(false);
    // The update enabled Continue, but its button is hidden now, so Ctrl+N runs nothing.
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(cont.count(), 0);
}

void ShellTest::shortcutsWorkInEveryWindowButBehindAModalOne_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("runs");
    // Windows that are not modal pass shortcuts on; behind a modal one they do not run.
    QTest::newRow("practice window") << "Window1" << true;
    QTest::newRow("two-player window") << "Window2" << true;
    QTest::newRow("program help") << "MainHelp" << true;
    QTest::newRow("about box, modal") << "AboutBox" << false;
    QTest::newRow("quit dialog, modal") << "QuitDialogBox2" << false;
}

void ShellTest::shortcutsWorkInEveryWindowButBehindAModalOne()
{
    QFETCH(QString, window);
    QFETCH(bool, runs);
    startUp();
    // Builds and returns the window the row names.
    plb::Window* w = &plbtest::shellWindow(window);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));

    QSignalSpy info(item("Info"), &QAction::triggered);
    QSignalSpy quit(item("FileQuit"), &QAction::triggered);
    press(w, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(info.count(), runs ? 1 : 0);
    // The Info box is closed so that the next key reaches the window under test.
    if (runs)
        existing<InfoBox>()->closeWindow();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    press(w, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(quit.count(), runs ? 1 : 0);
    // Ctrl+Q only opens the quit dialog; nothing exits.
    QVERIFY(exits.isEmpty());
}

void ShellTest::noShortcutRunsWhileAModalDialogHasAListDown_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("quit") << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("information") << QKeySequence(Qt::CTRL | Qt::Key_I);
    QTest::newRow("program help") << QKeySequence(Qt::Key_F1);
}

void ShellTest::noShortcutRunsWhileAModalDialogHasAListDown()
{
    QFETCH(QKeySequence, keys);
    Window1& w = startUp();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The registry before the keys, to compare with afterwards.
    const std::vector<plb::Window*> before = plb::WindowRegistry::all();

    // A dialog run in its own loop over the practice window, as the print dialogs are, with its
    // list dropped down when the keys come.
    QDialog dialog(&w);
    auto* list = new QComboBox(&dialog);
    list->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
    bool popupSeen = false;
    // Runs inside the dialog's own loop, once exec has started.
    QTimer::singleShot(0, [&] {
        list->showPopup();
        QWidget* popup = QApplication::activePopupWidget();
        popupSeen = popup != nullptr;
        if (popup)
            QTest::keyClick(popup, keys[0].key(), keys[0].keyboardModifiers());
        if (QApplication::activePopupWidget())
            list->hidePopup();
        // Ends exec whether or not the popup was seen.
        dialog.reject();
    });
    dialog.exec();

    QVERIFY(popupSeen);
    // The keys neither built nor destroyed any window.
    QCOMPARE(plb::WindowRegistry::all(), before);
    QVERIFY(exits.isEmpty());
}

void ShellTest::printCommandLeavesThePrintButtonDisabled_data()
{
    QTest::addColumn<int>("Que");
    // Que 0 means a single-player game; 1 means the last question was a two-player one.
    QTest::newRow("single player") << 0;
    QTest::newRow("after a two-player question") << 1;
}

void ShellTest::printCommandLeavesThePrintButtonDisabled()
{
    QFETCH(int, Que);
    Window1& w = startUp();
    t->m1().N = 2;
    t->m1().Que = Que;
    w.PrintButton.setVisible(true);
    // The File > Print command, called directly.
    app->_FilePrint_Action();
    if (Que == 0) {
        // In single play, the practice Print button ends disabled and no two-player window is
        // built.
        QVERIFY(!w.PrintButton.enabled());
        QVERIFY(!existing<Window2>());
    } else {
        // After a two-player question, the command builds the two-player window hidden and
        // disables its Print button, leaving the practice one enabled.
        Window2* w2 = existing<Window2>();
        QVERIFY(w2);
        QVERIFY(w2->isHidden());
        QVERIFY(!w2->PrintButton.enabled());
        QVERIFY(w.PrintButton.enabled());
    }
}

void ShellTest::pageSetupKeepsTheLastAcceptedSetup()
{
    startUp();
    // The fake printing service answers the page-setup dialog with this text.
    t->printing->setupAnswer = QStringLiteral("A4 portrait");
    item("FilePageSetup")->trigger();
    t->printing->setupAnswer = QStringLiteral("Letter landscape");
    item("FilePageSetup")->trigger();
    // The later accepted setup replaces the earlier one.
    QCOMPARE(t->m1().PageSetup, QStringLiteral("Letter landscape"));
    t->printing->setupAnswer.clear();   // cancelled
    item("FilePageSetup")->trigger();
    QCOMPARE(t->m1().PageSetup, QStringLiteral("Letter landscape"));
    // The dialog always starts from the platform's default.
    QCOMPARE(t->printing->setupsSeen, (QStringList{QString(), QString(), QString()}));
}

void ShellTest::programHelpShowsItsWindow()
{
    startUp();
    item("ProgHelp")->trigger();
    QVERIFY(existing<MainHelp>());
    QVERIFY(!existing<MainHelp>()->isHidden());
    QVERIFY(existing<Window1>());
}

// ---- Pictures ---------------------------------------------------------------------------------

void ShellTest::pictureReadOnceAndShared()
{
    QTemporaryDir dir;
    // Copied into a temporary folder so the file can be removed after the first read.
    QVERIFY(QFile::copy(QStringLiteral(PLB_SOURCE_RESOURCES "/Star.pict"), dir.filePath(QStringLiteral("Star.pict"))));
    t->pictures->folder = dir.path();
    const QPixmap first = Pictures::star();
    QVERIFY(!first.isNull());
    // Once read, the file is no longer needed.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("Star.pict"))));
    const QPixmap second = Pictures::star();
    // The same cache key: the second call hands back the pixmap read the first time.
    QCOMPARE(second.cacheKey(), first.cacheKey());
    // One read serves both calls.
    QCOMPARE(Pictures::filesRead(), 1);
}

void ShellTest::missingPictureIsTriedAgain()
{
    QTemporaryDir dir;
    t->pictures->folder = dir.path();
    // A missing file is not remembered as missing: the later call finds the file once it is copied
    // in.
    QVERIFY(Pictures::Cup().isNull());
    // A file that is no picture gives no picture either.
    QFile junk(dir.filePath(QStringLiteral("Cup")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    QVERIFY(Pictures::Cup().isNull());
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("Cup"))));
    QVERIFY(QFile::copy(QStringLiteral(PLB_SOURCE_RESOURCES "/Cup"), dir.filePath(QStringLiteral("Cup"))));
    QVERIFY(!Pictures::Cup().isNull());
}

void ShellTest::everyPictureLoads()
{
    using Accessor = QPixmap (*)();
    // Expected pixel size of each picture; the background matches the window's 733 by 550 design.
    const QList<QPair<Accessor, QSize>> pictures = {
        {Pictures::colour1, {32, 32}}, {Pictures::colour2, {32, 32}}, {Pictures::colour3, {32, 32}},
        {Pictures::colour4, {32, 32}}, {Pictures::colour5, {32, 32}}, {Pictures::colour6, {32, 32}},
        {Pictures::star, {32, 32}}, {Pictures::Medal, {32, 32}}, {Pictures::Cup, {32, 32}},
        {Pictures::bomb, {32, 32}}, {Pictures::Plbicon, {48, 48}}, {Pictures::PlbBack45, {733, 550}}};
    for (const auto& [accessor, size] : pictures)
        QCOMPARE(accessor().size(), size);
}

// QTEST_MAIN, unlike the Module1 test's appless main, builds an application object that the
// widgets need.
QTEST_MAIN(ShellTest)
#include "test_shell.moc"
