/*
 * Implements the typed control handles and the builder that turns a window's control table into
 * widgets. ControlBuilder::build walks the table once, in order. For each control it picks a
 * container and shifts the design box into that container's coordinates. It then creates the
 * widget, connects its signals and a ControlEvents filter to handlers found by name in Bindings,
 * and records an Entry keyed by name and index. Signal connections and ControlEvents filters check
 * the shared live flag before any handler runs. The handles reach their widgets through QPointer
 * and qobject_cast, so a destroyed or mismatched widget yields an empty default rather than a
 * call. open() comes after build and runs each control's Open handler.
 */
#include "platform/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include "platform/inputfilter.h"

namespace plb {

namespace {

// Dynamic property marking a push button as a default button; isDefault and defaultButtons read it
// back from the widget, so they follow later setDefault calls.
const char* const DefaultProperty = "plbDefault";

// The radio buttons of one window are one group, whichever controls they lie in: Qt's own
// exclusivity only reaches buttons of the same parent.
using RadioGroup = std::vector<QPointer<QRadioButton>>;

// Every radio's lambda holds the same shared vector, so the group lives as long as any member's
// connection. Entries are QPointers, so a destroyed radio reads as null and is skipped.
void joinRadioGroup(const std::shared_ptr<RadioGroup>& group, QRadioButton* radio)
{
    group->push_back(radio);
    QObject::connect(radio, &QRadioButton::toggled, radio, [group, radio](bool on) {
        // Only a radio turning on clears the others; the toggled(false) that clearing raises on
        // each other radio returns here, so one choice causes no chain of clears.
        if (!on)
            return;
        for (const QPointer<QRadioButton>& other : *group) {
            if (other && other != radio && other->isChecked()) {
                other->setAutoExclusive(false);
                other->setChecked(false);
                other->setAutoExclusive(true);
            }
        }
    });
}
// Dynamic property marking a cancel button, read back by isCancel and cancelButtons.
const char* const CancelProperty = "plbCancel";

// Delivers a control's mouse, focus and key events to its handlers. Enter and leave reach the
// control also while it is disabled.
class ControlEvents : public QObject {
public:
    // Parented to the widget it filters, so it is deleted with it. The offset is added to each
    // widget-local mouse point to turn it into a point relative to the control's design box.
    ControlEvents(QWidget* w, QPoint offset, std::shared_ptr<const bool> live)
        : QObject(w), offset_(offset), live_(std::move(live)) {}

    // These point at handlers held in the window's Bindings; a null pointer means the event has no
    // handler and passes on untouched.
    const PlainHandler* enter = nullptr;
    const PlainHandler* exit = nullptr;
    const PointHandler* move = nullptr;
    const PointQueryHandler* down = nullptr;
    const PointHandler* up = nullptr;
    const PlainHandler* gotFocus = nullptr;
    const PlainHandler* lostFocus = nullptr;
    const KeyHandler* keyDown = nullptr;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Once the window is no longer live, every event passes through to the widget unchanged
        // and no handler runs.
        if (!*live_)
            return false;
        switch (e->type()) {
        case QEvent::Enter:
            if (enter) (*enter)();
            break;
        case QEvent::Leave:
            if (exit) (*exit)();
            break;
        case QEvent::MouseMove:
            if (move) {
                const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint() + offset_;
                (*move)(p.x(), p.y());
            }
            break;
        case QEvent::MouseButtonPress:
            if (down) {
                const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint() + offset_;
                // The MouseDown answer decides whether the next release reaches MouseUp.
                wantsUp_ = (*down)(p.x(), p.y());
            }
            break;
        case QEvent::MouseButtonRelease:
            // MouseUp runs after a MouseDown that returned true, or on every release when there is
            // no MouseDown handler. For example, MouseDown returning false leaves wantsUp_ false
            // and the release is not reported; the flag resets on every release.
            if (up && (wantsUp_ || !down)) {
                const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint() + offset_;
                (*up)(p.x(), p.y());
            }
            wantsUp_ = false;
            break;
        case QEvent::FocusIn:
            if (gotFocus) (*gotFocus)();
            break;
        case QEvent::FocusOut:
            if (lostFocus) (*lostFocus)();
            break;
        case QEvent::KeyPress:
            if (keyDown) {
                // A key with no text is never offered to the handler; a handler returning true
                // swallows the key, so the widget never sees it.
                const QString key = keyEventText(static_cast<QKeyEvent*>(e));
                if (!key.isEmpty() && (*keyDown)(key))
                    return true;
            }
            break;
        default:
            break;
        }
        // Every other event, and every handled one except a refused key, still reaches the widget.
        return false;
    }

private:
    QPoint offset_;
    std::shared_ptr<const bool> live_;
    bool wantsUp_ = false;
};

// The widget that the mouse finds for a control: a text's hit area, else the control itself.
QWidget* mouseWidget(QWidget* w)
{
    if (auto* label = qobject_cast<TextLabel*>(w); label && label->hitArea())
        return label->hitArea();
    return w;
}

// A text field's limit, for what the pupil types, pastes or drops: an edit may not make the
// text longer than the limit, or than the text already was. Text set from code is taken whole.
// Every edit passes here, whichever way it came; what would overflow is cut from the end of
// what came in, which ends at the caret.
class LengthLimit : public QValidator {
public:
    // The validator is a direct child of the edit, which is how lengthLimit finds it again.
    // length_ follows each text change, so it holds the length from before the next edit.
    LengthLimit(int limit, QLineEdit* edit) : QValidator(edit), limit_(limit)
    {
        QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { length_ = t.size(); });
    }

