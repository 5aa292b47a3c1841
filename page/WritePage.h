#pragma once

#include "Settings.h"

#include <filesystem>

namespace orbelle {

// Writes the page for the corner size from its built-in template, with the
// application title and both colours filled in and CR LF after every line.
// The template is first copied into the file byte for byte, then read back,
// filled and written again.
void WritePage(const std::filesystem::path& pagePath, const Settings& settings);

}  // namespace orbelle
