#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace orbelle::test {

// While it lives, the first xdg-open on the path is a script that notes the
// arguments of each call and then runs its ending ("exit 0", "exit 4",
// "kill -9 $$"): the desktop's opener as the window meets it, with no
// browser behind it. Without an ending no xdg-open can be found at all.
class FakeOpener {
public:
    explicit FakeOpener(const std::optional<QString>& ending = QString("exit 0"));
    ~FakeOpener();  // the path as it was
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // One line a call so far, each argument in brackets:
    // "[file:///tmp/my%20table.html]".
    QStringList Calls() const;

private:
    QTemporaryDir folder_;
    QByteArray path_;
};

// Waits until every opener the window started has ended, what its end
// brings (an error box) is done, and it is deleted. False if one is still
// there after ten seconds.
[[nodiscard]] bool OpenersEnded();

}  // namespace orbelle::test