    int limit() const { return limit_; }
    // Raised only around TextField::setText, so that text set from code is accepted whole.
    bool fromCode = false;

    State validate(QString& text, int& pos) const override
    {
        // room is the limit, or the current length when that is already longer, so text beyond the
        // limit can be shortened but not lengthened. Example: limit 5, text "abc", pasting "wxyz"
        // at the end gives "abcwxyz" with pos 7; over = min(2, 7) = 2, so "yz" is removed from
        // before the caret, leaving "abcwx" and pos 5.
        const qsizetype room = std::max<qsizetype>(limit_, length_);
        if (fromCode || text.size() <= room)
            return Acceptable;
        // over is capped by pos so nothing before the start of the text is removed; an overlong
        // edit is trimmed and accepted, never refused.
        const qsizetype over = std::min<qsizetype>(text.size() - room, pos);
        text.remove(pos - over, over);
        pos -= int(over);
        return Acceptable;
    }

private:
    int limit_;
    qsizetype length_ = 0;
};

// Null for a null edit or for a field built without a length limit.
LengthLimit* lengthLimit(const QLineEdit* e)
{
    return e ? e->findChild<LengthLimit*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// An invalid colour leaves that role as the widget's palette already has it; the text colour
// covers the text, window text and button text roles together.
QPalette textPalette(QWidget* w, const QColor& text, const QColor& base)
{
    QPalette pal = w->palette();
    if (text.isValid()) {
        pal.setColor(QPalette::Text, text);
        pal.setColor(QPalette::WindowText, text);
        pal.setColor(QPalette::ButtonText, text);
    }
    if (base.isValid())
        pal.setColor(QPalette::Base, base);
    return pal;
}

} // namespace

// ---- Control ---------------------------------------------------------------------------------

QString Control::name() const { return w_ ? w_->objectName() : QString(); }
// isHidden reads the widget's own flag, so a control inside a hidden parent still reports visible.
// Each handle method checks the QPointer first, so a destroyed widget gives false, empty or zero.
bool Control::visible() const { return w_ && !w_->isHidden(); }
void Control::setVisible(bool on) { if (w_) w_->setVisible(on); }
// WA_ForceDisabled is set only by disabling the widget itself, so a control whose parent is
// disabled still reports enabled.
bool Control::enabled() const { return w_ && !w_->testAttribute(Qt::WA_ForceDisabled); }
void Control::setEnabled(bool on) { if (w_) w_->setEnabled(on); }
void Control::setFocus() { if (w_) w_->setFocus(Qt::OtherFocusReason); }
bool Control::hasFocus() const { return w_ && w_->hasFocus(); }
void Control::refresh() { if (w_) w_->update(); }

// ---- StaticText ------------------------------------------------------------------------------

