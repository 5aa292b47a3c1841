#include "PageArgument.h"

#include "FileIO.h"

#include <filesystem>

namespace orbelle {

std::string FolderAsPageProblem(const std::string& typed, const std::string& path) {
    for (const std::string& named : {typed, path}) {
        std::error_code unreadable;
        if (!named.empty() && std::filesystem::is_directory(PathFromText(named), unreadable)) {
            const std::string inside = PathText(PathFromText(named) / "corners.html");
            std::string problem = "PAGE must name a file, not the folder \"";
            problem.append(named).append("\"; give a page inside it, such as ").append(inside);
            return problem;
        }
    }
    return {};
}

}  // namespace orbelle
