#pragma once
// The program's colours, by what they colour. A colour that a window's design gives and a
// colour that a handler sets later are different entries, even where they look alike.

#include <QColor>

namespace palette {

// Captions and labels of the practice window and the dialogs.
inline const QColor Blue(24, 34, 205);
// The level names and type numbers of the option panel as the window opens, before any rule
// has coloured them.
inline const QColor DesignLevelGrey(170, 170, 170);
inline const QColor DesignNumberGrey(178, 178, 178);
// The question number and question boxes, and the answer field, of the practice window.
inline const QColor BoxGrey(240, 240, 240);

// The two-player window: its fields and answer captions, its question and answer boxes, the
// "Name:" and "Class:" captions, and its faint notes and dividing line.
inline const QColor TwoPlayerPanel(230, 230, 230);
inline const QColor TwoPlayerBox(220, 220, 220);
inline const QColor TwoPlayerCaption(51, 51, 51);
inline const QColor TwoPlayerFaint(204, 204, 204);

// The help window: the option panel's box, the description beside it, the type's name under it
// (as in the practice window), and the tutorial's summary.
inline const QColor HelpPanelFill(161, 219, 214);
inline const QColor HelpDescription(0, 64, 128);
inline const QColor TypeName(172, 16, 229);
inline const QColor HelpSummary(0, 0, 128);

} // namespace palette
