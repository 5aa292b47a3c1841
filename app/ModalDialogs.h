#pragma once

#include <QDialog>
#include <functional>

namespace orbelle {

// Every modal dialog of the program runs through RunModal, so that a test can
// answer it in place of a user. The dialog's result, or the button clicked in
// a message box, is the answer.
using ModalRunner = std::function<void(QDialog& dialog)>;

void RunModal(QDialog& dialog);

// Replaces the way dialogs run; an empty runner restores exec().
void SetModalRunner(ModalRunner runner);

}  // namespace orbelle
