#pragma once

#include "Bevel.h"
#include "ColourDialog.h"
#include "Label.h"
#include "LinkLabel.h"
#include "PictureBox.h"
#include "RadioButton.h"
#include "SaveDialog.h"
#include "Settings.h"
#include "Shape.h"
#include "SpeedButton.h"

#include <QList>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace orbelle {

// The main window. It holds the settings and shows them: the swatches and
// the preview centres show the colours, the size buttons the corner size.
// The preview and "Create corners" hand them to the same calls that
// orbelle-make makes.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // One preview set: eight cells round a centre square in the corner
    // colour. Only the set of the selected corner size shows.
    struct PreviewSet {
        // In the order of the tile set's files (kTileWindows), each at its
        // window's row and column of the box.
        std::array<PictureBox*, 8> cells{};
        Shape* centre = nullptr;

        // The cell at the row and column (0 to 2), which is not the middle.
        PictureBox* cellAt(int row, int column) const;

        // The cells and the centre, which show and hide together.
        std::array<QWidget*, 9> controls() const;
    };

    explicit MainWindow(QWidget* parent = nullptr);

    // The controls that start-up and the tests reach.
    QPushButton* createButton() const { return createButton_; }
    SpeedButton* backgroundPicker() const { return backgroundPicker_; }
    SpeedButton* cornerPicker() const { return cornerPicker_; }
    Shape* backgroundSwatch() const { return backgroundSwatch_; }
    Shape* cornerSwatch() const { return cornerSwatch_; }
    RadioButton* largeButton() const { return largeButton_; }
    RadioButton* smallButton() const { return smallButton_; }
    // The square in the background colour under both preview sets.
    Shape* previewBackground() const { return previewBackground_; }
    const PreviewSet& largePreview() const { return largePreview_; }
    const PreviewSet& smallPreview() const { return smallPreview_; }
    // The link with the site's name and slogan, then the one above it.
    const std::array<LinkLabel*, 2>& promotionLinks() const { return promotionLinks_; }
    PictureBox* logo() const { return logo_; }

    // The controls as a screen reader meets them: top to bottom and left to
    // right, one column after the other (banner, instructions, colours,
    // preview, size, "Create corners", links), whatever order they are
    // drawn in. The banner's white ground and the preview's frame are
    // decoration and are left out. Controls not yet created are left out.
    QList<QWidget*> controlsInReadingOrder() const;

private:
    // Rewrites the tile set in the working folder and loads it into the
    // visible preview set; the hidden set keeps what it showed last.
    void refreshPreview();
    void pickBackground();
    void pickCorner();
    // Opens the colour dialog at the colour. On OK the colour becomes the one
    // chosen, everything that shows it follows, and the preview is
    // refreshed, also when the colour is the same.
    void pickColour(Colour& colour);
    // The swatches and the centres of both preview sets (the hidden one too,
    // so that it is right when its set shows) in the colours of the settings.
    void showColours();
    // Run when either size button becomes selected: shows the preview set of
    // the selected size and refreshes it.
    void chooseSize();
    // Either link: opens the promoted web site in the desktop's browser; an
    // error box gives its address when no browser can be started.
    void openLink();
    // "Create corners": asks for the page file, writes the tiles beside it
    // and the page, then offers to open the page.
    void createCorners();
    // Asks the desktop to open the page just written; an error box says
    // where the page is when its opener cannot be started or fails.
    void viewPage();

    const PreviewSet& previewOf(CornerSize size) const;

    // Called in this order, which is the order the controls are created in:
    // a later control is drawn over an earlier one.
    void createLargeCorners();
    void createColourChoosers();
    void createLargeSidesAndCentre();
    void createBanner();
    void createInstructions();
    void createSmallSet();
    void createLinksAndButton();
    void createSizeButtons();

    // Gives every control that a user can reach or read the name a screen
    // reader speaks and, where it helps, a description: the swatches their
    // colours and the preview its corner size, both kept up to date; the
    // pencil buttons and the links also get their keys.
    void nameForScreenReaders();
    // The preview and its cells described as they show now: the tiles of the
    // selected size, or empty where none is loaded.
    void describePreview();

    Shape* previewBackground_ = nullptr;
    PreviewSet largePreview_;
    PreviewSet smallPreview_;
    Bevel* previewFrame_ = nullptr;
    Label* previewLabel_ = nullptr;

    Label* backgroundLabel_ = nullptr;
    Shape* backgroundSwatch_ = nullptr;
    SpeedButton* backgroundPicker_ = nullptr;
    Label* cornerLabel_ = nullptr;
    Shape* cornerSwatch_ = nullptr;
    SpeedButton* cornerPicker_ = nullptr;
    Label* sizeLabel_ = nullptr;
    RadioButton* largeButton_ = nullptr;
    RadioButton* smallButton_ = nullptr;
    QPushButton* createButton_ = nullptr;

    Shape* banner_ = nullptr;
    Label* bannerTitle_ = nullptr;
    Label* bannerTagline_ = nullptr;
    PictureBox* logo_ = nullptr;
    // The lines from top to bottom.
    std::array<Label*, 4> instructions_{};
    std::array<LinkLabel*, 2> promotionLinks_{};

    ColourDialog colourDialog_;
    SaveDialog saveDialog_{"HTML Files (*.html)", "html", "Table.html"};
    Settings settings_;
};

}  // namespace orbelle
