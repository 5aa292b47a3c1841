#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace orbelle::test {

// Takes the place of the desktop for file and web addresses while it lives:
// every address that the program asks the desktop to open is recorded
// instead.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    OpenedUrls();
    ~OpenedUrls() override;

    const QList<QUrl>& All() const { return urls_; }

public slots:
    void Open(const QUrl& url);

private:
    QList<QUrl> urls_;
};

}  // namespace orbelle::test
