// The option panel of the practice window: level, name, date, kind of question, types and
// the hand-over to two players.

#include "practice/window1.h"

// The body is empty, yet the chosen level still reaches answering, because Answer1_KeyDown reads
// PopupMenu2.listIndex() afresh for each key and treats index 1 differently.
void Window1::PopupMenu2_Change() {}
void Window1::NameField_TextChange() {}
void Window1::DateField_Open() {}
void Window1::RadioButton0_Action() {}
void Window1::RadioButton0_MouseEnter() {}
void Window1::RadioButton0_MouseExit() {}
void Window1::RadioButton1_Action() {}
void Window1::RadioButton1_MouseEnter() {}
void Window1::RadioButton1_MouseExit() {}
void Window1::RadioButton2_Action() {}
void Window1::RadioButton2_MouseEnter() {}
void Window1::RadioButton2_MouseExit() {}
// StartButton's hover handlers sit with the option panel, while its action, StartButton_Action, is
// defined with the question flow.
void Window1::StartButton_MouseEnter() {}
void Window1::StartButton_MouseExit() {}
void Window1::PushButton1_Action() {}
void Window1::PushButton1_MouseEnter() {}
void Window1::PushButton1_MouseExit() {}
void Window1::CheckBox1_Action() {}
void Window1::CheckBox1_MouseEnter() {}
void Window1::CheckBox1_MouseExit() {}
void Window1::CheckBox2_Action() {}
void Window1::CheckBox2_MouseEnter() {}
void Window1::CheckBox2_MouseExit() {}
void Window1::CheckBox3_Action() {}
void Window1::CheckBox3_MouseEnter() {}
void Window1::CheckBox3_MouseExit() {}
void Window1::CheckBox4_Action() {}
void Window1::CheckBox4_MouseEnter() {}
void Window1::CheckBox4_MouseExit() {}
void Window1::CheckBox5_Action() {}
void Window1::CheckBox5_MouseEnter() {}
void Window1::CheckBox5_MouseExit() {}
