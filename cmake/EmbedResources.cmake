# Writes a C++ source that holds the given files as built-in resources, each
# named by its file name without extension, in upper case.
# Usage: cmake -DOUTPUT=<file.cpp> "-DINPUTS=<file>|<file>" -P EmbedResources.cmake
string(REPLACE "|" ";" INPUTS "${INPUTS}")
set(arrays "")
set(entries "")
foreach(input IN LISTS INPUTS)
  get_filename_component(name "${input}" NAME_WE)
  string(TOUPPER "${name}" name)
  file(READ "${input}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char k${name}[] = {${bytes}};\n")
  string(APPEND entries "    {\"${name}\", {k${name}, sizeof k${name}}},\n")
endforeach()
file(WRITE "${OUTPUT}.new" "// Generated from the files in resources/; do not edit.
#include \"BuiltInResources.h\"

namespace orbelle {
namespace {
${arrays}}  // namespace

const std::vector<BuiltInResource>& BuiltInResources() {
    static const std::vector<BuiltInResource> resources{
${entries}    };
    return resources;
}

}  // namespace orbelle
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
