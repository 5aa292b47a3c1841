#include "ErrorDisplay.h"

#include "ModalDialogs.h"
#include "OrbelleError.h"

#include <QApplication>
#include <QMessageBox>

namespace orbelle {

void ShowErrorMessage(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    QString::fromStdString(DisplayText(message)), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    RunModal(box);
}

}  // namespace orbelle
