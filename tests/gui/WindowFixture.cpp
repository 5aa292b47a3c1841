#include "WindowFixture.h"

#include "Application.h"

#include <QtTest>
#include <stdexcept>

namespace orbelle::test {

MainWindow& WindowFixture::Build(const WindowLayout& layout) {
    window_.reset();
    window_ = std::make_unique<MainWindow>(layout);
    return *window_;
}

void WindowFixture::Close() { window_.reset(); }

bool WindowFixture::Show() {
    ShowCentred(*window_, *window_->createButton());
    return QTest::qWaitForWindowExposed(window_.get());
}

bool WindowFixture::ShowActive() { return Show() && QTest::qWaitForWindowActive(window_.get()); }

QImage WindowFixture::ShowAndGrab() {
    if (!Show()) return {};
    return window_->grab().toImage();
}

Label* WindowFixture::LabelReading(const QString& text) const {
    for (Label* label : window_->findChildren<Label*>()) {
        if (label->text() == text) return label;
    }
    throw std::runtime_error("no label reads \"" + text.toStdString() + "\"");
}

}  // namespace orbelle::test
