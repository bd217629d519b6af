/*
 * Builds each window from its design and its control specs, and keeps one live window per name.
 * WindowRegistry::instance makes and names a window, records it, then calls build. build fixes the
 * content area, binds handlers, makes the controls, sets the declared handles, runs the Open
 * events and shows the window. A close goes through closeEvent, where the close-box rule or
 * Event_CancelClose may refuse it; an accepted close silences the window's handlers and drops it
 * from the registry. ContentArea passes painting and mouse presses on to the window's bound
 * Event_Paint and Event_MouseDown.
 */
#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/graphics.h"

namespace plb {

namespace {

// The fixed content area: the origin of every design coordinate, with the background picture.
class ContentArea : public QWidget {
public:
    explicit ContentArea(QWidget* parent) : QWidget(parent) {}

    // Drawn at its own size from the top-left corner, over backColour; neither is scaled to the
    // widget.
    QPixmap background;
    QColor backColour;
    // Handlers held by the window's bindings and set by build; they stay null until then, so an
    // early paint only draws the background and an early press reaches no handler.
    const PaintHandler* paint = nullptr;
    const PointQueryHandler* mouseDown = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Painted in layers: the colour first, then the picture, then the bound paint handler on
        // top, sized to the content area.
        QPainter p(this);
        if (backColour.isValid())
            p.fillRect(rect(), backColour);
        if (!background.isNull())
            p.drawPixmap(0, 0, background);
        if (paint) {
            PainterGraphics g(p, width(), height());
            (*paint)(g);
        }
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        // The press point is in content-area coordinates, which are the design's own coordinates.
        if (mouseDown)
            (*mouseDown)(e->position().toPoint().x(), e->position().toPoint().y());
        QWidget::mousePressEvent(e);
    }
};

} // namespace

Window::Window() : content_(new ContentArea(this))
{
    setCentralWidget(content_);
    // The window is deleted once it has closed, which nulls its pointer in the registry.
    setAttribute(Qt::WA_DeleteOnClose);
}

Window::~Window()
{
    forget();
}

PictureLoader& Window::pictureLoader()
{
    static PictureLoader loader;
    return loader;
}

std::function<QMenuBar*(Window*)>& Window::menuBarFactory()
{
    static std::function<QMenuBar*(Window*)> factory;
    return factory;
}

void Window::build()
{
    // The guard makes build run once; any later call returns at once.
    if (isBuilt_)
        return;
    isBuilt_ = true;
    const WindowDesign d = design();
    // A window that the registry did not name takes its class name after the last colon, so
    // app::Window1 becomes Window1.
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(metaObject()->className()).section(QLatin1Char(':'), -1));

    auto* area = static_cast<ContentArea*>(content_);
    if (!d.background.isEmpty() && pictureLoader())
        area->background = pictureLoader()(d.background);
    area->backColour = d.backColour;
    // ContentArea fills this colour itself in paintEvent.
    if (d.backColour.isValid())
        area->setAutoFillBackground(false);
    if (d.menuBar && menuBarFactory())
        setMenuBar(menuBarFactory()(this));

    closeBox_ = d.closeBox;
    // The platform puts the program's name in an empty title bar; a blank keeps it empty.
    setWindowTitle(d.title.isEmpty() ? QStringLiteral(" ") : d.title);
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (d.closeBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    content_->setFixedSize(d.size);
    // With the content fixed, the main window's layout fixes the whole window, menu bar included,
    // so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (d.modal)
        setWindowModality(Qt::ApplicationModal);

    bindings_ = Bindings(name());
    bindSlots(this, Window::staticMetaObject, bindings_);
    bindEvents(bindings_);
    std::vector<ControlSpec> table;
    table.reserve(declared_.size());
    // Declared controls come first and the table after them, so controls are created in
    // declaration order and then in table order.
    for (const Declared& d : declared_)
        table.push_back(d.spec);
    for (ControlSpec& s : controlTable())
        table.push_back(std::move(s));
    built_ = ControlBuilder::build(content_, table, bindings_, pictureLoader(), live_);
    // Handles are set only after every control exists. A declared array member whose index falls
    // outside its array stops the program.
    for (const Declared& d : declared_)
        if (!d.attach(built_))
            qFatal("%s: %s(%d) does not fit its array of handles", qPrintable(name()), qPrintable(d.spec.name), d.spec.index);
    declared_.clear();
    area->paint = bindings_.find<PaintHandler>(QStringLiteral("Event_Paint"));
    area->mouseDown = bindings_.find<PointQueryHandler>(QStringLiteral("Event_MouseDown"));
    // These look-ups name the window events that closeEvent and changeEvent call later, so the
    // check of unused handlers below counts them as bound.
    bindings_.find<PlainHandler>(QStringLiteral("Event_Activate"));
    bindings_.find<PlainHandler>(QStringLiteral("Event_Deactivate"));
    bindings_.find<PlainHandler>(QStringLiteral("Event_Close"));
    bindings_.find<CloseQueryHandler>(QStringLiteral("Event_CancelClose"));
    // Runs before any Open event, so those handlers find every handle already set.
    controlsBuilt(built_);

    ControlBuilder::open(built_, bindings_);
    if (const PlainHandler* open = bindings_.find<PlainHandler>(QStringLiteral("Event_Open")))
        (*open)();

    // A handler whose name matches no control event and no window event would never run.
    const QStringList unused = bindings_.unused();
    if (!unused.isEmpty())
        qFatal("%s: handlers bound to nothing: %s", qPrintable(name()), qPrintable(unused.join(QLatin1String(", "))));

    if (d.visible) {
        if (d.modal) {
            // Centred on the screen of the window that opened it.
            QWidget* opener = QApplication::activeWindow();
            QScreen* screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
            // adjustSize first, so rect() covers the fixed size. Example: a 733 by 550 window on a
            // screen whose available centre is (960,540) has a rect centre of (366,274) and moves
            // to (594,266).
            adjustSize();
            if (screen)
                move(screen->availableGeometry().center() - rect().center());
        }
        show();
        // A modal dialog takes the keyboard at once, so Return and Escape reach it.
        if (d.modal) {
            raise();
            activateWindow();
        }
    }
}

