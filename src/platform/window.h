#pragma once
// The base of every window of the program, and the registry that keeps one instance of each
// window name: instance() builds the window on first use, existing() never builds, and a window
// that closes is forgotten at once, so the next use builds it afresh in its design state. A window
// class that has one instance is named after the class (instance<T>()); one generic class may
// serve many windows, each under its own name (instance(name, make)).

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "platform/bindings.h"
#include "platform/controls.h"

class QMenuBar;

namespace plb {

struct WindowDesign {
    QString title;
    QSize size;                  // the content area, fixed
    bool closeBox = true;
    bool visible = true;         // shown as soon as it is built
    bool modal = false;          // an application-modal dialog, centred on the opening window
    bool menuBar = false;        // shows the program's menu bar
    QString background;          // picture drawn from the top-left corner
    QColor backColour;           // invalid: the platform's window colour

    WindowDesign() = default;
    WindowDesign(const QString& t, int width, int height) : title(t), size(width, height) {}

    // Chained setters, as in a control table.
    WindowDesign& withoutCloseBox() { closeBox = false; return *this; }
    WindowDesign& hidden() { visible = false; return *this; }
    WindowDesign& withMenuBar() { menuBar = true; return *this; }
    WindowDesign& picture(const QString& name) { background = name; return *this; }
    WindowDesign& colour(const QColor& c) { backColour = c; return *this; }
    // A movable modal dialog without a close box.
    WindowDesign& dialog() { modal = true; closeBox = false; return *this; }
};

class Window : public QMainWindow {
    Q_OBJECT
public:
    Window();
    ~Window() override;

    // The window's name: its key in the registry and its objectName.
    QString name() const { return objectName(); }

    // Makes the controls, binds the events, runs the Open events and shows the window when its
    // design says so. Called once by the registry.
    void build();

    QWidget* content() const { return content_; }
    const BuiltControls& controls() const { return built_; }
    const Bindings& bindings() const { return bindings_; }

    // Asks the window to close as its close box would; false when its close request refuses.
    bool requestClose(bool appQuitting = false);
    // Closes the window from code: its close request is not asked, its close event runs.
    void closeWindow();

    // Presses the shown and enabled default button (Return) or cancel button (Escape); true when
    // one was pressed.
    bool pressDefault();
    bool pressCancel();

    void refresh() { update(); content_->update(); }

    // Set once by the program: how pictures are loaded and how a window gets the menu bar.
    static PictureLoader& pictureLoader();
    static std::function<QMenuBar*(Window*)>& menuBarFactory();

protected:
    virtual WindowDesign design() const = 0;
    virtual std::vector<ControlSpec> controlTable() const = 0;
    // Registers the window's handlers by name (PLB_BIND).
    virtual void bindEvents(Bindings&) {}
    // Takes the typed handles of the controls the handlers use.
    virtual void attach(const BuiltControls&) {}

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void forget();
    // Stops every handler of this window from running again.
    void silence() { *live_ = false; }
    friend class WindowRegistry;

    QWidget* content_;
    Bindings bindings_;
    BuiltControls built_;
    bool isBuilt_ = false;
    bool closeBox_ = true;
    std::shared_ptr<bool> live_ = std::make_shared<bool>(true);
    bool quitting_ = false;
    bool forced_ = false;
};

// One instance per window name.
class WindowRegistry {
public:
    using Maker = std::function<Window*()>;

    // The window of that name, built by make (and named) on first use.
    static Window& instance(const QString& name, const Maker& make);
    static Window* existing(const QString& name);

    // The name of a window class that has one instance: its class name without the namespace.
    template <class T> static QString nameOf()
    {
        const QString full = QString::fromLatin1(T::staticMetaObject.className());
        return full.mid(full.lastIndexOf(QLatin1Char(':')) + 1);
    }

    template <class T> static T& instance()
    {
        return static_cast<T&>(instance(nameOf<T>(), [] { return new T(); }));
    }

    template <class T> static T* existing() { return qobject_cast<T*>(existing(nameOf<T>())); }

    // Every live window, in no particular order.
    static std::vector<Window*> all();
    static void forget(Window* w);
    // Destroys every window at once, without asking them (the end of a test, or of the run).
    static void destroyAll();

private:
    static std::map<QString, QPointer<Window>>& windows();
};

template <class T> T& instance() { return WindowRegistry::instance<T>(); }
template <class T> T* existing() { return WindowRegistry::existing<T>(); }

} // namespace plb
