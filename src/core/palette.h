#pragma once
// The program's colours, by what they colour. A colour that a window's design gives and a
// colour that a handler sets later are different entries, even where they look alike.

#include <QColor>

namespace palette {

// Captions and labels of the practice window and the dialogs.
inline const QColor Blue(24, 34, 205);
// The option panel of the practice window: its level names ("Easy", "Average", "Challenging")
// and the numbers 1 to 5 of its type boxes.
// - as the window opens, before any rule has coloured them:
inline const QColor DesignLevelGrey(170, 170, 170);
inline const QColor DesignNumberGrey(178, 178, 178);
// - while the pupil chooses: the chosen level, the type in force and the option under the
//   pointer; the levels not chosen; the numbers of types that can or cannot be ticked:
inline const QColor OptionChosen(245, 64, 28);
inline const QColor LevelNotChosen(180, 180, 180);
inline const QColor NumberInPlay(0, 0, 0);
inline const QColor NumberOutOfPlay(190, 190, 190);
// - once practice has begun and the panel is locked: the levels not chosen.
inline const QColor LockedLevelGrey(200, 200, 200);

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

// The worked examples of the tutorial and revision pages: headings, working and answers in
// black; what is done to both sides, division bars and divisors in red; problems and notes in
// blue; multipliers set small over a term in orange.
inline const QColor PageBlack(0, 0, 0);
inline const QColor PageRed(0xEF, 0x1F, 0x1D);
inline const QColor PageBlue(0x18, 0x22, 0xCD);
inline const QColor PageOrange(0xF6, 0x3F, 0x1B);

} // namespace palette
