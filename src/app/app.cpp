#include "app/app.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "windows/dialogs.h"
#include "core/pictures.h"
#include "core/runcontext.h"
#include "windows/help/mainhelp.h"
#include "windows/practice/window1.h"
#include "windows/pagelist.h"
#include "windows/twoplayer/window2.h"

using plb::existing;
using plb::instance;

namespace {
App* currentApp = nullptr;
}

App::App()
{
    if (currentApp)
        qFatal("Only one App may exist at a time");
    currentApp = this;
    registerPageGroups();

    // The menu bar: File, Activity, Help. Items whose auto-enable flag is off are enabled only
    // by Event_EnableMenuItems.
    auto* file = new QMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("UntitledMenu2"));
    addItem(file, QStringLiteral("FilePageSetup"), QStringLiteral("Page Setup..."), QString(), false, &App::_FilePageSetup_Action);
    addItem(file, QStringLiteral("FilePrint"), QStringLiteral("Print..."), QStringLiteral("Ctrl+P"), false, &App::_FilePrint_Action);
    QAction* quitItem = addItem(file, QStringLiteral("FileQuit"), QStringLiteral("Quit Pellumbrastine"), QStringLiteral("Ctrl+Q"), true, &App::_FileQuit_Action);
    quitItem->setMenuRole(QAction::QuitRole);

    auto* activity = new QMenu(QStringLiteral("Activity"));
    activity->setObjectName(QStringLiteral("Activity"));
    addItem(activity, QStringLiteral("Info"), QStringLiteral("Info..."), QStringLiteral("Ctrl+I"), true, &App::_Info_Action);
    addSeparator(activity, QStringLiteral("UntitledMenu1"));
    addItem(activity, QStringLiteral("Teach"), QStringLiteral("Teach Me (Tutorial)..."), QStringLiteral("Ctrl+T"), false, &App::_Teach_Action);
    addSeparator(activity, QStringLiteral("UntitledMenu0"));
    addItem(activity, QStringLiteral("Help"), QStringLiteral("Help Me..."), QStringLiteral("Ctrl+H"), false, &App::_Help_Action);
    addItem(activity, QStringLiteral("Cont"), QStringLiteral("Continue (Next Sum)..."), QStringLiteral("Ctrl+N"), false, &App::_Cont_Action);

    auto* help = new QMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    addItem(help, QStringLiteral("ProgHelp"), QStringLiteral("Pellumbrastine Help..."), QStringLiteral("F1"), true, &App::_ProgHelp_Action);
    QAction* about = addItem(help, QStringLiteral("AppleAbout"), QStringLiteral("About Pellumbrastine..."), QString(), false, &App::_AppleAbout_Action);
    about->setMenuRole(QAction::AboutRole);

    menus_ = {file, activity, help};
    for (QMenu* m : menus_)
        connect(m, &QMenu::aboutToShow, this, &App::Event_EnableMenuItems);
    Event_EnableMenuItems();

    plb::Window::pictureLoader() = [](const QString& name) { return Pictures::byName(name); };
    plb::Window::menuBarFactory() = [this](plb::Window* w) { return makeMenuBar(w); };
    QuitDialogBox::quitHandler() = [this](int status) { quit(status); };
    qApp->installEventFilter(this);
    // Only the quit path ends the program: closing a window, even the last one shown, never does.
    QApplication::setQuitOnLastWindowClosed(false);
}

App::~App()
{
    qApp->removeEventFilter(this);
    plb::Window::pictureLoader() = nullptr;
    plb::Window::menuBarFactory() = nullptr;
    QuitDialogBox::quitHandler() = nullptr;
    qDeleteAll(menus_);
    currentApp = nullptr;
}

App& App::current()
{
    if (!currentApp)
        qFatal("No application object");
    return *currentApp;
}

std::function<void(int)>& App::exitHook()
{
    static std::function<void(int)> hook = [](int status) { QCoreApplication::exit(status); };
    return hook;
}

