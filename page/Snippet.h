#pragma once

#include "EmailBox.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace orbelle {

// Why the text cannot be the address of the folder that holds the tiles in an
// e-mail, as the words that follow "--snippet takes ", or "" when it can. An
// address must be absolute, http or https, with a host; the tiles' names are
// added after it, so it has no query or fragment; and it is plain ASCII
// without spaces (anything else written as %XX).
std::string BaseUrlProblem(std::string_view url);

// The text as an HTML attribute's value: & < > " and ' as references.
std::string EscapeForAttribute(std::string_view text);

// The address of one tile: the base with one slash between it and the name.
std::string TileUrl(std::string_view baseUrl, std::string_view tileName);

// The e-mail box's fragment (BoxFragment.h) for a message: its corner tiles,
// named by names, by absolute address at baseUrl, which BaseUrlProblem
// accepts.
std::string SnippetText(const EmailBox& box, const BoxTileNames& names, std::string_view baseUrl);

// The page at previewPath that shows the box's fragment with its tiles,
// named by names in tilesFolder (a path that std::filesystem::absolute
// takes), by address relative to the page, for a look before uploading:
// side by side, each labelled and each on a light and on a dark page, the
// readings of FragmentReadings.h (modern clients; classic Outlook, its
// conditional parts opened; the same before pictures are downloaded) and a
// dark mode's recolouring (DarkModeColours.h); for the images style, which
// every client reads alike, the table, without pictures and recoloured.
// A line of sample text stands in the content's place, black or white,
// whichever reads better on the box.
std::string SnippetPreviewText(const EmailBox& box, const BoxTileNames& names,
                               const std::filesystem::path& previewPath, const std::filesystem::path& tilesFolder);

}  // namespace orbelle
