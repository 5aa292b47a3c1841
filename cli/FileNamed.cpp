#include "FileNamed.h"

#include <system_error>

namespace orbelle {
namespace {

// As many as the kernel follows in one path.
constexpr int kMostLinks = 40;

}  // namespace

std::filesystem::path FileNamed(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code unreadable;
    fs::path named = fs::absolute(path, unreadable);
    for (int links = 0; links < kMostLinks && !unreadable; ++links) {
        // Follows every link that leads somewhere; one at the name that leads
        // nowhere yet is left, and followed here.
        fs::path followed = fs::weakly_canonical(named, unreadable);
        if (unreadable) break;
        if (!fs::is_symlink(fs::symlink_status(followed, unreadable))) return followed;
        const fs::path target = fs::read_symlink(followed, unreadable);
        if (unreadable) return followed;
        named = followed.parent_path() / target;
    }
    return named.lexically_normal();
}

}  // namespace orbelle
