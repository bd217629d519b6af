#include "platform/inputfilter.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace plb {

QString keyEventText(const QKeyEvent* k)
{
    switch (k->key()) {
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Tab: case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Return: case Qt::Key_Enter: return QString(QChar(13));
    case Qt::Key_Escape: return QString(QChar(27));
    default: return k->text();
    }
}

namespace {

// Alt with "<" or ">" types the sign with its bar, as Option does on the keyboards the
// program was first written for. Whatever the layout needs for "<" (Shift or a key of its own)
// may be held as well.
QString altSign(const QKeyEvent* k)
{
    const Qt::KeyboardModifiers mods = k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::AltModifier)
        return {};
    if (k->key() == Qt::Key_Less || k->text() == QLatin1String("<"))
        return QStringLiteral("\u2264");
    if (k->key() == Qt::Key_Greater || k->text() == QLatin1String(">"))
        return QStringLiteral("\u2265");
    return {};
}

bool isControl(QChar c)
{
    return c.unicode() < 32 || c.unicode() == 127 || c.category() == QChar::Other_Control;
}

} // namespace

InputFilter::InputFilter(QLineEdit* edit, KeyHandler refuses, std::shared_ptr<const bool> live)
    : QObject(edit), edit_(edit), refuses_(std::move(refuses)), live_(std::move(live))
{
}

InputFilter* InputFilter::install(QLineEdit* edit, KeyHandler refuses,
                                  std::shared_ptr<const bool> live)
{
    auto* f = new InputFilter(edit, std::move(refuses), std::move(live));
    edit->installEventFilter(f);
    return f;
}

QString InputFilter::admitted(const QString& text) const
{
    QString out;
    // Characters outside the basic plane (two code units) are offered whole.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, n);
        i += n - 1;
        if (n == 1 && isControl(one.at(0)))
            continue;
        if (!refuses(one))
            out += one;
    }
    return out;
}

void InputFilter::insertFiltered(const QString& text)
{
    if (edit_->isReadOnly())
        return;
    // QLineEdit::insert replaces the selection and stops at the field's limit.
    edit_->insert(admitted(text));
}

bool InputFilter::keyPress(QKeyEvent* k)
{
    if (k->matches(QKeySequence::Paste)) {
        insertFiltered(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        return true;
    }
    const QString sign = altSign(k);
    if (!sign.isEmpty()) {
        if (!refuses(sign) && !edit_->isReadOnly())
            edit_->insert(sign);
        return true;
    }
    const QString key = keyEventText(k);
    if (key.isEmpty())
        return false;    // keys without a text (Home, End, Shift...) do what they always do
    return refuses(key);
}

void InputFilter::showContextMenu(const QPoint& globalPos)
{
    QMenu* menu = edit_->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste goes through the filter like every other paste: the standard
    // menu's Paste is the action wired to the field's paste().
    for (QAction* a : menu->actions()) {
        if (QObject::disconnect(a, SIGNAL(triggered()), edit_, SLOT(paste()))
            || QObject::disconnect(a, &QAction::triggered, edit_, &QLineEdit::paste)) {
            QObject::connect(a, &QAction::triggered, this, [this] {
                insertFiltered(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
            });
        }
    }
    menu->popup(globalPos);
}

bool InputFilter::eventFilter(QObject*, QEvent* e)
{
    if (live_ && !*live_)
        return false;
    switch (e->type()) {
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent*>(e));
    case QEvent::ContextMenu:
        showContextMenu(static_cast<QContextMenuEvent*>(e)->globalPos());
        return true;
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::MiddleButton)
            return false;
        // The X selection's paste: at the caret, which the press has put where the pointer is.
        if (QGuiApplication::clipboard()->supportsSelection()) {
            edit_->deselect();
            insertFiltered(QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        return true;
    }
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        // A drag within the field moves text that is already in it.
        if (d->source() == edit_)
            return false;
        if (!edit_->isReadOnly() && d->mimeData()->hasText()) {
            edit_->deselect();
            edit_->setCursorPosition(edit_->cursorPositionAt(d->position().toPoint()));
            insertFiltered(d->mimeData()->text());
            d->acceptProposedAction();
        } else {
            d->ignore();
        }
        edit_->setFocus(Qt::MouseFocusReason);
        return true;
    }
    case QEvent::InputMethod: {
        auto* im = static_cast<QInputMethodEvent*>(e);
        if (!im->commitString().isEmpty()) {
            const QString kept = admitted(im->commitString());
            if (kept != im->commitString())
                im->setCommitString(kept, im->replacementStart(), im->replacementLength());
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace plb
