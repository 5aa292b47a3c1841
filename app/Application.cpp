#include "Application.h"

#include "ApplicationTitle.h"
#include "NoSettingsFiles.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

namespace orbelle {

namespace {

QString ReadSkin() {
    QFile skin(":/skin.qss");
    skin.open(QIODevice::ReadOnly | QIODevice::Text);
    return QString::fromUtf8(skin.readAll());
}

}  // namespace

void InitialiseApplication() {
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setApplicationDisplayName(kApplicationTitle);
    // Lets the desktop match the window to the installed menu entry.
    QApplication::setDesktopFileName("orbelle");
    UseNoSettingsFiles();
    // The window's fonts by their original names, drawn with look-alikes
    // that Debian ships (fonts-liberation2, fonts-lato).
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial Black", "Lato Black");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    qApp->setStyleSheet(ReadSkin());
}

void ShowCentred(QWidget& window, QWidget& focus) {
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
    focus.setFocus();
    window.show();
    window.activateWindow();
}

}  // namespace orbelle
