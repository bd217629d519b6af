#pragma once
// Typed handles on the controls of a window, and the one builder that makes the controls from a
// window's control table. The handles carry the rules every handler relies on:
// - visible and enabled are the control's own flags, whatever its parent shows;
// - press() runs the button's Action to its end, and does nothing while the button is disabled;
// - setting a tick, a value or a caption from code runs no Action handler;
// - text is plain: "\r" breaks a line and "&&" shows as "&".

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/bindings.h"
#include "platform/controlspec.h"
#include "platform/widgets.h"

class QPushButton;
class QCheckBox;
class QRadioButton;
class QComboBox;
class QLineEdit;

namespace plb {

class Control {
public:
    Control() = default;
    explicit Control(QWidget* w) : w_(w) {}

    bool exists() const { return !w_.isNull(); }
    QString name() const;
    QWidget* widget() const { return w_; }

    bool visible() const;
    void setVisible(bool on);
    bool enabled() const;
    void setEnabled(bool on);
    void setFocus();
    bool hasFocus() const;
    void refresh();

protected:
    QPointer<QWidget> w_;
};

class StaticText : public Control {
public:
    using Control::Control;
    static constexpr ControlKind Kind = ControlKind::StaticText;
    QString text() const;
    void setText(const QString& text);
    QColor textColour() const;
    void setTextColour(const QColor& c);
    int textSize() const;
    void setTextSize(int size);
    bool bold() const;
    void setBold(bool on);
    TextLabel* label() const;
};

class PushButton : public Control {
public:
    using Control::Control;
    static constexpr ControlKind Kind = ControlKind::PushButton;
    QString caption() const;
    void setCaption(const QString& caption);
    // Runs the Action handler to its end, as a click would; nothing while disabled.
    void press();
    bool isDefault() const;
    void setDefault(bool on);
    bool isCancel() const;
    QPushButton* button() const;
};

class CheckBox : public Control {
public:
    using Control::Control;
    static constexpr ControlKind Kind = ControlKind::CheckBox;
    bool value() const;
    void setValue(bool ticked);
};

class RadioButton : public Control {
public:
    using Control::Control;
    static constexpr ControlKind Kind = ControlKind::RadioButton;
    bool value() const;
    void setValue(bool chosen);   // choosing one clears the others of its window
};

class PopupMenu : public Control {
public:
    using Control::Control;
    static constexpr ControlKind Kind = ControlKind::PopupMenu;
    int listIndex() const;
    void setListIndex(int i);     // runs Change, as the pupil's choice does
    QString text() const;
    int listCount() const;
    QString list(int i) const;
};

class TextField : public Control {
public:
    using Control::Control;
    static constexpr ControlKind Kind = ControlKind::TextField;
    QString text() const;
    void setText(const QString& text);   // runs TextChange
    bool readOnly() const;
    void setReadOnly(bool on);
    int limitText() const;
    int selStart() const;
    void setSelStart(int pos);
    QColor backColour() const;
    QLineEdit* edit() const;
};

class ImageWell : public Control {
public:
    using Control::Control;
    static constexpr ControlKind Kind = ControlKind::ImageWell;
    QPixmap picture() const;
    void setPicture(const QPixmap& p);
};

class Canvas : public Control {
public:
    using Control::Control;
    static constexpr ControlKind Kind = ControlKind::Canvas;
    QPixmap backdrop() const;
    void setBackdrop(const QPixmap& p);
};

class TabPanel : public Control {
public:
    using Control::Control;
    static constexpr ControlKind Kind = ControlKind::TabPanel;
    int value() const;
    void setValue(int page);
};

class LineControl : public Control {
public:
    using Control::Control;
    static constexpr ControlKind Kind = ControlKind::Line;
    QColor colour() const;
};

class RectangleControl : public Control {
public:
    using Control::Control;
    static constexpr ControlKind Kind = ControlKind::Rectangle;
    QColor fillColour() const;
    void setFillColour(const QColor& c);
};

class TimerControl {
public:
    static constexpr ControlKind Kind = ControlKind::Timer;
    TimerControl() = default;
    explicit TimerControl(QTimer* t) : t_(t) {}
    int period() const;
    bool running() const;
    void setRunning(bool on);

private:
    QPointer<QTimer> t_;
};

// What the builder made, found by name (and index for a control array).
class BuiltControls {
public:
    struct Entry {
        ControlSpec spec;
        QWidget* widget = nullptr;
        QTimer* timer = nullptr;
        QPoint origin;   // the widget's top-left in window coordinates
    };

    // The handle of that control; a name that finds no control, or a control of another kind
    // than the handle, is a mistake in the window and stops the program, naming both.
    template <class H> H get(const QString& name, int index = -1) const
    {
        const Entry& e = require(name, index);
        if constexpr (requires { H::Kind; })
            if (e.spec.kind != H::Kind)
                wrongKind(name, index);
        if constexpr (std::is_same_v<H, TimerControl>)
            return TimerControl(e.timer);
        else
            return H(e.widget);
    }

    const Entry* find(const QString& name, int index = -1) const;
    const std::vector<Entry>& entries() const { return entries_; }
    // The default and cancel buttons, in creation order.
    QList<PushButton> defaultButtons() const;
    QList<PushButton> cancelButtons() const;

private:
    friend class ControlBuilder;
    const Entry& require(const QString& name, int index) const;
    [[noreturn]] void wrongKind(const QString& name, int index) const;
    static QString key(const QString& name, int index);

    QString window_;   // the name of the window they are in
    std::vector<Entry> entries_;
    QHash<QString, std::size_t> byKey_;
};

// Loads a picture by its design name; the program sets it once at start-up.
using PictureLoader = std::function<QPixmap(const QString&)>;

class ControlBuilder {
public:
    // Creates every control of the table, in order, on `content` (the window's content area),
    // binds each event to the handler named after the control and the event, and returns them,
    // in the window of the bindings.
    // Handlers run only while *live is true: a window going away sets it false first, so that
    // events raised while its widgets are torn down reach no handler.
    static BuiltControls build(QWidget* content, const std::vector<ControlSpec>& table,
                               Bindings& bindings, const PictureLoader& pictures,
                               std::shared_ptr<const bool> live);
    // Runs each control's Open handler, in creation order.
    static void open(const BuiltControls& built, Bindings& bindings);
};

} // namespace plb
