#include "BuiltInResources.h"

#include "OrbelleError.h"

#include <algorithm>
#include <cctype>

namespace orbelle {
namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::toupper(x) == std::toupper(y);
    });
}

}  // namespace

std::span<const std::uint8_t> ResourceBytes(const std::string& name) {
    const auto& resources = BuiltInResources();
    const auto found = std::find_if(resources.begin(), resources.end(), [&](const BuiltInResource& r) {
        return SameIgnoringCase(r.name, name);
    });
    if (found == resources.end()) throw OrbelleError("Resource " + name + " not found");
    return found->bytes;
}

}  // namespace orbelle
