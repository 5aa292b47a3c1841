#pragma once

#include <QColor>
#include <QWidget>

namespace orbelle {

// An etched frame: a one-pixel rectangle in the highlight colour, one pixel
// right of and below the control's edge, under a one-pixel rectangle in the
// shadow colour on the control's edge. The inside is not painted. The skin
// sets both colours; they start as the palette's dark and light.
class Bevel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor shadowColour READ ShadowColour WRITE SetShadowColour)
    Q_PROPERTY(QColor highlightColour READ HighlightColour WRITE SetHighlightColour)

public:
    explicit Bevel(QWidget* parent);

    QColor ShadowColour() const { return shadow_; }
    QColor HighlightColour() const { return highlight_; }
    void SetShadowColour(const QColor& colour);
    void SetHighlightColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor shadow_;
    QColor highlight_;
};

}  // namespace orbelle
