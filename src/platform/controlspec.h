#pragma once
// A window's design as data: one ControlSpec per control, in creation order (which is also the
// focus order and, where controls overlap, the stacking order). The factory functions and the
// chained setters keep a window's control table close to how a designer reads it.

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include "platform/designfont.h"

namespace plb {

enum class ControlKind {
    StaticText, PushButton, CheckBox, RadioButton, PopupMenu, TextField,
    ImageWell, Canvas, TabPanel, Line, Rectangle, Timer
};

enum class Align { Left, Centre, Right };

struct ControlSpec {
    QString name;
    ControlKind kind = ControlKind::StaticText;
    int index = -1;             // member index within a control array, -1 when not in one
    QRect box;                  // window coordinates; for a line, its two end points below
    QPoint from, to;            // a line's end points
    QString text;               // text or caption
    QStringList items;          // pop-up items or tab captions
    FontStyle font;
    Align align = Align::Left;
    bool multiline = false;
    QColor textColor;           // invalid: the control's default
    QColor fillColor;           // rectangle fill; text field background
    QColor borderColor;
    int borderWidth = 0;
    bool visible = true;
    bool enabled = true;
    bool isDefault = false;
    bool isCancel = false;
    int maxLength = 0;          // text field: 0 means no limit
    int selectedItem = 0;       // pop-up: the item selected at design
    int shownPage = 0;          // tab panel: the page shown at design
    bool value = false;         // check box or radio button
    QString parent;             // the control it lies in; empty for the window itself
    int page = -1;              // the page of the tab panel it lies on, counted from 0
    QString tooltip;
    QString picture;            // image well: its picture; canvas: its backdrop
    int period = 1000;          // timer, in milliseconds

    // Chained setters.
    ControlSpec& fontOf(const QString& family, int size, bool bold = false) { font.family = family; font.size = size; font.bold = bold; return *this; }
    ControlSpec& underline() { font.underline = true; return *this; }
    ControlSpec& colour(const QColor& c) { textColor = c; return *this; }
    ControlSpec& fill(const QColor& c) { fillColor = c; return *this; }
    ControlSpec& border(int width, const QColor& c) { borderWidth = width; borderColor = c; return *this; }
    ControlSpec& centred() { align = Align::Centre; return *this; }
    ControlSpec& right() { align = Align::Right; return *this; }
    ControlSpec& multi() { multiline = true; return *this; }
    ControlSpec& hidden() { visible = false; return *this; }
    ControlSpec& disabled() { enabled = false; return *this; }
    ControlSpec& defaultButton() { isDefault = true; return *this; }
    ControlSpec& cancelButton() { isCancel = true; return *this; }
    ControlSpec& limit(int chars) { maxLength = chars; return *this; }
    ControlSpec& selected(int item) { selectedItem = item; return *this; }
    ControlSpec& showing(int pageIndex) { shownPage = pageIndex; return *this; }
    ControlSpec& ticked() { value = true; return *this; }
    ControlSpec& in(const QString& parentName, int pageIndex = -1) { parent = parentName; page = pageIndex; return *this; }
    ControlSpec& tip(const QString& t) { tooltip = t; return *this; }
    ControlSpec& withPicture(const QString& name) { picture = name; return *this; }
};

// A control of a window's table, by kind; the chained setters above add the rest.
ControlSpec staticText(int left, int top, int width, int height, const QString& text = QString());
ControlSpec pushButton(int left, int top, int width, int height, const QString& caption);
ControlSpec checkBox(int left, int top, int width, int height);
ControlSpec radioButton(int left, int top, int width, int height);
ControlSpec popupMenu(int left, int top, int width, int height, const QStringList& items);
ControlSpec textField(int left, int top, int width, int height);
ControlSpec imageWell(int index, int left, int top, int width, int height, const QString& picture);
ControlSpec canvas(int left, int top, int width, int height);
ControlSpec tabPanel(int left, int top, int width, int height, const QStringList& tabs);
ControlSpec line(int x1, int y1, int x2, int y2, const QColor& colour = Qt::black);
ControlSpec rectangle(int left, int top, int width, int height);
ControlSpec timer(int periodMs);

// The same, named: for a table whose controls are not members of their window.
ControlSpec staticText(const QString& name, int left, int top, int width, int height, const QString& text = QString());
ControlSpec pushButton(const QString& name, int left, int top, int width, int height, const QString& caption);
ControlSpec line(const QString& name, int x1, int y1, int x2, int y2, const QColor& colour = Qt::black);
ControlSpec rectangle(const QString& name, int left, int top, int width, int height);

} // namespace plb
