#include "Application.h"
#include "BrokenPipe.h"
#include "CommandLine.h"
#include "DisplayConnection.h"
#include "MainWindow.h"

int main(int argc, char* argv[]) {
    // A named pipe chosen as the page must fail in the error box, not end the window.
    orbelle::FailWritesToBrokenPipes();
    // Before QApplication, which would need a display.
    if (const std::optional<int> status = orbelle::AnswerWithoutWindow(argc, argv)) return *status;
    const std::unique_ptr<QApplication> application = orbelle::ConnectToDisplay(argc, argv);
    orbelle::InitialiseApplication();
    orbelle::MainWindow window;  // builds the controls and the first preview
    orbelle::ShowCentred(window, *window.createButton());
    return QApplication::exec();
}
