#include "Application.h"
#include "MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    orbelle::InitialiseApplication();
    orbelle::MainWindow window;  // builds the controls and the first preview
    orbelle::ShowCentred(window, *window.createButton());
    return application.exec();
}
