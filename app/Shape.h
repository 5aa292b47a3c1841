#pragma once

#include "Colour.h"

#include <QWidget>

namespace orbelle {

// A filled figure the size of the control. With the black outline, the
// outline is the outermost ring of pixels and the fill lies inside it.
// Without it, the figure is one pixel narrower and lower than the control:
// its last column and last row stay unpainted. A square or circle is the
// largest that fits, centred.
class Shape : public QWidget {
    Q_OBJECT

public:
    enum class Outline { Black, None };
    enum class Figure { Rectangle, Square, Circle };

    Shape(QWidget* parent, Colour fill, Outline outline, Figure figure = Figure::Rectangle);

    Colour Fill() const { return fill_; }
    void SetFill(Colour fill);

    // From now on a screen reader hears the fill as "#RRGGBB", as the
    // control's description, whenever it changes.
    void DescribeFill();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect FigureIn(const QRect& box) const;

    Colour fill_;
    Outline outline_;
    Figure figure_;
    bool describesFill_ = false;
};

}  // namespace orbelle
