#include "Look.h"

#include "QtColour.h"

#include <QFile>
#include <array>
#include <utility>

namespace orbelle {

QFont WindowFont() { return QtFont(MainWindowLayout().windowFont); }

QFont QtFont(const Font& font) {
    QFont qtFont(QString::fromUtf8(font.family.data(), qsizetype(font.family.size())));
    qtFont.setPixelSize(font.pixels);
    if (font.bold) qtFont.setBold(true);
    if (font.underline) qtFont.setUnderline(true);
    return qtFont;
}

QString SkinStyleSheet(const Skin& skin) {
    QFile file(":/skin.qss");
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    QString sheet = QString::fromUtf8(file.readAll());
    const std::array<std::pair<const char*, Colour>, 15> colours{{
        {"face", skin.face},
        {"text", skin.text},
        {"shadow", skin.shadow},
        {"highlight", skin.highlight},
        {"link", skin.link},
        {"buttonTop", skin.buttonTop},
        {"buttonBottom", skin.buttonBottom},
        {"hoverTop", skin.hoverTop},
        {"hoverBottom", skin.hoverBottom},
        {"hoverBorder", skin.hoverBorder},
        {"pressedTop", skin.pressedTop},
        {"pressedBottom", skin.pressedBottom},
        {"accent", skin.accent},
        {"indicatorBorder", skin.indicatorBorder},
        {"field", skin.field},
    }};
    for (const auto& [name, colour] : colours) {
        sheet.replace(QString("@%1@").arg(name), ToQColor(colour).name());
    }
    return sheet;
}

QIcon ProgramIcon() {
    QIcon icon(":/worker16.xpm");
    icon.addFile(":/worker40.xpm");
    return icon;
}

}  // namespace orbelle
