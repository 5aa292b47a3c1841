#include "WindowBehaviour.h"

#include "CreateCorners.h"
#include "JpegCodec.h"
#include "MakeTiles.h"
#include "OrbelleError.h"
#include "OutputFolder.h"
#include "Promotion.h"
#include "TileWindows.h"
#include "WindowTexts.h"

#include <exception>
#include <utility>

namespace orbelle {

WindowBehaviour::WindowBehaviour(WindowView& view, WorkingFolderPlaces places, Settings start)
    : WindowBehaviour(view, [places = std::move(places)] { return places; }, start) {}

WindowBehaviour::WindowBehaviour(WindowView& view, std::function<WorkingFolderPlaces()> placesNow,
                                 Settings start)
    : view_(view), placesNow_(std::move(placesNow)), settings_(start), page_("Table.html") {}

template <typename Action>
void WindowBehaviour::Handle(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        view_.ShowError(DisplayText(error.what()));
    }
}

void WindowBehaviour::Start() {
    Handle([this] { RefreshPreview(); });
}

void WindowBehaviour::RefreshPreview() {
    OutputFolder folder(ChooseWorkingFolder(placesNow_()));
    MakeTiles(folder, settings_);
    // Every file is read before any cell changes, so that a failure leaves
    // the preview as it was.
    std::array<RgbImage, kTileWindows.size()> tiles;
    for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
        tiles[tile] = ReadJpegFile(folder.PathOf(kTileWindows[tile].fileName));
    }
    view_.ShowTiles(settings_.size, tiles);
}

void WindowBehaviour::PickBackground() {
    Handle([this] { PickColour(settings_.background); });
}

void WindowBehaviour::PickCorner() {
    Handle([this] { PickColour(settings_.boxColour); });
}

void WindowBehaviour::PickColour(Colour& colour) {
    const std::optional<Colour> chosen = view_.ChooseColour(colour);
    if (!chosen) return;
    colour = *chosen;
    view_.ShowColours(settings_.background, settings_.boxColour);
    RefreshPreview();
}

void WindowBehaviour::ChooseSize(CornerSize size) {
    if (size == settings_.size) return;
    Handle([this, size] {
        settings_.size = size;
        view_.ShowPreviewSet(size);
        RefreshPreview();
    });
}

void WindowBehaviour::CreateCorners() {
    Handle([this] {
        const std::optional<std::filesystem::path> page =
            view_.ChoosePageFile(page_, ReplaceQuestion);
        if (!page) return;
        page_ = *page;
        // A path into a missing folder is refused, naming it, before any
        // tile is written.
        orbelle::CreateCorners(*page, settings_);
        if (view_.Ask(ViewPageQuestion())) ViewPage(*page);
    });
}

void WindowBehaviour::ViewPage(const std::filesystem::path& page) {
    // Where the desktop cannot open it, the page is still there: the box
    // says where, also when another page was chosen meanwhile.
    view_.OpenPage(page, [this, page] { view_.ShowError(DisplayText(PageNotOpenedText(page))); });
}

void WindowBehaviour::OpenLink() {
    // Where no browser starts, the box gives the address to type into one.
    view_.OpenAddress(kPromotionalAddress,
                      [this] { view_.ShowError(DisplayText(SiteNotOpenedText())); });
}

}  // namespace orbelle
