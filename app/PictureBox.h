#pragma once

#include <QPixmap>
#include <QWidget>

namespace orbelle {

// Holds one picture and draws it at its own size, either from the control's
// top-left corner or centred in the control; nothing is stretched. Without a
// picture it draws nothing, so what lies beneath shows through.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    enum class Placement { TopLeft, Centred };

    explicit PictureBox(QWidget* parent, Placement placement = Placement::TopLeft);

    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    Placement placement_;
};

}  // namespace orbelle
