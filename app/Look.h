#pragma once

#include "WindowLayout.h"

#include <QFont>
#include <QIcon>
#include <QString>

namespace orbelle {

// The main window's font: its controls, its tooltips and every dialog of the
// program are written in it.
QFont WindowFont();

// A font of the window's layout.
QFont QtFont(const Font& font);

// The style sheet of the skin: resources/skin.qss, each @name@ in it the
// colour of that name in the skin, as "#rrggbb".
QString SkinStyleSheet(const Skin& skin);

// The worker figure, on the window's title bar and on every dialog's.
QIcon ProgramIcon();

}  // namespace orbelle
