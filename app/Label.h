#pragma once

#include <QLabel>

namespace orbelle {

// One line of static text that sizes itself to the text and paints no
// background, so what lies beneath shows through. (The window's labels that
// would be opaque all lie on the bare face, where a background of the face
// colour would change no pixel.)
class Label : public QLabel {
public:
    Label(QWidget* parent, QPoint at, const QString& text, const QFont& font);
};

}  // namespace orbelle
