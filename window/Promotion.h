#pragma once

namespace orbelle {

// The web site that both link labels open, and the first link's text, which
// names the site and gives its slogan.
inline constexpr const char* kPromotionalAddress = "https://developer.mozilla.org/";
inline constexpr const char* kPromotionLinkText =
    "Visit MDN Web Docs - Resources for Developers, by Developers";

}  // namespace orbelle
