#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

namespace orbelle {

// A path from Qt as the file system spells it, in the locale's encoding.
inline std::filesystem::path LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace orbelle
