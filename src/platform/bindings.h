#pragma once
// Event handlers bound by name: a window registers its handler methods under their own names
// ("StartButton_Action", "Answer1_KeyDown", "Event_Open"), and the builder connects each control
// event to the handler named after the control and the event.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>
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
    template <class W> void bind(const QString& name, W* w, void (W::*f)())
    { handlers_.insert(name, PlainHandler([w, f] { (w->*f)(); })); }
    template <class W> void bind(const QString& name, W* w, bool (W::*f)(const QString&))
    { handlers_.insert(name, KeyHandler([w, f](const QString& k) { return (w->*f)(k); })); }
    template <class W> void bind(const QString& name, W* w, void (W::*f)(int, int))
    { handlers_.insert(name, PointHandler([w, f](int x, int y) { (w->*f)(x, y); })); }
    template <class W> void bind(const QString& name, W* w, bool (W::*f)(int, int))
    { handlers_.insert(name, PointQueryHandler([w, f](int x, int y) { return (w->*f)(x, y); })); }
    template <class W> void bind(const QString& name, W* w, void (W::*f)(Graphics&))
    { handlers_.insert(name, PaintHandler([w, f](Graphics& g) { (w->*f)(g); })); }
    template <class W> void bind(const QString& name, W* w, bool (W::*f)(bool))
    { handlers_.insert(name, CloseQueryHandler([w, f](bool q) { return (w->*f)(q); })); }

    void bind(const QString& name, Handler h) { handlers_.insert(name, std::move(h)); }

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
            qFatal("Handler %s has the wrong signature for its event", qPrintable(name));
        return h;
    }

    bool has(const QString& name) const { return handlers_.contains(name); }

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
    QHash<QString, Handler> handlers_;
    QSet<QString> used_;
};

} // namespace plb

// Binds a handler method under its own name: PLB_BIND(b, StartButton_Action).
#define PLB_BIND(b, method) \
    (b).bind(QStringLiteral(#method), this, &std::remove_pointer_t<decltype(this)>::method)
