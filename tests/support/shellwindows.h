#pragma once
// The program's own windows by their names in the window registry, for tests that treat each
// window alike. The window is built on first use; Window2 is also shown, as its button shows it.

#include <QString>

namespace plb {
class Window;
}

namespace plbtest {

// "Window1", "Window2", "MainHelp", "AboutBox", "InfoBox", "QuitDialogBox" or "QuitDialogBox2".
plb::Window& shellWindow(const QString& name);

} // namespace plbtest