TextLabel* StaticText::label() const { return qobject_cast<TextLabel*>(w_.data()); }
QString StaticText::text() const { return label() ? label()->text() : QString(); }
void StaticText::setText(const QString& text) { if (label()) label()->setText(text); }
QColor StaticText::textColour() const { return label() ? label()->colour() : QColor(); }
void StaticText::setTextColour(const QColor& c) { if (label()) label()->setColour(c); }
int StaticText::textSize() const { return label() ? label()->style().size : 0; }
bool StaticText::bold() const { return label() && label()->style().bold; }

// Size and boldness are changed by copying the label's whole style and setting it back, so the
// other style fields are kept.
void StaticText::setTextSize(int size)
{
    if (!label()) return;
    FontStyle s = label()->style();
    s.size = size;
    label()->setStyle(s);
}

void StaticText::setBold(bool on)
{
    if (!label()) return;
    FontStyle s = label()->style();
    s.bold = on;
    label()->setStyle(s);
}

// ---- PushButton ------------------------------------------------------------------------------

QPushButton* PushButton::button() const { return qobject_cast<QPushButton*>(w_.data()); }
QString PushButton::caption() const { return button() ? button()->text() : QString(); }
void PushButton::setCaption(const QString& caption) { if (button()) button()->setText(caption); }
bool PushButton::isDefault() const { return w_ && w_->property(DefaultProperty).toBool(); }
bool PushButton::isCancel() const { return w_ && w_->property(CancelProperty).toBool(); }

void PushButton::setDefault(bool on)
{
    if (!button()) return;
    button()->setProperty(DefaultProperty, on);
    // The property is what defaultButtons and isDefault read; Qt's own default flag is set
    // alongside it.
    button()->setDefault(on);
}

void PushButton::press()
{
    // isEnabled also counts disabled parents, so a button in a disabled container does not press.
    // click() emits clicked at once, so Action has finished when press returns.
    if (button() && button()->isEnabled())
        button()->click();
}

// ---- CheckBox and RadioButton ----------------------------------------------------------------

bool CheckBox::value() const { auto* b = qobject_cast<QCheckBox*>(w_.data()); return b && b->isChecked(); }
void CheckBox::setValue(bool ticked) { if (auto* b = qobject_cast<QCheckBox*>(w_.data())) b->setChecked(ticked); }

bool RadioButton::value() const { auto* b = qobject_cast<QRadioButton*>(w_.data()); return b && b->isChecked(); }

