#pragma once

#include "Bevel.h"
#include "ColourDialog.h"
#include "Label.h"
#include "LinkLabel.h"
#include "PictureBox.h"
#include "RadioButton.h"
#include "SaveDialog.h"
#include "Shape.h"
#include "SpeedButton.h"
#include "WindowBehaviour.h"
#include "WindowLayout.h"
#include "WindowView.h"

#include <QList>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace orbelle {

// The main window in Qt: the view of the window's behaviour
// (WindowBehaviour.h), which holds the settings and does what each control
// asks for. The swatches and the preview centres show the colours, the size
// buttons the corner size, the preview the tiles it is given.
class MainWindow final : public QWidget, private WindowView {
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

    // The window as the layout describes it (MainWindowLayout() in the
    // program), starting with its start settings.
    explicit MainWindow(const WindowLayout& layout = MainWindowLayout(), QWidget* parent = nullptr);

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
    // What the behaviour asks of its view.
    void ShowColours(Colour background, Colour boxColour) override;
    void ShowPreviewSet(CornerSize size) override;
    void ShowTiles(CornerSize size, const std::array<RgbImage, 8>& tiles) override;
    std::optional<Colour> ChooseColour(Colour start) override;
    std::optional<std::filesystem::path> ChoosePageFile(
        const std::filesystem::path& suggested, const QuestionBeforeTaking& questionFor) override;
    bool Ask(const Question& question) override;
    void ShowError(const std::string& text) override;
    void OpenPage(const std::filesystem::path& page, std::function<void()> failed) override;
    void OpenAddress(const std::string& address, std::function<void()> failed) override;

    // The size of the size button that is selected.
    CornerSize SelectedSize() const;

    const PreviewSet& previewOf(CornerSize size) const;

    // A label of the layout's line.
    Label* createLine(const TextLine& line);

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

    const WindowLayout layout_;
    ColourDialog colourDialog_;
    SaveDialog saveDialog_{"HTML Files (*.html)", "html"};
    // Made before the constructor makes the controls, which show its
    // settings from the start.
    WindowBehaviour behaviour_;
};

}  // namespace orbelle
