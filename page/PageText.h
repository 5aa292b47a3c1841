#pragma once

#include "Settings.h"

#include <string>

namespace orbelle {

// Whether the settings' page is one of the two built-in ones, Large or Small
// with JPEG tiles, whose body stays white. Every other page is made from the
// program's own template, to the same shape, with the tiles' size and names
// and the background colour on its body.
bool HasBuiltInPage(const Settings& settings);

// The page for the settings, made from its template: the application title
// and both colours filled in (and for the program's own template the tiles'
// size, names and rows), with CR LF after every line.
std::string PageText(const Settings& settings);

}  // namespace orbelle
