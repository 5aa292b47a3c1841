#include "SaveDialog.h"

#include "MessageText.h"
#include "ModalDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <utility>

namespace orbelle {

namespace {

// Qt's own question, in Qt's words, asked through RunModal like every other
// dialog of the program.
bool AskToReplace(QWidget* owner, const QString& fileName) {
    QMessageBox box(QMessageBox::Warning, owner->windowTitle(),
                    QCoreApplication::translate("QFileDialog",
                                                "%1 already exists.\nDo you want to replace it?")
                        .arg(fileName),
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    WrapMessageAtSpaces(box);
    RunModal(box);
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

// Qt asks its question with a box of its own that no test can answer, so the
// dialog asks the same question itself; a "No" leaves it open.
class ReplaceAskingDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty()) {
            const QFileInfo file(chosen.constFirst());
            if ((file.exists() || file.isSymLink()) && !file.isDir() &&
                !AskToReplace(this, file.fileName())) {
                return;
            }
        }
        QFileDialog::accept();
    }
};

// The innermost folder of the path that exists.
QString ExistingFolderOf(const QString& path) {
    QDir folder = QFileInfo(path).absoluteDir();
    while (!folder.exists() && !folder.isRoot()) {
        folder.setPath(QFileInfo(folder.absolutePath()).absolutePath());
    }
    return folder.absolutePath();
}

// Qt's selectFile shows a path into a missing folder cut relative to the
// folder the dialog was last in, losing its leading "/": such a path goes
// into the name field whole, over the innermost folder of it that exists.
void Suggest(QFileDialog& dialog, const QString& path) {
    if (QFileInfo(path).isRelative() || QFileInfo(path).absoluteDir().exists()) {
        dialog.selectFile(path);
        return;
    }
    dialog.setDirectory(ExistingFolderOf(path));
    if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) {
        name->setText(path);
    } else {
        dialog.selectFile(path);
    }
}

}  // namespace

SaveDialog::SaveDialog(QString nameFilter, QString defaultSuffix, QString fileName)
    : nameFilter_(std::move(nameFilter)),
      defaultSuffix_(std::move(defaultSuffix)),
      fileName_(std::move(fileName)) {}

bool SaveDialog::Execute(QWidget* owner) {
    ReplaceAskingDialog dialog(owner);
    // Qt's own dialog rather than the desktop's, so that it wears the skin.
    // The file-type box shows a filter's name without its patterns.
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog |
                      QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(nameFilter_);
    dialog.setDefaultSuffix(defaultSuffix_);
    dialog.setSizeGripEnabled(true);
    Suggest(dialog, fileName_);
    RunModal(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    fileName_ = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    return true;
}

}  // namespace orbelle
