/*
 * Builds ControlSpec values for each control kind. Each factory starts from make, which sets only
 * the kind and the box, then fills the fields its kind uses. Every other field keeps the struct's
 * default until a chained setter changes it. Each named overload builds the spec through its
 * unnamed twin, then sets the name through named.
 */
#include "platform/controlspec.h"

namespace plb {

namespace {
// The box is QRect(left, top, width, height), so the last two arguments are a size and not a far
// corner.
ControlSpec make(ControlKind kind, int left, int top, int width, int height)
{
    ControlSpec s;
    s.kind = kind;
    s.box = QRect(left, top, width, height);
    return s;
}

// Takes the spec by value, sets the name on that copy and returns it, so it can wrap a factory
// call directly.
ControlSpec named(ControlSpec s, const QString& name)
{
    s.name = name;
    return s;
}
} // namespace

// Static text and text fields get an explicit black; every other kind leaves textColor invalid,
// which means the control's own default.
ControlSpec staticText(int left, int top, int width, int height, const QString& text)
{
    ControlSpec s = make(ControlKind::StaticText, left, top, width, height);
    s.text = text;
    s.textColor = Qt::black;
    return s;
}

ControlSpec pushButton(int left, int top, int width, int height, const QString& caption)
{
    ControlSpec s = make(ControlKind::PushButton, left, top, width, height);
    s.text = caption;
    return s;
}

ControlSpec checkBox(int left, int top, int width, int height)
{
    return make(ControlKind::CheckBox, left, top, width, height);
}

ControlSpec radioButton(int left, int top, int width, int height)
{
    return make(ControlKind::RadioButton, left, top, width, height);
}

ControlSpec popupMenu(int left, int top, int width, int height, const QStringList& items)
{
    ControlSpec s = make(ControlKind::PopupMenu, left, top, width, height);
    s.items = items;
    return s;
}

ControlSpec textField(int left, int top, int width, int height)
{
    ControlSpec s = make(ControlKind::TextField, left, top, width, height);
    s.textColor = Qt::black;
    s.fillColor = Qt::white;
    return s;
}

// index places the control within a control array; the other factories leave it at -1.
ControlSpec imageWell(int index, int left, int top, int width, int height, const QString& picture)
{
    ControlSpec s = make(ControlKind::ImageWell, left, top, width, height);
    s.index = index;
    s.picture = picture;
    return s;
}

ControlSpec canvas(int left, int top, int width, int height)
{
    return make(ControlKind::Canvas, left, top, width, height);
}

ControlSpec tabPanel(int left, int top, int width, int height, const QStringList& tabs)
{
    ControlSpec s = make(ControlKind::TabPanel, left, top, width, height);
    s.items = tabs;
    return s;
}

// The box spans both end points inclusively, whatever their order: line(10, 20, 4, 20) gives left
// 4, top 20, width abs(4 - 10) + 1 = 7 and height 1. from and to keep the points in the order
// given.
ControlSpec line(int x1, int y1, int x2, int y2, const QColor& colour)
{
    ControlSpec s = make(ControlKind::Line, std::min(x1, x2), std::min(y1, y2),
                         std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
    s.from = QPoint(x1, y1);
    s.to = QPoint(x2, y2);
    s.borderColor = colour;
    s.borderWidth = 1;
    return s;
}

ControlSpec rectangle(int left, int top, int width, int height)
{
    ControlSpec s = make(ControlKind::Rectangle, left, top, width, height);
    s.fillColor = Qt::white;
    s.borderColor = Qt::black;
    s.borderWidth = 1;
    return s;
}

// A timer has an empty box at the origin; only its period in milliseconds matters.
ControlSpec timer(int periodMs)
{
    ControlSpec s = make(ControlKind::Timer, 0, 0, 0, 0);
    s.period = periodMs;
    return s;
}

// These overloads differ from the unnamed ones only by the leading name.
ControlSpec staticText(const QString& name, int left, int top, int width, int height, const QString& text) { return named(staticText(left, top, width, height, text), name); }
ControlSpec pushButton(const QString& name, int left, int top, int width, int height, const QString& caption) { return named(pushButton(left, top, width, height, caption), name); }
ControlSpec line(const QString& name, int x1, int y1, int x2, int y2, const QColor& colour) { return named(line(x1, y1, x2, y2, colour), name); }
ControlSpec rectangle(const QString& name, int left, int top, int width, int height) { return named(rectangle(left, top, width, height), name); }

} // namespace plb
