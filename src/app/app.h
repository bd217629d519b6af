#pragma once
// The application object: the one menu bar and its nine commands, which menu items are
// enabled, and quitting. Exactly one App exists while the program runs.

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

class App : public QObject {
    Q_OBJECT
public:
    // Builds the menu bar, binds the commands to its items by name and tells the windows how
    // to get their pictures and the menu bar.
    App();
    ~App() override;

    static App& current();

    // Works out which menu items are enabled; runs before a menu opens and before a shortcut.
    void Event_EnableMenuItems();

    // The menu commands; each returns false.
    bool _AppleAbout_Action();
    bool _FileQuit_Action();
    bool _FilePrint_Action();
    bool _FilePageSetup_Action();
    bool _Cont_Action();
    bool _Help_Action();
    bool _Info_Action();
    bool _ProgHelp_Action();
    bool _Teach_Action();

    // The menu item of that name, or nullptr.
    QAction* item(const QString& name) const;
    // The three menus, File, Activity and Help, shared by every window's bar.
    QList<QMenu*> menus() const { return menus_; }
    // A menu bar for a window, showing the shared menus and items.
    QMenuBar* makeMenuBar(QWidget* window) const;

    // Quitting: asks the practice window first, then every other window, to close; stops at the
    // first refusal; when all have closed, ends the run with `status`.
    void quit(int status);

    // What ends the run; the tests put a recorder here.
    static std::function<void(int)>& exitHook();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addItem(QMenu* menu, const QString& name, const QString& text, const QString& shortcut,
                     bool autoEnable, bool (App::*command)());
    void addSeparator(QMenu* menu, const QString& name);

    QList<QMenu*> menus_;
    QHash<QString, QAction*> items_;
    QList<QAction*> managed_;   // items enabled only by Event_EnableMenuItems
};
