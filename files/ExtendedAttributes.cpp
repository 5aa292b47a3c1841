#include "ExtendedAttributes.h"

#include "FileError.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include <sys/xattr.h>

namespace orbelle {
namespace {

// The names of the file's attributes; none where its file system has none.
std::vector<std::string> NamesOf(int fd) {
    std::string list;
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size <= 0) return {};
        list.resize(std::size_t(size));
        const ssize_t got = ::flistxattr(fd, list.data(), list.size());
        if (got >= 0) {
            list.resize(std::size_t(got));
            break;
        }
        if (errno != ERANGE) return {};  // grown meanwhile: asked again
    }
    std::vector<std::string> names;
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = list.find('\0', at);
        names.emplace_back(list, at, end - at);
        at = end == std::string::npos ? list.size() : end + 1;
    }
    return names;
}

bool IsTheSystems(std::string_view name) { return name.starts_with("security.") || name.starts_with("trusted."); }

[[noreturn]] void Refuse(const std::filesystem::path& shown, std::string_view name, int error) {
    const std::string what = name.starts_with("system.posix_acl") || name == "system.nfs4_acl"
                                 ? "Its access control list"
                                 : "Its extended attribute \"" + std::string(name) + "\"";
    ThrowFileError(kCannotCreate, shown, what + " cannot be carried over to the new file: " + Reason(error));
}

void Copy(int from, int to, const std::string& name, const std::filesystem::path& shown) {
    std::string value;
    ssize_t size = ::fgetxattr(from, name.c_str(), nullptr, 0);
    for (; size >= 0; size = ::fgetxattr(from, name.c_str(), nullptr, 0)) {
        value.resize(std::size_t(size));
        const ssize_t got = ::fgetxattr(from, name.c_str(), value.data(), value.size());
        if (got >= 0) {
            value.resize(std::size_t(got));
            break;
        }
        if (errno != ERANGE) break;
    }
    if (size < 0 && errno == ENODATA) return;  // gone meanwhile
    if (size < 0 || ::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) {
        if (IsTheSystems(name) && (errno == EPERM || errno == ENOTSUP)) return;
        Refuse(shown, name, errno);
    }
}

}  // namespace

void CarryExtendedAttributes(int from, int to, const std::filesystem::path& shown) {
    const std::vector<std::string> old = NamesOf(from);
    for (const std::string& name : NamesOf(to)) {
        if (IsTheSystems(name) || std::find(old.begin(), old.end(), name) != old.end()) continue;
        if (::fremovexattr(to, name.c_str()) != 0 && errno != ENODATA) Refuse(shown, name, errno);
    }
    for (const std::string& name : old) Copy(from, to, name, shown);
}

}  // namespace orbelle
