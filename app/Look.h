#pragma once

#include <QFont>
#include <QIcon>

namespace orbelle {

// The main window's font: its controls, its tooltips and every dialog of the
// program are written in it.
QFont WindowFont();

// The worker figure, on the window's title bar and on every dialog's.
QIcon ProgramIcon();

}  // namespace orbelle
