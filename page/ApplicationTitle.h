#pragma once

namespace orbelle {

// The caption of every error box and the title that goes into the page.
inline constexpr const char* kApplicationTitle = "Orbelle";

}  // namespace orbelle
