#include "WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace orbelle::test {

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

BlockedWorkingFolder::BlockedWorkingFolder() {
    RemoveWorkingFolder();
    QFile blocker(WorkingFolder());
    if (!blocker.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("cannot create " + WorkingFolder().toStdString());
    }
}

BlockedWorkingFolder::~BlockedWorkingFolder() { QFile::remove(WorkingFolder()); }

}  // namespace orbelle::test
