// The two-player game: player 2's name, the turns, marking, drawing and the report.

#include "twoplayer/window2.h"

#include "platform/graphics.h"

// Player 2's name field and both answer fields run no code on text, focus or key events. Each
// KeyDown returns false for every key.
void Window2::NameField2_TextChange() {}
void Window2::Answer2_LostFocus() {}
void Window2::Answer2_GotFocus() {}
bool Window2::Answer2_KeyDown(const QString&) { return false; }
void Window2::Answer1_LostFocus() {}
void Window2::Answer1_GotFocus() {}
bool Window2::Answer1_KeyDown(const QString&) { return false; }
void Window2::QuitButton_Action() {}
// The button actions, the print button's hover handlers and all four canvas paints run no code of
// their own.
void Window2::Canvas1_Paint(plb::Graphics&) {}
void Window2::Canvas2_Paint(plb::Graphics&) {}
void Window2::ContinueButton1_Action() {}
void Window2::OKButton1_Action() {}
void Window2::ContinueButton2_Action() {}
void Window2::OKButton2_Action() {}
void Window2::PushButton5_Action() {}
void Window2::StartButton_Action() {}
void Window2::PrintButton_MouseEnter() {}
void Window2::PrintButton_MouseExit() {}
void Window2::PrintButton_Action() {}
void Window2::Canvas3_Paint(plb::Graphics&) {}
void Window2::Canvas4_Paint(plb::Graphics&) {}