QAction* App::addItem(QMenu* menu, const QString& name, const QString& text, const QString& shortcut,
                      bool autoEnable, bool (App::*command)())
{
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    if (!shortcut.isEmpty()) {
        a->setShortcut(QKeySequence(shortcut));
        // In every window of the program, also those without a menu bar; a modal dialog blocks
        // them as it blocks the menus.
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
    if (!autoEnable)
        managed_ << a;
    // A command that returns false leaves the platform's own action to run; of these items
    // only Quit has one.
    const bool isQuit = name == QLatin1String("FileQuit");
    connect(a, &QAction::triggered, this, [this, command, isQuit] {
        // A modal dialog or page holds the program until it closes. Qt lets an application
        // shortcut through while one of the dialog's lists or menus is down; it runs nothing.
        if (QApplication::activeModalWidget())
            return;
        if (!(this->*command)() && isQuit)
            quit(0);
    });
    items_.insert(name, a);
    return a;
}

void App::addSeparator(QMenu* menu, const QString& name)
{
    QAction* s = menu->addSeparator();
    s->setObjectName(name);
    items_.insert(name, s);
}

QAction* App::item(const QString& name) const
{
    return items_.value(name);
}

QMenuBar* App::makeMenuBar(QWidget* window) const
{
    auto* bar = new QMenuBar(window);
    for (QMenu* m : menus_)
        bar->addMenu(m);
    return bar;
}

bool App::eventFilter(QObject* watched, QEvent* event)
{
    // The enabled flags are brought up to date before a shortcut of the menu bar is matched.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(event);
        const QKeySequence typed(k->keyCombination());
        for (QAction* a : std::as_const(items_)) {
            if (!a->shortcut().isEmpty() && a->shortcut().matches(typed) == QKeySequence::ExactMatch) {
                Event_EnableMenuItems();
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- Enabling ---------------------------------------------------------------------------------

void App::Event_EnableMenuItems()
{
    for (QAction* a : std::as_const(managed_))
        a->setEnabled(false);

    item(QStringLiteral("FilePageSetup"))->setEnabled(true);
    item(QStringLiteral("FileQuit"))->setEnabled(true);
    item(QStringLiteral("AppleAbout"))->setEnabled(true);

    // Without a practice window (only while the program ends) nothing more is on offer.
    Window1* w1 = existing<Window1>();
    if (!w1)
        return;

    // Print: a question made and no OK button waiting in either window. The two-player window
    // is reached only once the practice window's OK button is hidden.
    if (mod().N != 0 && !w1->OKButton.visible()) {
        Window2& w2 = instance<Window2>();
        if (!w2.OKButton1.visible() && !w2.OKButton2.visible())
            item(QStringLiteral("FilePrint"))->setEnabled(true);
    }

    const QString caption = w1->HelpButton.caption();
    if (caption == QLatin1String("Teach Me") && w1->HelpButton.enabled() && !w1->isHidden())
        item(QStringLiteral("Teach"))->setEnabled(true);
    if (caption == QLatin1String("Help Me") && w1->HelpButton.enabled())
        item(QStringLiteral("Help"))->setEnabled(true);
    if (w1->ContinueButton.visible())
        item(QStringLiteral("Cont"))->setEnabled(true);
}

// ---- Commands ---------------------------------------------------------------------------------

bool App::_AppleAbout_Action()
{
    instance<AboutBox>();
    return false;
}

bool App::_FileQuit_Action()
{
    // Nothing of its own: the platform's quit follows.
    return false;
}

bool App::_FilePrint_Action()
{
    if (mod().Que != 0) {
        Window2& w2 = instance<Window2>();
        w2.PrintButton.setEnabled(true);
        w2.PrintButton.press();
        // The window may have been closed meanwhile; its handle is then empty.
        w2.PrintButton.setEnabled(false);
    } else {
        Window1& w1 = instance<Window1>();
        w1.PrintButton.setEnabled(true);
        w1.PrintButton.press();
        w1.PrintButton.setEnabled(false);
    }
    return false;
}

bool App::_FilePageSetup_Action()
{
    // The dialog starts from the platform's default setup; a cancelled dialog changes nothing.
    const QString setup = ctx().printing().pageSetupDialog(QString());
    if (!setup.isEmpty())
        mod().PageSetup = setup;
    return false;
}

bool App::_Cont_Action()
{
    instance<Window1>().ContinueButton.press();
    return false;
}

bool App::_Help_Action()
{
    instance<Window1>().HelpButton.press();
    return false;
}

bool App::_Info_Action()
{
    instance<Window1>().InfoButton.press();
    return false;
}

bool App::_ProgHelp_Action()
{
    MainHelp& help = instance<MainHelp>();
    help.show();
    help.raise();
    return false;
}

bool App::_Teach_Action()
{
    instance<Window1>().HelpButton.press();
    return false;
}

// ---- Quitting ---------------------------------------------------------------------------------

void App::quit(int status)
{
    // The practice window decides first; while it refuses, no window is closed.
    if (Window1* w1 = existing<Window1>()) {
        if (!w1->requestClose(true))
            return;
    }
    for (plb::Window* w : plb::WindowRegistry::all()) {
        if (!w->requestClose(true))
            return;
    }
    exitHook()(status);
}
