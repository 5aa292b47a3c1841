#include "ErrorDisplay.h"

#include "MessageText.h"
#include "ModalDialogs.h"
#include "OrbelleError.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace orbelle {

namespace {

QPointer<QWidget>& Owner() {
    static QPointer<QWidget> owner;
    return owner;
}

}  // namespace

void SetErrorDisplayOwner(QWidget* window) { Owner() = window; }

void ShowErrorMessage(const std::string& message) {
    QWidget* owner = Owner() != nullptr ? Owner().data() : QApplication::activeWindow();
    if (owner != nullptr) {
        // A window not yet shown has no window on the screen; without one
        // the box would be the dialog of Qt's hidden leader window.
        owner->window()->winId();
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    QString::fromStdString(DisplayText(message)), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    WrapMessageAtSpaces(box);
    RunModal(box);
}

}  // namespace orbelle
