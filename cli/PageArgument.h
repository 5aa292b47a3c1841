#pragma once

#include <string>

namespace orbelle {

// What is wrong with a PAGE that names an existing folder, as typed or with
// the ".html" that a bare name gets, with a page inside it to give instead;
// empty when it names no folder. A trailing slash makes no difference.
std::string FolderAsPageProblem(const std::string& typed, const std::string& path);

}  // namespace orbelle