void RadioButton::setValue(bool chosen)
{
    auto* b = qobject_cast<QRadioButton*>(w_.data());
    if (!b) return;
    if (chosen) {
        // Checking a radio raises toggled(true), which clears every other radio of the window
        // through joinRadioGroup.
        b->setChecked(true);
    } else {
        // An exclusive radio button cannot be cleared directly in Qt.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

// ---- PopupMenu -------------------------------------------------------------------------------

int PopupMenu::listIndex() const { auto* c = qobject_cast<QComboBox*>(w_.data()); return c ? c->currentIndex() : -1; }
void PopupMenu::setListIndex(int i) { if (auto* c = qobject_cast<QComboBox*>(w_.data())) c->setCurrentIndex(i); }
QString PopupMenu::text() const { auto* c = qobject_cast<QComboBox*>(w_.data()); return c ? c->currentText() : QString(); }
int PopupMenu::listCount() const { auto* c = qobject_cast<QComboBox*>(w_.data()); return c ? c->count() : 0; }
// An index outside the list gives an empty string from itemText.
QString PopupMenu::list(int i) const { auto* c = qobject_cast<QComboBox*>(w_.data()); return c ? c->itemText(i) : QString(); }

// ---- TextField -------------------------------------------------------------------------------

QLineEdit* TextField::edit() const { return qobject_cast<QLineEdit*>(w_.data()); }
QString TextField::text() const { return edit() ? edit()->text() : QString(); }
void TextField::setText(const QString& text)
{
    if (!edit())
        return;
    // fromCode is raised only for the duration of this setText. textChanged then moves the limit's
    // recorded length to the new text, so a later edit may keep that length but not exceed it.
    LengthLimit* limit = lengthLimit(edit());
    if (limit)
        limit->fromCode = true;
    edit()->setText(text);
    if (limit)
        limit->fromCode = false;
}
bool TextField::readOnly() const { return edit() && edit()->isReadOnly(); }
void TextField::setReadOnly(bool on) { if (edit()) edit()->setReadOnly(on); }
// Zero means no limit: build makes a LengthLimit only for a positive maxLength.
int TextField::limitText() const { const LengthLimit* l = lengthLimit(edit()); return l ? l->limit() : 0; }
int TextField::selStart() const { return edit() ? edit()->cursorPosition() : 0; }
void TextField::setSelStart(int pos) { if (edit()) edit()->setCursorPosition(pos); }
QColor TextField::backColour() const { return edit() ? edit()->palette().color(QPalette::Base) : QColor(); }

// ---- Pictures, canvases, panels, shapes, timers -----------------------------------------------

QPixmap ImageWell::picture() const { auto* i = qobject_cast<ImageWellWidget*>(w_.data()); return i ? i->picture() : QPixmap(); }
void ImageWell::setPicture(const QPixmap& p) { if (auto* i = qobject_cast<ImageWellWidget*>(w_.data())) i->setPicture(p); }
QPixmap Canvas::backdrop() const { auto* c = qobject_cast<CanvasWidget*>(w_.data()); return c ? c->backdrop() : QPixmap(); }
void Canvas::setBackdrop(const QPixmap& p) { if (auto* c = qobject_cast<CanvasWidget*>(w_.data())) c->setBackdrop(p); }
int TabPanel::value() const { auto* t = qobject_cast<TabPanelWidget*>(w_.data()); return t ? t->current() : -1; }
void TabPanel::setValue(int page) { if (auto* t = qobject_cast<TabPanelWidget*>(w_.data())) t->setCurrent(page); }
QColor LineControl::colour() const { auto* l = qobject_cast<LineShape*>(w_.data()); return l ? l->colour() : QColor(); }
QColor RectangleControl::fillColour() const { auto* r = qobject_cast<RectShape*>(w_.data()); return r ? r->fill : QColor(); }
void RectangleControl::setFillColour(const QColor& c) { if (auto* r = qobject_cast<RectShape*>(w_.data())) { r->fill = c; r->update(); } }

int TimerControl::period() const { return t_ ? t_->interval() : 0; }
bool TimerControl::running() const { return t_ && t_->isActive(); }
// QTimer::start restarts the interval from now even when the timer is already running.
void TimerControl::setRunning(bool on) { if (t_) { if (on) t_->start(); else t_->stop(); } }

// ---- BuiltControls ---------------------------------------------------------------------------

QString BuiltControls::key(const QString& name, int index)
{
    // Example: ("Answer", 2) gives "Answer(2)"; a negative index gives the bare name, as for a
    // control that is not part of an array.
    return index < 0 ? name : name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

const BuiltControls::Entry* BuiltControls::find(const QString& name, int index) const
{
    auto it = byKey_.constFind(key(name, index));
    return it == byKey_.constEnd() ? nullptr : &entries_[it.value()];
}

const BuiltControls::Entry& BuiltControls::require(const QString& name, int index) const
{
    const Entry* e = find(name, index);
    if (!e)
        qFatal("%s: no control %s", qPrintable(window_), qPrintable(key(name, index)));
    return *e;
}

void BuiltControls::wrongKind(const QString& name, int index) const
{
    qFatal("%s: the handle of %s is not of its control's kind", qPrintable(window_), qPrintable(key(name, index)));
}

QList<PushButton> BuiltControls::defaultButtons() const
{
    QList<PushButton> out;
    // The property is read from each widget at call time, so later setDefault calls are reflected;
    // the list follows table order.
    for (const Entry& e : entries_)
        if (e.spec.kind == ControlKind::PushButton && e.widget->property(DefaultProperty).toBool())
            out << PushButton(e.widget);
    return out;
}

QList<PushButton> BuiltControls::cancelButtons() const
{
    QList<PushButton> out;
    for (const Entry& e : entries_)
        if (e.spec.kind == ControlKind::PushButton && e.widget->property(CancelProperty).toBool())
            out << PushButton(e.widget);
    return out;
}

// ---- ControlBuilder --------------------------------------------------------------------------

BuiltControls ControlBuilder::build(QWidget* content, const std::vector<ControlSpec>& table,
                                    Bindings& bindings, const PictureLoader& pictures,
                                    std::shared_ptr<const bool> live)
{
    // Wraps a handler so that it runs only while the window lives.
    auto guarded = [live](const PlainHandler* h) { return [h, live] { if (*live) (*h)(); }; };

    BuiltControls built;
    // Errors found later by require and wrongKind name this window.
    built.window_ = bindings.window();
    // Reserving up front keeps entries_ from reallocating as entries are added.
    built.entries_.reserve(table.size());
    auto radios = std::make_shared<RadioGroup>();
    // Controls that hold others. A text that names another text as its parent only lies over
    // it: it is placed beside it, since a real child would be clipped to the parent's box.
    QSet<QString> texts, parents;
    // texts holds only the texts seen so far. That is enough, because a parent must come earlier
    // in the table: require at the container step stops the program otherwise.
    for (const ControlSpec& s : table) {
        if (s.kind == ControlKind::StaticText)
            texts.insert(s.name);
        // parents records controls that hold real children. Those are never made transparent to
        // the mouse below, since that attribute also keeps the mouse from their children.
        if (!s.parent.isEmpty() && !texts.contains(s.parent))
            parents.insert(s.parent);
    }

    for (const ControlSpec& s : table) {
        // Where the control lives: the window's content, a parent control, or a tab page.
        QWidget* container = content;
        QPoint containerOrigin(0, 0);
        if (!s.parent.isEmpty()) {
            const BuiltControls::Entry& p = built.require(s.parent, -1);
            container = p.widget;
            containerOrigin = p.origin;
            // A text parent only lends its position: the child goes in the text's own container,
            // with an origin that keeps its design box where the table puts it. Example: a text at
            // (40,30) in window coordinates whose widget sits at (10,10) in its container gives an
            // origin of (30,20).
            if (p.spec.kind == ControlKind::StaticText) {
                container = p.widget->parentWidget();
                containerOrigin = p.origin - p.widget->pos();
            } else if (auto* panel = qobject_cast<TabPanelWidget*>(p.widget)) {
                // A negative page number places the control on the first page; the page's origin
                // is the panel's origin moved down past the tab bar.
                container = panel->page(std::max(0, s.page));
                containerOrigin = p.origin + QPoint(0, TabPanelWidget::BarHeight);
            }
        }
        // The table's boxes are in window coordinates; translating by the origin makes them
        // relative to the container the widget is placed in.
        const QRect box = s.box.translated(-containerOrigin);
        const QString eventPrefix = s.name + QLatin1Char('_');
        // Handler names are the control name, an underscore and the event, e.g. "StartButton"
        // gives "StartButton_Action"; each find marks the name as used.
        auto handler = [&](const char* event) { return eventPrefix + QLatin1String(event); };

        BuiltControls::Entry entry;
        entry.spec = s;
        QWidget* w = nullptr;

        switch (s.kind) {
        case ControlKind::StaticText: {
            // A text that starts hidden is laid out, and its font loaded, when first shown.
            auto* label = new TextLabel(box, container, s.font, s.visible ? s.text : QString(), s.align, s.multiline);
            if (!s.visible) {
                label->setVisible(false);
                label->setText(s.text);
            }
            label->setColour(s.textColor.isValid() ? s.textColor : QColor(Qt::black));
            w = label;
            break;
        }
        case ControlKind::PushButton: {
            auto* b = new QPushButton(s.text, container);
            // Buttons never take the keyboard focus: Space never presses one, Tab never stops
            // on one, and Return and Escape reach the window's default and cancel buttons.
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
            b->setGeometry(box);
            b->setFont(designFont(s.font));
            b->setProperty(DefaultProperty, s.isDefault);
            b->setProperty(CancelProperty, s.isCancel);
            b->setDefault(s.isDefault);
            if (const PlainHandler* h = bindings.find<PlainHandler>(handler("Action")))
                QObject::connect(b, &QPushButton::clicked, b, guarded(h));
            w = b;
            break;
        }
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: {
            QAbstractButton* b = s.kind == ControlKind::CheckBox
                ? static_cast<QAbstractButton*>(new QCheckBox(container))
                : static_cast<QAbstractButton*>(new QRadioButton(container));
            b->setGeometry(box);
            // The starting tick is set before any handler is connected, and setChecked does not
            // emit clicked in any case.
            b->setChecked(s.value);
            if (auto* radio = qobject_cast<QRadioButton*>(b))
                joinRadioGroup(radios, radio);
            if (const PlainHandler* h = bindings.find<PlainHandler>(handler("Action")))
                QObject::connect(b, &QAbstractButton::clicked, b, guarded(h));
            w = b;
            break;
        }
        case ControlKind::PopupMenu: {
            auto* c = new QComboBox(container);
            c->setGeometry(box);
            c->setFont(designFont(s.font));
            c->addItems(s.items);
            // The starting item is chosen before Change is connected, so building runs no Change
            // handler.
            c->setCurrentIndex(s.selectedItem);
            if (const PlainHandler* h = bindings.find<PlainHandler>(handler("Change")))
                QObject::connect(c, &QComboBox::currentIndexChanged, c, guarded(h));
            w = c;
            break;
        }
        case ControlKind::TextField: {
            auto* e = new QLineEdit(container);
            e->setGeometry(box);
            e->setFont(designFont(s.font));
            e->setPalette(textPalette(e, s.textColor, s.fillColor));
            if (s.maxLength > 0)
                e->setValidator(new LengthLimit(s.maxLength, e));
            e->setAlignment(s.align == Align::Right ? Qt::AlignRight : s.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
            // The starting text goes through setText so a limit accepts it whole, and before
            // TextChange is connected, so no handler runs for it.
            TextField(e).setText(s.text);
            if (const PlainHandler* h = bindings.find<PlainHandler>(handler("TextChange")))
                QObject::connect(e, &QLineEdit::textChanged, e, guarded(h));
            w = e;
            break;
        }
        case ControlKind::ImageWell: {
            auto* i = new ImageWellWidget(container);
            // A picture is loaded only when a loader is set and the table names one.
            if (pictures && !s.picture.isEmpty())
                i->setPicture(pictures(s.picture));
            i->setGeometry(box);
            w = i;
            break;
        }
        case ControlKind::Canvas: {
            auto* c = new CanvasWidget(container);
            c->setGeometry(box);
            if (pictures && !s.picture.isEmpty())
                c->setBackdrop(pictures(s.picture));
            if (const PaintHandler* h = bindings.find<PaintHandler>(handler("Paint")))
                c->paintHandler = [h, live](Graphics& g) { if (*live) (*h)(g); };
            w = c;
            break;
        }
        case ControlKind::TabPanel: {
            auto* t = new TabPanelWidget(s.items, container);
            t->setGeometry(box);
            t->setFont(designFont(s.font));
            // The first page is shown before Change is connected, so building runs no Change
            // handler.
            t->setCurrent(s.shownPage);
            if (const PlainHandler* h = bindings.find<PlainHandler>(handler("Change")))
                QObject::connect(t->bar(), &QTabBar::currentChanged, t, guarded(h));
            w = t;
            break;
        }
        case ControlKind::Line: {
            // A line is given by its two end points rather than a box, each shifted into container
            // coordinates as the boxes are.
            auto* l = new LineShape(s.from - containerOrigin, s.to - containerOrigin, container);
            l->setColour(s.borderColor.isValid() ? s.borderColor : QColor(Qt::black));
            // The width is at least 1, so a zero or negative table width still draws.
            l->setLineWidth(std::max(1, s.borderWidth));
            w = l;
            break;
        }
        case ControlKind::Rectangle: {
            auto* r = new RectShape(container);
            r->setGeometry(box);
            r->fill = s.fillColor;
            r->border = s.borderColor;
            r->borderWidth = s.borderWidth;
            w = r;
            break;
        }
        case ControlKind::Timer: {
            // A timer is not a widget: it is parented to the content, gets no mouse handling
            // below, and its entry holds it in timer with widget left null.
            auto* t = new QTimer(content);
            t->setObjectName(s.name);
            t->setInterval(s.period);
            if (const PlainHandler* h = bindings.find<PlainHandler>(handler("Action")))
                QObject::connect(t, &QTimer::timeout, t, guarded(h));
            // A timer starts at build only when the table marks it enabled.
            if (s.enabled)
                t->start();
            entry.timer = t;
            break;
        }
        }

        if (w) {
            w->setObjectName(s.name);
            if (s.index >= 0)
                w->setProperty("plbIndex", s.index);
            // origin is back in window coordinates; for a widget placed by its box it equals the
            // box's top-left.
            entry.origin = containerOrigin + w->pos();
            if (!s.tooltip.isEmpty())
                mouseWidget(w)->setToolTip(s.tooltip);

            // Mouse, focus and key events, for every kind that shows on screen. A text's widget
            // reaches beyond its box so that no glyph is clipped; the mouse finds it only within
            // its box, through a hit area of exactly that box.
            QWidget* target = w;
            QPoint targetOrigin = entry.origin;
            auto* label = qobject_cast<TextLabel*>(w);
            // For a text with a hit area the events go to the hit area, whose top-left is the
            // box's top-left, so the offset below is zero.
            if (label && label->hitArea()) {
                target = label->hitArea();
                targetOrigin = s.box.topLeft();
            }
            // The offset turns target-local points into box-relative ones; for widgets placed by
            // their box it is (0,0).
            auto* events = new ControlEvents(target, targetOrigin - s.box.topLeft(), live);
            events->enter = bindings.find<PlainHandler>(handler("MouseEnter"));
            events->exit = bindings.find<PlainHandler>(handler("MouseExit"));
            events->move = bindings.find<PointHandler>(handler("MouseMove"));
            events->down = bindings.find<PointQueryHandler>(handler("MouseDown"));
            events->up = bindings.find<PointHandler>(handler("MouseUp"));
            events->gotFocus = bindings.find<PlainHandler>(handler("GotFocus"));
            events->lostFocus = bindings.find<PlainHandler>(handler("LostFocus"));
            events->keyDown = bindings.find<KeyHandler>(handler("KeyDown"));
            // A text field's key rule also sees what is pasted, dropped or composed.
            if (auto* edit = qobject_cast<QLineEdit*>(w); edit && events->keyDown) {
                InputFilter::install(edit, *events->keyDown, live);
                // Cleared so that the filter installed below does not run the handler a second
                // time for the same key.
                events->keyDown = nullptr;
            }
            target->installEventFilter(events);
            // Without tracking, Qt sends MouseMove only while a button is held; tracking is turned
            // on only when there is a MouseMove handler.
            if (events->move)
                target->setMouseTracking(true);
            if (target != w) {
                // Events sent to the text's own widget (as a test may) reach the same handlers.
                auto* own = new ControlEvents(w, entry.origin - s.box.topLeft(), live);
                own->enter = events->enter; own->exit = events->exit; own->move = events->move;
                own->down = events->down; own->up = events->up; own->gotFocus = events->gotFocus;
                own->lostFocus = events->lostFocus; own->keyDown = events->keyDown;
                w->installEventFilter(own);
            }

            // Shapes and labels that nothing listens to let the mouse through to what lies
            // beneath them.
            const bool passive = s.kind == ControlKind::StaticText || s.kind == ControlKind::Line
                || s.kind == ControlKind::Rectangle || s.kind == ControlKind::ImageWell;
            const bool listened = events->enter || events->exit || events->move || events->down
                || events->up || !s.tooltip.isEmpty() || parents.contains(s.name);
            // Passive kinds with no mouse handler, no tooltip and no children let clicks through
            // to what is underneath.
            if (passive && !listened)
                target->setAttribute(Qt::WA_TransparentForMouseEvents);
            // The label's wider widget never takes the mouse itself, so only the hit area, which
            // matches the box, is hit.
            if (target != w)
                w->setAttribute(Qt::WA_TransparentForMouseEvents);

            // Enabled and visible are applied last, after all filters are installed.
            w->setEnabled(s.enabled);
            w->setVisible(s.visible);
            entry.widget = w;
        }
        // The stored index is the position the entry is about to take; a repeated name and index
        // overwrites the key, so lookups find the later control.
        built.byKey_.insert(BuiltControls::key(s.name, s.index), built.entries_.size());
        built.entries_.push_back(entry);
    }
    return built;
}

void ControlBuilder::open(const BuiltControls& built, Bindings& bindings)
{
    for (const BuiltControls::Entry& e : built.entries()) {
        // Open handlers run in table order and without the live check; a control with no _Open
        // handler is skipped.
        if (const PlainHandler* h = bindings.find<PlainHandler>(e.spec.name + QLatin1String("_Open")))
            (*h)();
    }
}

} // namespace plb
