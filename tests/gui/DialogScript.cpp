#include "DialogScript.h"

#include "ModalDialogs.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QPushButton>

namespace orbelle::test {

namespace {

void Describe(const QMessageBox& box, ShownDialog& shown) {
    shown.kind = "message box";
    shown.text = box.text();
    shown.icon = box.icon();
    for (const QAbstractButton* button : box.buttons()) {
        shown.buttons << button->text();
    }
    if (box.defaultButton() != nullptr) {
        shown.defaultButton = box.defaultButton()->text();
    }
    if (box.escapeButton() != nullptr) {
        shown.escapeButton = box.escapeButton()->text();
    }
}

void Describe(const QFileDialog& dialog, ShownDialog& shown) {
    shown.kind = "file dialog";
    shown.nameFilters = dialog.nameFilters();
    shown.defaultSuffix = dialog.defaultSuffix();
    shown.suggestedPath = dialog.selectedFiles().value(0);
    shown.confirmsOverwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
    shown.resizable = dialog.isSizeGripEnabled();
    shown.savesFile = dialog.acceptMode() == QFileDialog::AcceptSave;
}

ShownDialog Describe(const QDialog& dialog) {
    ShownDialog shown;
    shown.title = dialog.windowTitle();
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog)) {
        Describe(*box, shown);
    } else if (const auto* files = qobject_cast<const QFileDialog*>(&dialog)) {
        Describe(*files, shown);
    }
    return shown;
}

}  // namespace

Answer ChooseFile(const QString& path) {
    return [path](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        files.selectFile(path);
        // accept() is where the dialog applies its own rules (default
        // suffix, overwrite question), so the answer goes through it.
        QMetaObject::invokeMethod(&files, "accept");
    };
}

Answer Cancel() {
    return [](QDialog& dialog) { dialog.reject(); };
}

namespace {

// Clicks the button, or closes the box when it has no such button.
void Click(QDialog& dialog, QAbstractButton* button) {
    if (button != nullptr) {
        button->click();
    } else {
        dialog.reject();
    }
}

}  // namespace

Answer ClickDefaultButton() {
    return
        [](QDialog& dialog) { Click(dialog, dynamic_cast<QMessageBox&>(dialog).defaultButton()); };
}

Answer ClickEscapeButton() {
    return
        [](QDialog& dialog) { Click(dialog, dynamic_cast<QMessageBox&>(dialog).escapeButton()); };
}

Answer ClickButton(const QString& text) {
    return [text](QDialog& dialog) {
        QAbstractButton* named = nullptr;
        for (QAbstractButton* button : dynamic_cast<QMessageBox&>(dialog).buttons()) {
            if (button->text() == text) named = button;
        }
        Click(dialog, named);
    };
}

DialogScript::DialogScript(std::vector<Answer> answers) : answers_(std::move(answers)) {
    SetModalRunner([this](QDialog& dialog) { Run(dialog); });
}

DialogScript::~DialogScript() { SetModalRunner({}); }

void DialogScript::Run(QDialog& dialog) {
    shown_.push_back(Describe(dialog));
    if (shown_.size() <= answers_.size()) {
        answers_[shown_.size() - 1](dialog);
    } else {
        dialog.reject();
    }
}

}  // namespace orbelle::test
