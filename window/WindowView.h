#pragma once

#include "Colour.h"
#include "CornerSize.h"
#include "Question.h"
#include "RgbImage.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace orbelle {

// What the window's behaviour (WindowBehaviour.h) asks of the toolkit that
// shows it: its controls, its dialogs and boxes, and the desktop's opener.
// Each toolkit's main window implements it; nothing here decides anything,
// so that the Qt window and the Windows window behave alike by
// construction.
class WindowView {
public:
    virtual ~WindowView() = default;

    // The swatches and the centres of both preview sets (the hidden one too,
    // so that it is right when its set shows) in these colours.
    virtual void ShowColours(Colour background, Colour boxColour) = 0;

    // Shows the preview set of this size and hides the other, with the size
    // buttons as they stand.
    virtual void ShowPreviewSet(CornerSize size) = 0;

    // Loads the tiles, in the order of the tile files (kTileWindows), into
    // the cells of the preview set of this size; the other set keeps what it
    // showed last.
    virtual void ShowTiles(CornerSize size, const std::array<RgbImage, 8>& tiles) = 0;

    // The colour dialog, shared by both colour buttons, opened at the start
    // colour: the colour chosen on OK, nothing on Cancel or close. The
    // dialog's custom colours are the view's to keep for the run (kept on
    // OK, dropped on Cancel).
    virtual std::optional<Colour> ChooseColour(Colour start) = 0;

    // The question a save dialog asks before it takes a path that the user
    // accepted, or none; "No" keeps the dialog open.
    using QuestionBeforeTaking = std::function<std::optional<Question>(const std::filesystem::path&)>;

    // The save dialog for the page, suggesting this path (a bare name
    // suggests that name in the dialog's folder): the absolute path chosen,
    // ".html" added to a name typed without an extension, or nothing when
    // it was cancelled. Before it takes a path, it asks the question that
    // questionFor gives, as its own box over itself.
    virtual std::optional<std::filesystem::path> ChoosePageFile(
        const std::filesystem::path& suggested, const QuestionBeforeTaking& questionFor) = 0;

    // A modal question over the window; true only when the answer is Yes.
    virtual bool Ask(const Question& question) = 0;

    // The error box over the window: the application title as caption, the
    // error icon, the text as given, one OK.
    virtual void ShowError(const std::string& text) = 0;

    // Asks the desktop to open the page with its program for HTML files, or
    // the web address in the browser, without waiting for it. When that
    // cannot be started or fails, failed runs once, at once or when that is
    // known, unless the window is gone by then.
    virtual void OpenPage(const std::filesystem::path& page, std::function<void()> failed) = 0;
    virtual void OpenAddress(const std::string& address, std::function<void()> failed) = 0;
};

}  // namespace orbelle
