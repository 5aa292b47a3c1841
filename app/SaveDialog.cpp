#include "SaveDialog.h"

#include "LocalPath.h"
#include "ModalDialogs.h"
#include "QuestionBox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <utility>

namespace orbelle {

namespace {

// Qt asks its own question with a box that no test can answer, so the
// dialog asks the window's question itself, over itself; a "No" leaves it
// open.
class AskingDialog : public QFileDialog {
public:
    AskingDialog(QWidget* owner, const WindowView::QuestionBeforeTaking& questionFor)
        : QFileDialog(owner), questionFor_(questionFor) {}

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty()) {
            const std::optional<Question> question = questionFor_(LocalPath(chosen.constFirst()));
            if (question && !AskInBox(this, *question)) return;
        }
        QFileDialog::accept();
    }

private:
    const WindowView::QuestionBeforeTaking& questionFor_;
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

SaveDialog::SaveDialog(QString nameFilter, QString defaultSuffix)
    : nameFilter_(std::move(nameFilter)), defaultSuffix_(std::move(defaultSuffix)) {}

std::optional<QString> SaveDialog::Execute(QWidget* owner, const QString& suggested,
                                           const WindowView::QuestionBeforeTaking& questionFor) {
    AskingDialog dialog(owner, questionFor);
    // Qt's own dialog rather than the desktop's, so that it wears the skin.
    // The file-type box shows a filter's name without its patterns.
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog |
                      QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(nameFilter_);
    dialog.setDefaultSuffix(defaultSuffix_);
    dialog.setSizeGripEnabled(true);
    Suggest(dialog, suggested);
    RunModal(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

}  // namespace orbelle
