// orbelle.exe: the window program on Windows.
#include "MainWindow.h"
#include "WorkingFolders.h"

#include <windows.h>
#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // The manifest asks for version 6 of the common controls, which this
    // loads.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    orbelle::win32::MainWindow window(instance, orbelle::win32::WindowsWorkingFolderPlaces());
    return window.Run(show);
}
