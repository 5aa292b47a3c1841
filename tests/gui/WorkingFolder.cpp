#include "WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace orbelle::test {

namespace {

const char* const kCacheHome = "XDG_CACHE_HOME";

}  // namespace

QString WorkingFolder() { return QCoreApplication::applicationDirPath() + "/_tmp"; }

void RemoveWorkingFolder() {
    const QFileInfo found(WorkingFolder());
    const bool removed =
        !found.exists() || (found.isDir() ? QDir(WorkingFolder()).removeRecursively()
                                          : QFile::remove(WorkingFolder()));
    if (!removed) {
        throw std::runtime_error("cannot remove " + WorkingFolder().toStdString());
    }
}

BlockedWorkingFolder::BlockedWorkingFolder(Blocking blocking)
    : blocking_(blocking) {
    if (qEnvironmentVariableIsSet(kCacheHome)) {
        cacheHome_ = qgetenv(kCacheHome);
    }
    RemoveWorkingFolder();
    QFile blocker(WorkingFolder());
    if (!blocker.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("cannot create " + WorkingFolder().toStdString());
    }
    if (blocking_ == Blocking::BothFolders) {
        qputenv(kCacheHome, QFile::encodeName(WorkingFolder() + "/cache"));
    }
}

BlockedWorkingFolder::~BlockedWorkingFolder() {
    QFile::remove(WorkingFolder());
    if (blocking_ == Blocking::BothFolders) {
        if (cacheHome_) {
            qputenv(kCacheHome, *cacheHome_);
        } else {
            qunsetenv(kCacheHome);
        }
    }
}

QString BlockedWorkingFolder::TriedLast() { return WorkingFolder() + "/cache/Orbelle/_tmp"; }

}  // namespace orbelle::test
