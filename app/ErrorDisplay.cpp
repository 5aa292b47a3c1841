#include "ErrorDisplay.h"

#include "ModalDialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace orbelle {

std::string WithFullStop(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

void ShowErrorMessage(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    QString::fromStdString(WithFullStop(message)), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    RunModal(box);
}

}  // namespace orbelle
