#include "Application.h"
#include "CommandLine.h"
#include "MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Before QApplication, which would need a display.
    if (const std::optional<int> status = orbelle::AnswerWithoutWindow(argc, argv)) return *status;
    QApplication application(argc, argv);
    orbelle::InitialiseApplication();
    orbelle::MainWindow window;  // builds the controls and the first preview
    orbelle::ShowCentred(window, *window.createButton());
    return application.exec();
}
