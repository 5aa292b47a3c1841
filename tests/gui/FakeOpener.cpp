#include "FakeOpener.h"

#include "DesktopOpener.h"

#include <QFile>
#include <QTest>

namespace orbelle::test {

namespace {

// The shell quotes of a folder made by QTemporaryDir, which holds none.
QString Quoted(const QString& path) { return "'" + path + "'"; }

}  // namespace

FakeOpener::FakeOpener(const std::optional<QString>& ending) : path_(qgetenv("PATH")) {
    if (!ending) {
        qputenv("PATH", QFile::encodeName(folder_.path()));
        return;
    }
    QFile script(folder_.filePath("xdg-open"));
    if (script.open(QIODevice::WriteOnly)) {
        // The line goes out in one write, so that the lines of two openers
        // running at once never interleave.
        const QString noteCall =
            "line=; for argument in \"$@\"; do line=\"$line[$argument]\"; done; "
            "printf '%s\\n' \"$line\" >> ";
        script.write(("#!/bin/sh\n" + noteCall + Quoted(folder_.filePath("calls")) + "\n" +
                      *ending + "\n")
                         .toUtf8());
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(folder_.path()) + ":" + path_);
}

FakeOpener::~FakeOpener() { qputenv("PATH", path_); }

QStringList FakeOpener::Calls() const {
    QFile calls(folder_.filePath("calls"));
    if (!calls.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(calls.readAll()).split('\n', Qt::SkipEmptyParts);
}

bool OpenersEnded() {
    return QTest::qWaitFor([] { return OpenersAtWork() == 0; }, 10000);
}

}  // namespace orbelle::test
