#include "Label.h"

namespace orbelle {

Label::Label(QWidget* parent, QPoint at, const QString& text, const QFont& font) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(font);
    move(at);
    adjustSize();
}

}  // namespace orbelle
