#include "DisplayConnection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace orbelle {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage>& Held() {
    static QList<HeldMessage> held;
    return held;
}

std::string WhatTheWindowNeeds() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool none = (x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0');
    const std::string where =
        none ? "without a display"
             : std::string("on the display \"") + (x11 != nullptr && *x11 != '\0' ? x11 : wayland) +
                   "\"";
    return "orbelle: cannot open a window " + where +
           "; run it in a desktop session, or as xvfb-run orbelle\n";
}

// Qt reports a display it cannot use with warnings and then a fatal
// message, after which it aborts: the fatal message ends the program here.
void HoldWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(WhatTheWindowNeeds().c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    Held().append({type, QByteArray(context.category), text});
}

}  // namespace

std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char** argv) {
    const QtMessageHandler qtHandler = qInstallMessageHandler(HoldWhileConnecting);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& message : Held()) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    Held().clear();
    return application;
}

}  // namespace orbelle
