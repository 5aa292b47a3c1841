#pragma once

#include "EmailBox.h"

#include <functional>
#include <string>

namespace orbelle {

// The address, as it stands in the page, of a rounded corner's tile.
using TileAddress = std::function<std::string(BoxCorner corner)>;

// The e-mail box as an HTML fragment, lines ending in CR LF, its content
// written once where "<!-- your content here -->" stands.
//
// Hybrid: one <div> with border-radius, border and padding for every client
// that draws CSS corners, between <!--[if !mso]><!--> and <!--<![endif]-->;
// round it, inside <!--[if mso]> ... <![endif]-->, the table of BoxGrid.h
// at box.width, read only by classic Outlook (Word), whose corners are the
// tiles. Images: the table of BoxGrid.h for every client, fluid up to
// box.width, inside a table of box.width that only classic Outlook reads.
//
// Every size is an attribute in CSS pixels at either density, as Outlook
// needs; plain cells carry their colour as bgcolor and as CSS, so that the
// box stays whole with its images blocked.
std::string BoxFragment(const EmailBox& box, const TileAddress& tileAddress);

}  // namespace orbelle
