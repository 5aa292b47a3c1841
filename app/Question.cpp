#include "Question.h"

#include "MessageText.h"
#include "ModalDialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace orbelle {

bool AskYesNo(QWidget* owner, const QString& question) {
    QMessageBox box(QMessageBox::Information, "Information", question, QMessageBox::NoButton,
                    owner);
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton("&Yes", QMessageBox::YesRole);
    QPushButton* no = box.addButton("&No", QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    WrapMessageAtSpaces(box);
    RunModal(box);
    return box.clickedButton() == yes;
}

}  // namespace orbelle
