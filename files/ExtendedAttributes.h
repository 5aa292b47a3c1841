#pragma once

#include <filesystem>

namespace orbelle {

// Gives the new file (open at to) the extended attributes of the file it is
// to replace (open at from), its access control list among them, and takes
// from it those it got that the old one had not (a folder's default ACL), so
// that it is guarded as the old one was. The system's own labels (security.,
// trusted.) that this user may not set are left as the system made them.
// Throws "Cannot create file "<shown>". <what> cannot be carried over to the
// new file: <reason>" where one cannot be, before anything is replaced.
void CarryExtendedAttributes(int from, int to, const std::filesystem::path& shown);

}  // namespace orbelle
