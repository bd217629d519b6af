#pragma once
// The program's own windows by their names in the window registry, for tests that treat each
// window alike. The window is built on first use; Window2 is also shown, as its button shows it.

#include <QString>

#include "pages/navigation.h"

namespace plb {
class Window;
}

namespace plbtest {

// "Window1", "Window2", "MainHelp", "AboutBox", "InfoBox", "QuitDialogBox" or "QuitDialogBox2".
plb::Window& shellWindow(const QString& name);

// The options the practice window would show the tutorial under now: its own once it is built,
// else Module1.N alone (no level, no options).
TutorialOptions tutorialOptionsNow();

} // namespace plbtest
