#pragma once

#include <QString>

class QWidget;

namespace orbelle {

// Asks a yes-or-no question in a modal box captioned "Information", with
// "&Yes" as the default button and "&No" answering Escape and the close
// button. True only when the answer is Yes.
bool AskYesNo(QWidget* owner, const QString& question);

}  // namespace orbelle
