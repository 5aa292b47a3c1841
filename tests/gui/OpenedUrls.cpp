#include "OpenedUrls.h"

#include <QDesktopServices>

namespace orbelle::test {

namespace {

const char* const kSchemes[] = {"file", "http", "https"};

}  // namespace

OpenedUrls::OpenedUrls() {
    for (const char* scheme : kSchemes) {
        QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
}

OpenedUrls::~OpenedUrls() {
    for (const char* scheme : kSchemes) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void OpenedUrls::Open(const QUrl& url) { urls_.append(url); }

}  // namespace orbelle::test
