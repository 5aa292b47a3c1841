// orbelle.exe's window from a layout changed as a maintainer would change
// it: another caption for "Create corners" and another start colour, so
// that a test can see the window follow its layout.
//   changed_window
#include "MainWindow.h"
#include "WorkingFolders.h"

#include <windows.h>
#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    orbelle::WindowLayout layout = orbelle::MainWindowLayout();
    layout.createCaption = "Make the corners";
    layout.start.background = orbelle::MakeColour(0x33, 0x66, 0x99);
    orbelle::win32::MainWindow window(instance, orbelle::win32::WindowsWorkingFolderPlaces(), layout);
    return window.Run(show);
}
