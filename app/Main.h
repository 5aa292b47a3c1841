#pragma once

#include "Bevel.h"
#include "ColorDialog.h"
#include "CornerSize.h"
#include "Label.h"
#include "LinkLabel.h"
#include "Panel.h"
#include "PictureBox.h"
#include "RadioButton.h"
#include "RgbImage.h"
#include "SaveDialog.h"
#include "Shape.h"
#include "SpeedButton.h"

#include <QPushButton>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <string>

namespace orbelle {

// The main window. The settings live in its controls: the background colour
// is Shape1's fill, the corner colour Shape2's, and the corner size is Large
// while RadioButton1 is selected. Every operation reads them when it runs.
class TForm1 : public QWidget {
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls in creation order; a later one is drawn over an earlier
    // one. The Large preview set is Image1 to Image8 round Shape7, the Small
    // set Image10 to Image17 round Shape11; the stencil panels lie outside
    // the client area.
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
    Panel* Panel1;
    Shape* Shape3;
    Shape* Shape4;
    Panel* Panel2;
    Shape* Shape5;
    Shape* Shape6;
    RadioButton* RadioButton1;
    RadioButton* RadioButton2;

    ColorDialog ColorDialog1;
    SaveDialog SaveDialog1{"HTML Files (*.html)", "html", "Table.html"};

    // Runs once all controls exist, before the window is first shown:
    // creates the working folder and makes the first preview.
    void FormCreate();
    // Rewrites the tile set in the working folder and loads it into the
    // visible preview set; the hidden set keeps what it showed last.
    void RefreshPreview();
    // The background colour picker: the swatch, both stencil backgrounds and
    // the preview background take the colour chosen.
    void SpeedButton1Click();
    // The corner colour picker: the swatch, the disc, the square and the
    // centres of both preview sets take the colour chosen.
    void SpeedButton2Click();
    // The corner size switch, run when either size button becomes selected:
    // shows the preview set of the selected size and refreshes it.
    void RadioButton1Click();
    // Either link: opens the promoted web site in the desktop's browser.
    void Label11Click();
    // "Create corners": asks for the page file, writes the tiles beside it
    // and the page, then offers to open the page.
    void BitBtn1Click();

    // Writes the tile set into the folder (a path ending in "/") in the
    // colours of the stencil shapes.
    void MakeTiles(const std::string& folderPath);
    // Finishes one tile at the corner size selected at the moment of the call.
    void SaveTile(const RgbImage& raster, const std::string& path);
    // Writes the page for the current corner size and colours.
    void WritePage(const std::string& pagePath);

private:
    // Opens the colour dialog at the swatch's colour. On OK the shapes take
    // the colour chosen, in the order given, and the preview is refreshed,
    // also when the colour is the same.
    void PickColour(const Shape& swatch, std::initializer_list<Shape*> shapes);
    CornerSize SelectedCornerSize() const;
    // The cells of a preview set in the order of the tile set's files.
    std::array<PictureBox*, 8> LargeCells() const;
    std::array<PictureBox*, 8> SmallCells() const;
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
    void CreateStencils();
    void CreateSizeButtons();
};

// The main window, set as soon as its construction begins, so that code
// reached from FormCreate may already use it.
extern TForm1* Form1;

}  // namespace orbelle
