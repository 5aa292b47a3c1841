#pragma once

#include "MainWindow.h"

#include <QImage>
#include <memory>

namespace orbelle::test {

// The main window a GUI test drives. Build it in a test's init() or in the
// test function itself (building writes the first preview) and close it in
// cleanup().
class WindowFixture {
public:
    // A new window in place of any earlier one, as the layout describes it.
    MainWindow& Build(const WindowLayout& layout = MainWindowLayout());
    void Close();

    // Shows the window as the program starts it: centred on its screen with
    // the focus on "Create corners". False if it was never exposed.
    [[nodiscard]] bool Show();
    // As Show, and false unless it also became the active window.
    [[nodiscard]] bool ShowActive();
    // Shows the window and returns its client area as drawn; a null image
    // if it was never exposed.
    QImage ShowAndGrab();

    // The window's label that reads the text; throws if there is none.
    Label* LabelReading(const QString& text) const;

    MainWindow* get() const { return window_.get(); }
    MainWindow* operator->() const { return window_.get(); }
    MainWindow& operator*() const { return *window_; }

private:
    std::unique_ptr<MainWindow> window_;
};

}  // namespace orbelle::test
