#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>

namespace orbelle {

// Takes the advisory lock (flock) on the open folder whose look is info, so
// that no other run writes into it meanwhile. Returns false where the file
// system has no such locks: the run then goes on without.
//
// Where another holds it, waiting is called once, and the run waits until
// one holder has held it for longest with nothing changing in the folder,
// then throws, naming the file and the folder as shown:
// "Cannot create file "<file>". The folder "<folder>" has been held by
// process <pid> (<its name>) for <longest> seconds".
//
// A lock held through a descriptor that this run inherited is its own: the
// program that started it (`flock DIR orbelle-make DIR/p.html`) holds the
// folder for it, and it goes on at once.
bool LockFolder(int fd, const struct stat& info, std::chrono::seconds longest, const std::function<void()>& waiting,
                const std::filesystem::path& shown, const std::filesystem::path& file);

// Who holds a lock on the file: "process <pid> (<its name>)" as the system's
// list of locks tells it, or "another program".
std::string LockHolder(const struct stat& info);

}  // namespace orbelle
