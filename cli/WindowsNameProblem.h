#pragma once

#include <string>
#include <string_view>

namespace orbelle {

// What keeps Windows from holding a file or folder of this name, in words
// for the user such as "\"CON.html\" is the name of the device CON"; empty
// for a name it holds, and for "." and "..".
std::string WindowsNameProblem(std::string_view name);

// The same for the first name in the path that Windows cannot hold, with
// "/" and "\" both separators; the drive part ("C:", "\\server\share", after
// a "\\?\" prefix too) holds no names.
std::string WindowsPathProblem(std::string_view path);

}  // namespace orbelle
