#pragma once

#include "Colour.h"

#include <QWidget>

namespace orbelle {

// A filled rectangle the size of the control. With the black outline, the
// outline is the outermost ring of pixels and the fill lies inside it.
// Without it, the rectangle is one pixel narrower and lower than the
// control: its last column and last row stay unpainted.
class Shape : public QWidget {
    Q_OBJECT

public:
    enum class Outline { Black, None };

    Shape(QWidget* parent, Colour fill, Outline outline);

    Colour Fill() const { return fill_; }
    void SetFill(Colour fill);

    // From now on a screen reader hears the fill as "#RRGGBB", as the
    // control's description, whenever it changes.
    void DescribeFill();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour fill_;
    Outline outline_;
    bool describesFill_ = false;
};

}  // namespace orbelle
