#pragma once

#include "Question.h"

#include <filesystem>
#include <optional>
#include <string>

namespace orbelle {

// Every text the window's behaviour shows, in one place, so that each
// toolkit's window says the same.

// After "Create corners" has written the page.
Question ViewPageQuestion();

// Before a path the save dialog accepted is taken: for a file, or a link
// (a dangling one too), that is there already; none for a new name or a
// folder.
std::optional<Question> ReplaceQuestion(const std::filesystem::path& page);

// When the desktop could not open the page just written, or the link's site.
std::string PageNotOpenedText(const std::filesystem::path& page);
std::string SiteNotOpenedText();

}  // namespace orbelle
