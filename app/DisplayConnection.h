#pragma once

#include <QApplication>
#include <memory>

namespace orbelle {

// Builds the QApplication, which connects to the display. Where no window
// can be opened there (no display at all, or one that cannot be reached),
// Qt would end the program with an abort and advice to reinstall it; instead
// one line on standard error says what the window needs, and the program
// ends with status 1. Qt's messages from the connection are passed on once
// it is made.
std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char** argv);

}  // namespace orbelle
