#pragma once

#include <QUrl>
#include <functional>

class QObject;

namespace orbelle {

// Hands the address to the desktop's opener, xdg-open, as its one argument
// (no shell), which starts the user's program for it: a browser for a page.
// Nothing waits for it. When the opener cannot be started, crashes or exits
// with a failure (no browser, or one that refused to start), failed runs
// once that is known, unless owner is gone by then.
void OpenOnDesktop(const QUrl& address, const QObject& owner, std::function<void()> failed);

// How many openers are still there: running, or ended and not yet deleted.
// Neither a window nor the program's end stops one midway (Qt would end the
// process of a QProcess it destroys), so the program never waits for one;
// a test waits for none.
int OpenersAtWork();

}  // namespace orbelle
