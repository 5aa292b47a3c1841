#include "SaveDialog.h"

#include "ModalDialogs.h"

#include <QFileDialog>
#include <utility>

namespace orbelle {

SaveDialog::SaveDialog(QString nameFilter, QString defaultSuffix, QString fileName)
    : nameFilter_(std::move(nameFilter)),
      defaultSuffix_(std::move(defaultSuffix)),
      fileName_(std::move(fileName)) {}

bool SaveDialog::Execute(QWidget* owner) {
    QFileDialog dialog(owner);
    // Qt's own dialog rather than the desktop's, so that it wears the skin.
    // The file-type box shows a filter's name without its patterns.
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog |
                      QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(nameFilter_);
    dialog.setDefaultSuffix(defaultSuffix_);
    dialog.setSizeGripEnabled(true);
    dialog.selectFile(fileName_);
    RunModal(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    fileName_ = dialog.selectedFiles().constFirst();
    return true;
}

}  // namespace orbelle
