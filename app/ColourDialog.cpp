#include "ColourDialog.h"

#include "ModalDialogs.h"
#include "QtColour.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace orbelle {

namespace {

QRect ScreenOf(const QWidget* owner) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    return screen->geometry();
}

// Centred from left to right, with a third of the height left over above
// the dialog and two thirds below it.
QPoint PlacementOn(const QRect& screen, const QSize& dialog) {
    return {screen.left() + (screen.width() - dialog.width()) / 2,
            screen.top() + (screen.height() - dialog.height()) / 3};
}

}  // namespace

ColourDialog::ColourDialog() { customColours_.fill(Qt::white); }

bool ColourDialog::Execute(QWidget* owner) {
    // Qt's dialog keeps its custom colours in one store for the whole
    // program and changes them there as the user adds some; this dialog's
    // own are put there for each opening and taken back only on OK.
    for (int slot = 0; slot < kCustomColours; ++slot) {
        QColorDialog::setCustomColor(slot, customColours_[slot]);
    }
    QColorDialog dialog(ToQColor(colour_), owner);
    // Qt's own dialog rather than the desktop's, so that it wears the skin
    // and shows the custom colours set above.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.adjustSize();
    dialog.move(PlacementOn(ScreenOf(owner), dialog.size()));
    RunModal(dialog);
    if (dialog.result() != QDialog::Accepted) {
        return false;
    }
    colour_ = FromQColor(dialog.selectedColor());
    for (int slot = 0; slot < kCustomColours; ++slot) {
        customColours_[slot] = QColorDialog::customColor(slot);
    }
    return true;
}

}  // namespace orbelle
