#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace orbelle::test {

// What a test needs to know of a modal dialog that the program showed.
struct ShownDialog {
    QString kind;  // "file dialog" or "message box"
    QString title;
    // Message boxes.
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    // File dialogs.
    QStringList nameFilters;
    QString defaultSuffix;
    QString suggestedPath;
    bool confirmsOverwrite = false;
    bool resizable = false;
    bool savesFile = false;
};

// Answers one dialog as a user would.
using Answer = std::function<void(QDialog& dialog)>;

Answer ChooseFile(const QString& path);  // types the path and accepts
Answer Cancel();
Answer ClickDefaultButton();
Answer ClickEscapeButton();
Answer ClickButton(const QString& text);

// Stands in for the user at every modal dialog while it lives: it records
// each dialog and gives it the next answer. A dialog beyond the answers is
// recorded and cancelled, so that a test never waits for a user.
class DialogScript {
public:
    explicit DialogScript(std::vector<Answer> answers = {});
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    const std::vector<ShownDialog>& Shown() const { return shown_; }

private:
    void Run(QDialog& dialog);

    std::vector<Answer> answers_;
    std::vector<ShownDialog> shown_;
};

}  // namespace orbelle::test
