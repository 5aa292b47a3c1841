#pragma once

#include "Settings.h"
#include "WindowView.h"
#include "WorkingFolderChoice.h"

#include <filesystem>
#include <functional>

namespace orbelle {

// What the main window does, whatever toolkit shows it. It holds the
// settings; the view shows them and asks the user (WindowView.h). Each
// action is the whole of one event: it runs to its end, and a failure ends
// it with the error box over the window, after which the window is usable
// as before. Nothing is undone: files written before a failure stay.
class WindowBehaviour {
public:
    // The window starts with the settings given (WindowLayout::start); the
    // view shows them from the start, before Start.
    WindowBehaviour(WindowView& view, WorkingFolderPlaces places, Settings start = {});
    // Where the places are looked up again at every refresh, as the user's
    // folders may be named by the environment.
    WindowBehaviour(WindowView& view, std::function<WorkingFolderPlaces()> placesNow,
                    Settings start = {});

    // The first preview, while the window is still hidden.
    void Start();

    // A colour button: the colour dialog at the colour; on OK the colour is
    // the one chosen (also when it is the same), everything that shows it
    // follows, and the preview is refreshed. Cancel changes nothing.
    void PickBackground();
    void PickCorner();

    // A size button that has just become selected: shows its preview set
    // and refreshes it. The size already chosen does nothing.
    void ChooseSize(CornerSize size);

    // "Create corners": asks for the page (asking before an existing file is
    // replaced), writes the tiles beside it and the page, then asks whether
    // to view it and, on Yes, has the desktop open it.
    void CreateCorners();

    // Either link: the promoted web site in the desktop's browser.
    void OpenLink();

    const Settings& CurrentSettings() const { return settings_; }
    // The path the save dialog suggests next: the one chosen last, at first
    // "Table.html".
    const std::filesystem::path& SuggestedPage() const { return page_; }

private:
    // Rewrites the tile set in the working folder and loads it into the
    // visible preview set; the hidden set keeps what it showed last.
    void RefreshPreview();
    void PickColour(Colour& colour);
    void ViewPage(const std::filesystem::path& page);

    // Runs one event's action, showing its failure in the error box.
    template <typename Action>
    void Handle(Action action);

    WindowView& view_;
    std::function<WorkingFolderPlaces()> placesNow_;
    Settings settings_;
    std::filesystem::path page_;
};

}  // namespace orbelle
