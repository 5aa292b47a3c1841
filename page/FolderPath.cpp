#include "FolderPath.h"

namespace orbelle {

std::string FolderPathOf(const std::string& pagePath) {
    const std::size_t slash = pagePath.rfind('/');
    return slash == std::string::npos ? std::string() : pagePath.substr(0, slash + 1);
}

}  // namespace orbelle
