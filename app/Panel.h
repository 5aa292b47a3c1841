#pragma once

#include <QFrame>

namespace orbelle {

// A container with a raised edge and a centred caption. It never takes the
// keyboard focus. Its class name lets the skin style it.
class Panel : public QFrame {
    Q_OBJECT

public:
    Panel(QWidget* parent, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

}  // namespace orbelle
