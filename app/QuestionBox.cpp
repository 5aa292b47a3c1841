#include "QuestionBox.h"

#include "MessageText.h"
#include "ModalDialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace orbelle {

bool AskInBox(QWidget* owner, const Question& question) {
    const QString caption = question.caption.empty() && owner != nullptr
                                ? owner->windowTitle()
                                : QString::fromStdString(question.caption);
    const QMessageBox::Icon icon = question.icon == Question::Icon::Warning
                                       ? QMessageBox::Warning
                                       : QMessageBox::Information;
    QMessageBox box(icon, caption, QString::fromStdString(question.text), QMessageBox::NoButton,
                    owner);
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton("&Yes", QMessageBox::YesRole);
    QPushButton* no = box.addButton("&No", QMessageBox::NoRole);
    box.setDefaultButton(question.defaultAnswer == Question::Answer::Yes ? yes : no);
    box.setEscapeButton(no);
    WrapMessageAtSpaces(box);
    RunModal(box);
    return box.clickedButton() == yes;
}

}  // namespace orbelle
