#pragma once
// One gate for every way text can arrive in a text field: typed keys, the paste keys and the
// context menu's Paste, a drop from elsewhere, the X selection's middle-click paste and the
// commits of an input method. Each character is offered on its own, as a one-character text, to
// the field's key rule (its KeyDown handler: true refuses); what the rule refuses is left out and
// the rest goes in at the caret, up to the field's limit (the limit counts characters, so "≤" is
// one). Alt+< and Alt+> type "≤" and "≥", offered to the rule like any other key.
//
// The builder installs it on every text field that has a KeyDown handler; it then takes the
// place of that handler's plain key event, so the rule runs once per key.

#include <QObject>
#include <QString>
#include <memory>

#include "platform/bindings.h"

class QKeyEvent;
class QLineEdit;

namespace plb {

// The key as a text of one character, as KeyDown handlers see it: backspace 8, tab 9, return 13,
// escape 27, the arrows 28 to 31, delete 127, else the key's own text (empty for keys without one).
QString keyEventText(const QKeyEvent* k);

class InputFilter : public QObject {
    Q_OBJECT
public:
    // Puts every input of `edit` through `refuses` while *live is true (a field whose window is
    // going away takes its input unfiltered). Owned by the field.
    static InputFilter* install(QLineEdit* edit, KeyHandler refuses,
                                std::shared_ptr<const bool> live = nullptr);

    // The characters of `text` that the rule admits, in order. Line breaks, tabs and the other
    // control characters of a pasted or dropped text are never inserted.
    QString admitted(const QString& text) const;

    // Inserts the admitted part of `text` at the caret, in place of any selection, as a paste
    // does; nothing when the field is read-only.
    void insertFiltered(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    InputFilter(QLineEdit* edit, KeyHandler refuses, std::shared_ptr<const bool> live);
    bool refuses(const QString& key) const { return refuses_(key); }
    bool keyPress(QKeyEvent* k);
    void showContextMenu(const QPoint& globalPos);

    QLineEdit* edit_;
    KeyHandler refuses_;
    std::shared_ptr<const bool> live_;
};

} // namespace plb
