#include "Look.h"

namespace orbelle {

QFont WindowFont() {
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    return font;
}

QIcon ProgramIcon() {
    QIcon icon(":/worker16.xpm");
    icon.addFile(":/worker40.xpm");
    return icon;
}

}  // namespace orbelle
