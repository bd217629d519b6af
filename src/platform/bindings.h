#pragma once
// Event handlers bound by name: a window's handler methods are its slots, bound under their own
// names ("StartButton_Action", "Answer1_KeyDown", "Event_Open"), and the builder connects each
// control event to the handler named after the control and the event. Handlers made at run time
// (a page's handlers from its table) are bound by name with bind().

#include <QHash>
#include <QMetaObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <variant>

namespace plb {

class Graphics;

using PlainHandler = std::function<void()>;                   // Action, Change, MouseEnter...
using KeyHandler = std::function<bool(const QString&)>;       // KeyDown: true refuses the key
using PointHandler = std::function<void(int, int)>;           // MouseMove, MouseUp
using PointQueryHandler = std::function<bool(int, int)>;      // MouseDown: true asks for MouseUp
using PaintHandler = std::function<void(Graphics&)>;          // Paint
using CloseQueryHandler = std::function<bool(bool)>;          // CancelClose: true refuses

using Handler = std::variant<PlainHandler, KeyHandler, PointHandler, PointQueryHandler,
                             PaintHandler, CloseQueryHandler>;

class Bindings {
public:
    // The handlers of the window of that name, which every mistake found in them names.
    explicit Bindings(const QString& window = QString()) : window_(window) {}
    const QString& window() const { return window_; }

    void bind(const QString& name, Handler h) { handlers_.insert(name, std::move(h)); }
    // Takes back a handler bound earlier: for an event the window turns out not to have.
    void unbind(const QString& name) { handlers_.remove(name); }

    // The handler of that name with that signature, or nullptr; a handler of another signature
    // is a mistake in the window and stops the program.
    template <class H> const H* find(const QString& name)
    {
        auto it = handlers_.constFind(name);
        if (it == handlers_.constEnd())
            return nullptr;
        used_.insert(name);
        const H* h = std::get_if<H>(&it.value());
        if (!h)
            qFatal("%s: handler %s has the wrong signature for its event", qPrintable(window_), qPrintable(name));
        return h;
    }

    // Handlers that no control or window event asked for: names that match nothing.
    QStringList unused() const
    {
        QStringList out;
        for (auto it = handlers_.constBegin(); it != handlers_.constEnd(); ++it)
            if (!used_.contains(it.key()))
                out << it.key();
        out.sort();
        return out;
    }

private:
    QString window_;
    QHash<QString, Handler> handlers_;
    QSet<QString> used_;
};

// Binds every slot that the object's class declares, below `base` in its class chain, as the
// handler of its own name ("StartButton_Action", "Answer1_KeyDown", "Event_Open"), of the kind
// its signature gives. A slot of any other signature is a mistake and stops the program.
void bindSlots(QObject* object, const QMetaObject& base, Bindings& b);

} // namespace plb
