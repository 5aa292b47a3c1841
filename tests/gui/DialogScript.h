#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace orbelle::test {

// What a test needs to know of a modal dialog that the program showed.
struct ShownDialog {
    QString kind;  // "file dialog", "message box" or "colour dialog"
    QString title;
    const QWidget* owner = nullptr;  // the window it is the dialog of
    QImage windowIcon;               // its title bar's icon at 16 by 16 pixels
    QString fontFamily;              // as drawn, after substitution
    int fontPixelSize = 0;
    QStringList shownTexts;          // what its labels show, as drawn
    // Message boxes.
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    // File dialogs.
    QStringList nameFilters;
    QStringList fileTypes;  // as the file-type box shows them
    QString defaultSuffix;
    QString suggestedPath;
    QString nameField;  // the text of the file name field as offered
    bool resizable = false;
    bool savesFile = false;
    // Colour dialogs.
    QColor startColour;
    QList<QColor> customColours;  // the sixteen slots, as offered
    QRect placed;                 // where the dialog is to appear
    QRect ownerScreen;            // the screen of the window that opened it
    bool native = false;
};

// Answers one dialog as a user would.
using Answer = std::function<void(QDialog& dialog)>;

Answer ChooseFile(const QString& path);  // types the path and accepts
Answer AcceptAsOffered();                // accepts the path the dialog offers
Answer Cancel();
Answer ClickDefaultButton();
Answer ClickEscapeButton();
Answer ClickButton(const QString& text);
Answer ChooseColour(const QColor& colour);  // picks the colour and presses OK
// Picks the colour, presses "Add to Custom Colors", then answers as told.
Answer AddCustomColour(const QColor& colour, Answer then);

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
