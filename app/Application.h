#pragma once

class QWidget;

namespace orbelle {

// Sets what every window of the program shares: the application title, no
// settings files, the installed fonts that stand in for the ones the window
// names, the window's font and icon, and the skin.
// Needs the QApplication to exist.
void InitialiseApplication();

// Moves a top-level window to the centre of its screen, shown or not.
void PlaceCentred(QWidget& window);

// Shows a top-level window centred on its screen with the focus on the given
// control.
void ShowCentred(QWidget& window, QWidget& focus);

}  // namespace orbelle
