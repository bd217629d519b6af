#include "platform/controlspec.h"

namespace plb {

namespace {
ControlSpec make(ControlKind kind, const QString& name, int left, int top, int width, int height)
{
    ControlSpec s;
    s.kind = kind;
    s.name = name;
    s.box = QRect(left, top, width, height);
    return s;
}
} // namespace

ControlSpec staticText(const QString& name, int left, int top, int width, int height, const QString& text)
{
    ControlSpec s = make(ControlKind::StaticText, name, left, top, width, height);
    s.text = text;
    s.textColor = Qt::black;
    return s;
}

ControlSpec pushButton(const QString& name, int left, int top, int width, int height, const QString& caption)
{
    ControlSpec s = make(ControlKind::PushButton, name, left, top, width, height);
    s.text = caption;
    return s;
}

ControlSpec checkBox(const QString& name, int left, int top, int width, int height)
{
    return make(ControlKind::CheckBox, name, left, top, width, height);
}

ControlSpec radioButton(const QString& name, int left, int top, int width, int height)
{
    return make(ControlKind::RadioButton, name, left, top, width, height);
}

ControlSpec popupMenu(const QString& name, int left, int top, int width, int height, const QStringList& items)
{
    ControlSpec s = make(ControlKind::PopupMenu, name, left, top, width, height);
    s.items = items;
    return s;
}

ControlSpec textField(const QString& name, int left, int top, int width, int height)
{
    ControlSpec s = make(ControlKind::TextField, name, left, top, width, height);
    s.textColor = Qt::black;
    s.fillColor = Qt::white;
    return s;
}

ControlSpec imageWell(const QString& name, int index, int left, int top, int width, int height, const QString& picture)
{
    ControlSpec s = make(ControlKind::ImageWell, name, left, top, width, height);
    s.index = index;
    s.picture = picture;
    return s;
}

ControlSpec canvas(const QString& name, int left, int top, int width, int height)
{
    return make(ControlKind::Canvas, name, left, top, width, height);
}

ControlSpec tabPanel(const QString& name, int left, int top, int width, int height, const QStringList& tabs)
{
    ControlSpec s = make(ControlKind::TabPanel, name, left, top, width, height);
    s.items = tabs;
    return s;
}

ControlSpec line(const QString& name, int x1, int y1, int x2, int y2, const QColor& colour)
{
    ControlSpec s = make(ControlKind::Line, name, std::min(x1, x2), std::min(y1, y2),
                         std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
    s.from = QPoint(x1, y1);
    s.to = QPoint(x2, y2);
    s.borderColor = colour;
    s.borderWidth = 1;
    return s;
}

ControlSpec rectangle(const QString& name, int left, int top, int width, int height)
{
    ControlSpec s = make(ControlKind::Rectangle, name, left, top, width, height);
    s.fillColor = Qt::white;
    s.borderColor = Qt::black;
    s.borderWidth = 1;
    return s;
}

ControlSpec timer(const QString& name, int periodMs)
{
    ControlSpec s = make(ControlKind::Timer, name, 0, 0, 0, 0);
    s.period = periodMs;
    return s;
}

} // namespace plb
