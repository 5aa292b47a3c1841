#include "BrokenPipe.h"

#ifndef _WIN32
#include <csignal>
#endif

namespace orbelle {

#ifdef _WIN32
void FailWritesToBrokenPipes() {}
#else
namespace {
void NoticeNothing(int) {}
}  // namespace

void FailWritesToBrokenPipes() {
    struct sigaction action {};
    action.sa_handler = NoticeNothing;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}
#endif

}  // namespace orbelle
