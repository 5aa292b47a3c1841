#pragma once

namespace orbelle {

// Tells Qt's accessibility layer what the window's own widgets are, so that a
// screen reader hears them right: a link label is a link that can be pressed,
// and shapes, pictures and the bevel are graphics.
// Needs the QApplication to exist.
void InstallAccessibleRoles();

}  // namespace orbelle
