#pragma once

#include <cstdint>
#include <filesystem>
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

// Copies the named resource, letter case ignored, into the file, which is
// created or replaced. Throws "Resource <name> not found", with the name as
// asked, before the file is touched.
void SaveResourceToFile(const std::string& name, const std::filesystem::path& path);

}  // namespace orbelle
