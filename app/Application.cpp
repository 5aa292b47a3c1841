#include "Application.h"

#include "AccessibleRoles.h"
#include "ApplicationTitle.h"
#include "Look.h"
#include "NoSettingsFiles.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

namespace orbelle {

void InitialiseApplication() {
    // The display name, which the error box and the page title read, falls
    // back to this name. Setting it as well would make Qt append
    // " — Orbelle" to every title it hands the window manager that does
    // not already end so, the dialogs' included.
    QApplication::setApplicationName(kApplicationTitle);
    // Lets the desktop match the window to the installed menu entry.
    QApplication::setDesktopFileName("orbelle");
    UseNoSettingsFiles();
    InstallAccessibleRoles();
    // The window's fonts by their original names, drawn with look-alikes
    // that Debian ships (fonts-liberation2, fonts-lato).
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial Black", "Lato Black");
    // What the window has, its dialogs and tooltips have too.
    QApplication::setFont(WindowFont());
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    qApp->setStyleSheet(SkinStyleSheet(MainWindowLayout().skin));
}

void PlaceCentred(QWidget& window) {
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
}

void ShowCentred(QWidget& window, QWidget& focus) {
    PlaceCentred(window);
    focus.setFocus();
    window.show();
    window.activateWindow();
}

}  // namespace orbelle
