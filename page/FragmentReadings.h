#pragma once

#include <string>
#include <string_view>

namespace orbelle {

// The e-mail box's fragment (BoxFragment.h) as a kind of mail client reads
// it, made from its text as the client makes it, so that a browser shows
// each reading as it is.

// Every client but classic Outlook: what stands inside
// <!--[if mso]> ... <![endif]--> is a comment to it and shows nothing.
std::string ModernReading(std::string_view fragment);

// Classic Outlook for Windows (Word): it opens those parts and skips what
// stands between <!--[if !mso]><!--> and <!--<![endif]-->.
std::string ClassicOutlookReading(std::string_view fragment);

// A reading before its reader has allowed pictures to download (classic
// Outlook's default): in each <img>'s place an empty frame of its width and
// height with the page showing through, as Outlook frames a blocked picture.
std::string WithPicturesBlocked(std::string_view reading);

}  // namespace orbelle
