#include "ModalDialogs.h"

#include <utility>

namespace orbelle {

namespace {

ModalRunner& CurrentRunner() {
    static ModalRunner runner;
    return runner;
}

}  // namespace

void RunModal(QDialog& dialog) {
    if (CurrentRunner()) {
        CurrentRunner()(dialog);
    } else {
        dialog.exec();
    }
}

void SetModalRunner(ModalRunner runner) { CurrentRunner() = std::move(runner); }

}  // namespace orbelle
