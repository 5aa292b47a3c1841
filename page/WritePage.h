#pragma once

#include "Settings.h"

#include <filesystem>

namespace orbelle {

// Whether the settings' page is one of the two built-in ones, Large or Small
// with JPEG tiles, whose body stays white. Every other page is made from the
// program's own template, to the same shape, with the tiles' size and names
// and the background colour on its body.
bool HasBuiltInPage(const Settings& settings);

// Writes the page for the settings from its template, with the application
// title and both colours filled in and CR LF after every line. The template
// is first copied into the file byte for byte, then read back, filled and
// written again.
void WritePage(const std::filesystem::path& pagePath, const Settings& settings);

}  // namespace orbelle
