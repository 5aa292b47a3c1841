#include "Application.h"
#include "CommandLine.h"
#include "Main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Before QApplication, which would need a display.
    if (const std::optional<int> status = orbelle::AnswerWithoutWindow(argc, argv)) return *status;
    QApplication application(argc, argv);
    orbelle::InitialiseApplication();
    orbelle::TForm1 form;  // builds the controls, runs FormCreate
    orbelle::ShowCentred(form, *form.BitBtn1);
    return application.exec();
}
