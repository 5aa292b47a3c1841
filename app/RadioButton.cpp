#include "RadioButton.h"

namespace orbelle {

RadioButton::RadioButton(QWidget* parent, const QString& text) : QRadioButton(text, parent) {
    auto followSelection = [this](bool selected) {
        setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
    };
    followSelection(isChecked());
    connect(this, &QRadioButton::toggled, this, followSelection);
}

}  // namespace orbelle
