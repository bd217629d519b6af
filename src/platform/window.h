#pragma once
// The base of every window of the program, and the registry that keeps one instance of each
// window name: instance() builds the window on first use, existing() never builds, and a window
// that closes is forgotten at once, so the next use builds it afresh in its design state. A window
// class that has one instance is named after the class (instance<T>()); one generic class may
// serve many windows, each under its own name (instance(name, make)).

#include <QMainWindow>
#include <QPointer>
#include <array>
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

    // Set once by the program: how pictures are loaded and how a window gets the menu bar.
    static PictureLoader& pictureLoader();
    static std::function<QMenuBar*(Window*)>& menuBarFactory();

protected:
    virtual WindowDesign design() const = 0;
    // Controls given as a table (pages made from data); they are made after the declared ones
    // and found by name through controls().
    virtual std::vector<ControlSpec> controlTable() const { return {}; }
    // Binds handlers made at run time by name; the handlers that are slots of the window's class
    // are bound before it.
    virtual void bindEvents(Bindings&) {}
    // Runs once every control exists and every declared handle is set, before the Open events.
    virtual void controlsBuilt(const BuiltControls&) {}

    // ---- Declaring controls (PLB_CONTROL, PLB_CONTROL_ARRAY) ---------------------------------
    // Each declaration records its control's design, in declaration order, which is the order
    // of creation; build() makes the controls and then sets every declared handle, found by name
    // as any look-up is: a handle of another kind than its control stops the program there.
    template <class H> H declareControl(H* member, const char* name, ControlSpec spec)
    {
        spec.name = QString::fromLatin1(name);
        const QString key = spec.name;
        declared_.push_back({std::move(spec), [member, key](const BuiltControls& b) { *member = b.get<H>(key); return true; }});
        return H();
    }

    template <class H, std::size_t N>
    std::array<H, N> declareArray(std::array<H, N>* members, const char* name, std::initializer_list<ControlSpec> specs)
    {
        for (ControlSpec spec : specs) {
            spec.name = QString::fromLatin1(name);
            const int i = spec.index;
            const QString key = spec.name;
            declared_.push_back({std::move(spec), [members, key, i](const BuiltControls& b) {
                if (i < 0 || i >= int(N))
                    return false;
                (*members)[i] = b.get<H>(key, i);
                return true;
            }});
        }
        return {};
    }

    // The design's font names.
    static inline const QString System = QStringLiteral("System");
    static inline const QString Geneva = QStringLiteral("Geneva");
    static inline const QString Helvetica = QStringLiteral("Helvetica");
    static inline const QString Times = QStringLiteral("Times");
    static inline const QString Arial = QStringLiteral("Arial");

    // The control factories, reachable unqualified from a window's class body.
    static ControlSpec staticText(int l, int t, int w, int h, const QString& text = QString()) { return plb::staticText(l, t, w, h, text); }
    static ControlSpec pushButton(int l, int t, int w, int h, const QString& caption) { return plb::pushButton(l, t, w, h, caption); }
    static ControlSpec checkBox(int l, int t, int w, int h) { return plb::checkBox(l, t, w, h); }
    static ControlSpec radioButton(int l, int t, int w, int h) { return plb::radioButton(l, t, w, h); }
    static ControlSpec popupMenu(int l, int t, int w, int h, const QStringList& items) { return plb::popupMenu(l, t, w, h, items); }
    static ControlSpec textField(int l, int t, int w, int h) { return plb::textField(l, t, w, h); }
    static ControlSpec imageWell(int index, int l, int t, int w, int h, const QString& picture) { return plb::imageWell(index, l, t, w, h, picture); }
    static ControlSpec canvas(int l, int t, int w, int h) { return plb::canvas(l, t, w, h); }
    static ControlSpec tabPanel(int l, int t, int w, int h, const QStringList& tabs) { return plb::tabPanel(l, t, w, h, tabs); }
    static ControlSpec line(int x1, int y1, int x2, int y2, const QColor& colour = Qt::black) { return plb::line(x1, y1, x2, y2, colour); }
    static ControlSpec rectangle(int l, int t, int w, int h) { return plb::rectangle(l, t, w, h); }
    static ControlSpec timer(int periodMs) { return plb::timer(periodMs); }
    static ControlSpec staticText(const QString& n, int l, int t, int w, int h, const QString& text = QString()) { return plb::staticText(n, l, t, w, h, text); }
    static ControlSpec pushButton(const QString& n, int l, int t, int w, int h, const QString& caption) { return plb::pushButton(n, l, t, w, h, caption); }
    static ControlSpec line(const QString& n, int x1, int y1, int x2, int y2, const QColor& colour = Qt::black) { return plb::line(n, x1, y1, x2, y2, colour); }

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void forget();
    // Stops every handler of this window from running again.
    void silence() { *live_ = false; }
    friend class WindowRegistry;

    struct Declared {
        ControlSpec spec;
        // Sets the handle; false for a member outside its array of handles.
        std::function<bool(const BuiltControls&)> attach;
    };

    QWidget* content_;
    std::vector<Declared> declared_;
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

// Declares a control of a window as a member handle named like the control, with its design:
//     PLB_CONTROL(PushButton, OKButton, pushButton(599, 375, 75, 20, "OK").fontOf(System, 12));
// The member is plb::PushButton OKButton; the control is made in declaration order and the handle
// set before any Open event runs.
#define PLB_CONTROL(Type, Name, ...) \
    plb::Type Name = this->declareControl<plb::Type>(&Name, #Name, __VA_ARGS__)

// Declares a control array: members indexed as the design numbers them (each spec gives its own
// index), N one more than the highest index.
#define PLB_CONTROL_ARRAY(Type, Name, N, ...) \
    std::array<plb::Type, N> Name = this->declareArray<plb::Type, N>(&Name, #Name, {__VA_ARGS__})
