#include "Application.h"
#include "MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    orbelle::InitialiseApplication();
    orbelle::MainWindow form;  // builds the controls, runs FormCreate
    orbelle::ShowCentred(form, *form.BitBtn1);
    return application.exec();
}
