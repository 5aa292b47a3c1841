#pragma once

#include "EmailBox.h"
#include "Settings.h"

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

// An HTML fragment for an e-mail: one layout table round a content cell in
// the corner colour, the tiles by absolute address at baseUrl (which
// BaseUrlProblem accepts), with their sizes as attributes and shown as
// blocks, so that mail clients keep it and no gap opens between images. The
// sizes are page pixels at every density. Lines end in CR LF.
std::string SnippetText(const Settings& settings, std::string_view baseUrl);

// Writes the fragment into the file, which is created or replaced.
void WriteSnippet(const std::filesystem::path& path, const Settings& settings,
                  std::string_view baseUrl);

// The e-mail box's fragment: its corner tiles (BoxCornerFileName) by absolute
// address at baseUrl. Lines end in CR LF.
std::string SnippetText(const EmailBox& box, std::string_view baseUrl);
void WriteSnippet(const std::filesystem::path& path, const EmailBox& box, std::string_view baseUrl);

// A whole page that shows the box's fragment with the tiles in tilesFolder,
// on a light and on a dark background, for a look before uploading.
void WriteSnippetPreview(const std::filesystem::path& previewPath, const EmailBox& box,
                         const std::filesystem::path& tilesFolder);

}  // namespace orbelle
