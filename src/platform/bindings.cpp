#include "platform/bindings.h"

#include <QMetaMethod>
#include <optional>

namespace plb {

namespace {

// Runs slot `index` of the object with the arguments in `argv` (argv[0] takes the result), as
// Qt's own signal delivery does.
void call(QObject* object, int index, void** argv)
{
    QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, index, argv);
}

// The handler that runs the slot, by the slot's signature; an empty handler for a signature that
// no event has.
std::optional<Handler> handlerFor(QObject* o, const QMetaMethod& m)
{
    const int i = m.methodIndex();
    const QByteArray result = m.typeName();
    QByteArray parameters = m.parameterTypes().join(',');
    // The painting handlers take the page graphics, however their header spells its namespace.
    if (parameters.endsWith("Graphics&") && !parameters.contains(','))
        parameters = "Graphics&";
    const QByteArray signature = result + '(' + parameters + ')';

    if (signature == "void()")
        return PlainHandler([o, i] { void* a[] = {nullptr}; call(o, i, a); });
    if (signature == "bool(QString)")
        return KeyHandler([o, i](const QString& key) {
            bool refused = false;
            void* a[] = {&refused, const_cast<QString*>(&key)};
            call(o, i, a);
            return refused;
        });
    if (signature == "void(int,int)")
        return PointHandler([o, i](int x, int y) { void* a[] = {nullptr, &x, &y}; call(o, i, a); });
    if (signature == "bool(int,int)")
        return PointQueryHandler([o, i](int x, int y) {
            bool asked = false;
            void* a[] = {&asked, &x, &y};
            call(o, i, a);
            return asked;
        });
    if (signature == "void(Graphics&)")
        return PaintHandler([o, i](Graphics& g) { void* a[] = {nullptr, &g}; call(o, i, a); });
    if (signature == "bool(bool)")
        return CloseQueryHandler([o, i](bool appQuitting) {
            bool refused = false;
            void* a[] = {&refused, &appQuitting};
            call(o, i, a);
            return refused;
        });
    return std::nullopt;
}

} // namespace

void bindSlots(QObject* object, const QMetaObject& base, Bindings& b)
{
    const QMetaObject* meta = object->metaObject();
    for (int i = base.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() != QMetaMethod::Slot)
            continue;
        std::optional<Handler> h = handlerFor(object, m);
        if (!h)
            qFatal("%s: slot %s has the signature of no event", qPrintable(b.window()), m.methodSignature().constData());
        b.bind(QString::fromLatin1(m.name()), std::move(*h));
    }
}

} // namespace plb
