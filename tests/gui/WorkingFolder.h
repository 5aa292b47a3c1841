#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace orbelle::test {

// The eight files of a tile set, in the order they are written (which is
// also their order by name).
const QStringList kTiles{"corner1.jpg", "corner2.jpg", "corner3.jpg", "corner4.jpg",
                         "side1.jpg",   "side2.jpg",   "side3.jpg",   "side4.jpg"};

// The window's working folder beside the test program.
QString WorkingFolder();

// Takes away whatever stands at the working folder's path, file or folder.
void RemoveWorkingFolder();

// While it lives, a file named "_tmp" stands where the working folder beside
// the program belongs, so that no tile can be written there. Blocking both
// folders also points the user's cache folder at a path under that file.
class BlockedWorkingFolder {
public:
    enum class Blocking { BesideProgramOnly, BothFolders };

    explicit BlockedWorkingFolder(Blocking blocking = Blocking::BothFolders);
    ~BlockedWorkingFolder();
    BlockedWorkingFolder(const BlockedWorkingFolder&) = delete;
    BlockedWorkingFolder& operator=(const BlockedWorkingFolder&) = delete;

    // The folder the window tries last while both are blocked: the one in
    // the user's cache folder.
    static QString TriedLast();

private:
    Blocking blocking_;
    std::optional<QByteArray> cacheHome_;  // XDG_CACHE_HOME as it was, if set
};

}  // namespace orbelle::test
