#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orbelle {

// A data item built into the executable, such as a page template.
struct BuiltInResource {
    std::string name;  // upper case
    std::span<const std::uint8_t> bytes;
};

// Every built-in resource; generated from the files in resources/.
const std::vector<BuiltInResource>& BuiltInResources();

// The bytes of the named resource, letter case ignored. Throws
// "Resource <name> not found", with the name as asked.
std::span<const std::uint8_t> ResourceBytes(const std::string& name);

}  // namespace orbelle