bool Window::requestClose(bool appQuitting)
{
    quitting_ = appQuitting;
    // quitting_ holds only for this one close, so a later close from the close box passes false.
    const bool closed = close();
    quitting_ = false;
    return closed;
}

void Window::closeWindow()
{
    // forced_ skips both the close-box rule and Event_CancelClose; Event_Close still runs.
    forced_ = true;
    close();
}

void Window::closeEvent(QCloseEvent* e)
{
    if (!forced_) {
        // A window without a close box ignores the window manager's close request.
        if (e->spontaneous() && !closeBox_) {
            e->ignore();
            return;
        }
        if (auto* h = bindings_.find<CloseQueryHandler>(QStringLiteral("Event_CancelClose"))) {
            // The handler receives the quitting flag set by requestClose; a true result refuses
            // the close.
            if ((*h)(quitting_)) {
                e->ignore();
                return;
            }
        }
    }
    e->accept();
    if (auto* h = bindings_.find<PlainHandler>(QStringLiteral("Event_Close")))
        (*h)();
    // Silencing first keeps handlers from running while the window is torn down; forgetting it
    // lets the next instance build it afresh in its design state.
    silence();
    forget();
}

void Window::forget()
{
    WindowRegistry::forget(this);
}

namespace {
// Presses the first of the buttons that is shown and enabled.
bool pressFirstLive(const QList<PushButton>& buttons)
{
    // Buttons are tried in the order that BuiltControls lists them.
    for (PushButton b : buttons) {
        if (b.widget()->isVisible() && b.widget()->isEnabled()) {
            b.press();
            return true;
        }
    }
    return false;
}
} // namespace

bool Window::pressDefault() { return pressFirstLive(built_.defaultButtons()); }
bool Window::pressCancel() { return pressFirstLive(built_.cancelButtons()); }

void Window::keyPressEvent(QKeyEvent* e)
{
    // When no default button is live, Return or Enter falls through to QMainWindow.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && pressDefault())
        return;
    if (e->key() == Qt::Key_Escape && pressCancel())
        return;
    QMainWindow::keyPressEvent(e);
}

void Window::changeEvent(QEvent* e)
{
    // Before build there are no bindings to call.
    if (e->type() == QEvent::ActivationChange && isBuilt_) {
        const QString name = isActiveWindow() ? QStringLiteral("Event_Activate") : QStringLiteral("Event_Deactivate");
        if (auto* h = bindings_.find<PlainHandler>(name))
            (*h)();
    }
    QMainWindow::changeEvent(e);
}

// ---- WindowRegistry --------------------------------------------------------------------------

std::map<QString, QPointer<Window>>& WindowRegistry::windows()
{
    static std::map<QString, QPointer<Window>> map;
    return map;
}

Window& WindowRegistry::instance(const QString& name, const Maker& make)
{
    if (Window* w = existing(name))
        return *w;
    Window* w = make();
    w->setObjectName(name);
    // The window is recorded before build, so a call for this name during build returns this
    // window and does not make a second one.
    windows()[name] = w;
    w->build();
    return *w;
}

Window* WindowRegistry::existing(const QString& name)
{
    auto it = windows().find(name);
    // A deleted window leaves a null pointer behind until forget erases its entry.
    if (it == windows().end() || it->second.isNull())
        return nullptr;
    return it->second.data();
}

std::vector<Window*> WindowRegistry::all()
{
    std::vector<Window*> out;
    for (auto& [name, w] : windows())
        if (!w.isNull())
            out.push_back(w.data());
    return out;
}

void WindowRegistry::forget(Window* w)
{
    for (auto it = windows().begin(); it != windows().end();) {
        // The same pass also erases the entries of windows that are already deleted.
        if (it->second.isNull() || it->second.data() == w)
            it = windows().erase(it);
        else
            ++it;
    }
}

void WindowRegistry::destroyAll()
{
    // The loop walks the separate vector that all() returns, so erasing map entries inside it does
    // not disturb the loop. The destructor calls forget again and finds nothing left.
    for (Window* w : all()) {
        forget(w);
        w->silence();
        delete w;
    }
}

} // namespace plb
