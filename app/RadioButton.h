#pragma once

#include <QRadioButton>

namespace orbelle {

// One choice of the radio buttons that share a parent. Only the selected
// one is a tab stop, so Tab reaches the group through its current choice; a
// click still selects and focuses any of them.
class RadioButton : public QRadioButton {
public:
    RadioButton(QWidget* parent, const QString& text);
};

}  // namespace orbelle
