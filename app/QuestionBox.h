#pragma once

#include "Question.h"

class QWidget;

namespace orbelle {

// Asks the question in a modal box over the owner, with "&Yes" and "&No",
// "&No" also answering Escape and the close button; the caption is the
// owner's when the question names none. True only when the answer is Yes.
bool AskInBox(QWidget* owner, const Question& question);

}  // namespace orbelle
