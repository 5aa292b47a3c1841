#pragma once

#include "Colour.h"
#include "CornerSize.h"

#include <string>

namespace orbelle {

// What a page is written with; the window reads these from its controls.
struct PageSettings {
    CornerSize size;
    Colour background;  // goes into the table's border colour
    Colour corner;      // the middle cell's background
    std::string title;  // the application title
};

// Writes the page for the corner size from its built-in template, with the
// title and both colours filled in and CR LF after every line. The template
// is first copied into the file byte for byte, then read back, filled and
// written again.
void WritePage(const std::string& pagePath, const PageSettings& page);

}  // namespace orbelle
