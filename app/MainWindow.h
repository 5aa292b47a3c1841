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

#include <QPushButton>
#include <QWidget>
#include <array>

namespace orbelle {

// The main window. It holds the settings and shows them: the swatches and
// the preview centres show the colours, the size buttons the corner size.
// The preview and "Create corners" hand them to the same calls that
// orbelle-make makes.
class MainWindow : public QWidget {
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The controls in creation order; a later one is drawn over an earlier
    // one. The Large preview set is Image1 to Image8 round Shape7, the Small
    // set Image10 to Image17 round Shape11.
    Shape* Shape9;
    PictureBox* Image1;
    PictureBox* Image2;
    PictureBox* Image3;
    PictureBox* Image4;
    Label* Label1;
    Shape* Shape1;
    SpeedButton* SpeedButton1;
    Label* Label2;
    Shape* Shape2;
    SpeedButton* SpeedButton2;
    Label* Label3;
    PictureBox* Image5;
    PictureBox* Image6;
    PictureBox* Image7;
    PictureBox* Image8;
    Shape* Shape7;
    Shape* Shape8;
    Label* Label4;
    Label* Label5;
    PictureBox* Image9;
    Label* Label8;
    Label* Label7;
    Label* Label6;
    Label* Label9;
    Bevel* Bevel1;
    Label* Label10;
    PictureBox* Image10;
    PictureBox* Image11;
    PictureBox* Image12;
    PictureBox* Image13;
    PictureBox* Image14;
    PictureBox* Image15;
    PictureBox* Image16;
    PictureBox* Image17;
    Shape* Shape11;
    LinkLabel* Label11;
    LinkLabel* Label12;
    QPushButton* BitBtn1;
    RadioButton* RadioButton1;
    RadioButton* RadioButton2;

    ColourDialog ColorDialog1;
    SaveDialog SaveDialog1{"HTML Files (*.html)", "html", "Table.html"};

    // Runs once all controls exist, before the window is first shown:
    // creates the working folder and makes the first preview.
    void FormCreate();
    // Rewrites the tile set in the working folder and loads it into the
    // visible preview set; the hidden set keeps what it showed last.
    void RefreshPreview();
    // The background colour picker.
    void SpeedButton1Click();
    // The corner colour picker.
    void SpeedButton2Click();
    // The corner size switch, run when either size button becomes selected:
    // shows the preview set of the selected size and refreshes it.
    void RadioButton1Click();
    // Either link: opens the promoted web site in the desktop's browser.
    void Label11Click();
    // "Create corners": asks for the page file, writes the tiles beside it
    // and the page, then offers to open the page.
    void BitBtn1Click();

    // The cells of a preview set in the order of the tile set's files.
    std::array<PictureBox*, 8> LargeCells() const;
    std::array<PictureBox*, 8> SmallCells() const;

private:
    // Opens the colour dialog at the colour. On OK the colour becomes the one
    // chosen, everything that shows it follows, and the preview is
    // refreshed, also when the colour is the same.
    void PickColour(Colour& colour);
    // The swatches and the centres of both preview sets (the hidden one too,
    // so that it is right when its set shows) in the colours of the settings.
    void ShowColours();
    // The nine controls of a preview set, row by row.
    std::array<QWidget*, 9> LargeSet() const;
    std::array<QWidget*, 9> SmallSet() const;

    void CreateLargeCorners();
    void CreateColourChoosers();
    void CreateLargeSidesAndCentre();
    void CreateBanner();
    void CreateInstructions();
    void CreateSmallSet();
    void CreateLinksAndButton();
    void CreateSizeButtons();

    Settings settings_;
};

}  // namespace orbelle
