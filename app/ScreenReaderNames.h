#pragma once

namespace orbelle {

class MainWindow;

// Gives every control of the main window that a user can reach or read the
// name a screen reader speaks and, where it helps, a description: the colour
// swatches their colours and the preview its corner size, both kept up to
// date; the pencil buttons also get their names as tooltips. Neither the
// look nor the tab order changes.
void NameForScreenReaders(MainWindow& form);

}  // namespace orbelle
