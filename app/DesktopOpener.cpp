#include "DesktopOpener.h"

#include <QProcess>
#include <QSet>
#include <utility>

namespace orbelle {

namespace {

// Created once and never destroyed, so that an opener still running when
// the program ends is still held, not lost.
QSet<const QProcess*>& Openers() {
    static auto* openers = new QSet<const QProcess*>;
    return *openers;
}

}  // namespace

void OpenOnDesktop(const QUrl& address, const QObject& owner, std::function<void()> failed) {
    auto* opener = new QProcess;
    Openers().insert(opener);
    QObject::connect(opener, &QObject::destroyed, [opener] { Openers().remove(opener); });
    // Its messages go where the window's own go; it reads nothing.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    // A failure to start ends it without a finish; a crash reports both an
    // error and a finish, and only the finish counts it, so that a failure
    // is told once.
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    QObject::connect(opener, &QProcess::errorOccurred, &owner,
                     [failed](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) failed();
                     });
    QObject::connect(opener, &QProcess::finished, &owner,
                     [failed = std::move(failed)](int status, QProcess::ExitStatus exit) {
                         if (exit == QProcess::CrashExit || status != 0) failed();
                     });
    opener->start("xdg-open", {QString::fromLatin1(address.toEncoded())});
}

int OpenersAtWork() { return static_cast<int>(Openers().size()); }

}  // namespace orbelle
