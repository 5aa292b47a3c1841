#pragma once

#include "ErrorDisplay.h"

#include <exception>
#include <utility>

namespace orbelle {

// Wraps an event handler for its connection. Qt's event loop must never see
// an exception, so a failure ends the handler here and its message goes to
// the error display; the window stays usable.
template <typename Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)]() {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowErrorMessage(error.what());
        }
    };
}

}  // namespace orbelle
