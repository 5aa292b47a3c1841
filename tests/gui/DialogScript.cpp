#include "DialogScript.h"

#include "ModalDialogs.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace orbelle::test {

namespace {

void Describe(const QMessageBox& box, ShownDialog& shown) {
    shown.kind = "message box";
    shown.text = box.text();
    shown.textFormat = box.textFormat();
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
    if (const auto* types = dialog.findChild<QComboBox*>("fileTypeCombo")) {
        for (int item = 0; item < types->count(); ++item) {
            shown.fileTypes << types->itemText(item);
        }
    }
    shown.defaultSuffix = dialog.defaultSuffix();
    shown.suggestedPath = dialog.selectedFiles().value(0);
    if (const auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) {
        shown.nameField = name->text();
    }
    shown.resizable = dialog.isSizeGripEnabled();
    shown.savesFile = dialog.acceptMode() == QFileDialog::AcceptSave;
}

void Describe(const QColorDialog& dialog, ShownDialog& shown) {
    shown.kind = "colour dialog";
    shown.startColour = dialog.currentColor();
    for (int slot = 0; slot < QColorDialog::customCount(); ++slot) {
        shown.customColours << QColorDialog::customColor(slot);
    }
    shown.placed = QRect(dialog.pos(), dialog.size());
    if (const QWidget* owner = dialog.parentWidget()) {
        shown.ownerScreen = owner->screen()->geometry();
    }
    shown.native = !dialog.testOption(QColorDialog::DontUseNativeDialog);
}

ShownDialog Describe(const QDialog& dialog) {
    ShownDialog shown;
    shown.title = dialog.windowTitle();
    shown.owner = dialog.parentWidget();
    shown.windowIcon = dialog.windowIcon().pixmap(16, 16).toImage();
    const QFontInfo font(dialog.font());
    shown.fontFamily = font.family();
    shown.fontPixelSize = font.pixelSize();
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isHidden() && !label->text().isEmpty()) shown.shownTexts << label->text();
    }
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog)) {
        Describe(*box, shown);
    } else if (const auto* files = qobject_cast<const QFileDialog*>(&dialog)) {
        Describe(*files, shown);
    } else if (const auto* colours = qobject_cast<const QColorDialog*>(&dialog)) {
        Describe(*colours, shown);
    }
    return shown;
}

}  // namespace

Answer ChooseFile(const QString& path) {
    return [path](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        // Typed into the name field, as a user does: selectFile would cut a
        // path into a missing folder relative to the dialog's own folder.
        // Typing in the field leaves the file list with no selection, which
        // would otherwise win over the text.
        auto* name = files.findChild<QLineEdit*>("fileNameEdit");
        auto* list = files.findChild<QListView*>("listView");
        if (name != nullptr && list != nullptr) {
            list->clearSelection();
            name->setText(path);
        } else {
            files.selectFile(path);
        }
        // accept() is where the dialog applies its own rules (default
        // suffix, overwrite question), so the answer goes through it.
        QMetaObject::invokeMethod(&files, "accept");
    };
}

Answer AcceptAsOffered() {
    return [](QDialog& dialog) { QMetaObject::invokeMethod(&dialog, "accept"); };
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

Answer ChooseColour(const QColor& colour) {
    return [colour](QDialog& dialog) {
        dynamic_cast<QColorDialog&>(dialog).setCurrentColor(colour);
        dialog.accept();
    };
}

Answer AddCustomColour(const QColor& colour, Answer then) {
    return [colour, then = std::move(then)](QDialog& dialog) {
        dynamic_cast<QColorDialog&>(dialog).setCurrentColor(colour);
        QPushButton* add = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == QColorDialog::tr("&Add to Custom Colors")) add = button;
        }
        if (add == nullptr) {
            QTest::qFail("the colour dialog has no button to add a custom colour", __FILE__,
                         __LINE__);
            dialog.reject();
            return;
        }
        add->click();
        then(dialog);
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
