#pragma once

namespace orbelle {

// Has a write to a pipe or named pipe whose reader has gone fail with EPIPE,
// which the file layer reports with the file's name, instead of ending the
// program without a word (SIGPIPE). The signal is caught by a handler that
// does nothing rather than ignored: an ignored signal stays ignored in the
// programs that this one starts (the window's opener and the browser it
// starts), a caught one gets its default back. Nothing to do on Windows.
void FailWritesToBrokenPipes();

}  // namespace orbelle
