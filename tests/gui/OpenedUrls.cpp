#include "OpenedUrls.h"

#include <QDesktopServices>

namespace orbelle::test {

OpenedUrls::OpenedUrls() { QDesktopServices::setUrlHandler("file", this, "Open"); }

OpenedUrls::~OpenedUrls() { QDesktopServices::unsetUrlHandler("file"); }

void OpenedUrls::Open(const QUrl& url) { urls_.append(url); }

}  // namespace orbelle::test
