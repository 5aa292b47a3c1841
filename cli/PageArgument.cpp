#include "PageArgument.h"

#include <filesystem>

namespace orbelle {

std::string FolderAsPageProblem(const std::string& typed, const std::string& path) {
    for (const std::string& named : {typed, path}) {
        std::error_code unreadable;
        if (!named.empty() && std::filesystem::is_directory(named, unreadable)) {
            const std::string inside = (std::filesystem::path(named) / "corners.html").string();
            std::string problem = "PAGE must name a file, not the folder \"";
            problem.append(named).append("\"; give a page inside it, such as ").append(inside);
            return problem;
        }
    }
    return {};
}

}  // namespace orbelle
