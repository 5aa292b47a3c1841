#pragma once

#include <string>

namespace orbelle {

// A yes-or-no question as the window asks it: "&Yes" and "&No", in that
// order, "&No" also answering Escape and the close button.
struct Question {
    enum class Icon { Information, Warning };
    enum class Answer { Yes, No };

    // "" for the caption of the dialog the question is asked from.
    std::string caption;
    std::string text;
    Icon icon = Icon::Information;
    // The button that has the focus and answers Enter.
    Answer defaultAnswer = Answer::Yes;

    bool operator==(const Question&) const = default;
};

}  // namespace orbelle
