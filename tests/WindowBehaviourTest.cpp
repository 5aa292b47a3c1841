// The window's behaviour, whatever toolkit shows it, driven through a view
// that answers as a user would and notes what it was asked to show.
#include "JpegCodec.h"
#include "OrbelleError.h"
#include "PageText.h"
#include "Promotion.h"
#include "TestSupport.h"
#include "TileWindows.h"
#include "WindowBehaviour.h"
#include "WindowTexts.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <stdexcept>

namespace orbelle {
namespace {

using test::TestFolder;

// A view that gives the answers queued for it, in turn, and notes the rest.
class ScriptedView : public WindowView {
public:
    // Answers, taken in turn; an empty optional is a Cancel.
    std::deque<std::optional<Colour>> colours;
    std::deque<std::optional<std::filesystem::path>> pages;
    std::deque<bool> answers;
    // The question the save dialog asked before taking its page, and the
    // answer the user gives it: "No" takes the next page of the queue.
    std::deque<bool> replaceAnswers;
    bool openerFails = false;

    std::vector<std::string> errors;
    std::vector<Question> questions;
    std::vector<Question> replaceQuestions;
    std::vector<std::filesystem::path> suggestions;
    std::vector<std::filesystem::path> openedPages;
    std::vector<std::string> openedAddresses;
    // Callbacks of OpenPage and OpenAddress in one list, in the order of the calls. They are kept,
    // not run, so a test can let an opener fail at a moment of its choosing, even after later
    // actions.
    std::vector<std::function<void()>> openerFailures;
    std::vector<CornerSize> shownSets;
    std::vector<std::pair<CornerSize, std::array<RgbImage, 8>>> shownTiles;
    std::vector<std::pair<Colour, Colour>> shownColours;
    // Runs before ChooseColour takes its answer, so when it throws, the queued colour is still
    // there for the next call.
    std::function<void()> duringColourDialog;

    void ShowColours(Colour background, Colour corner) override {
        shownColours.emplace_back(background, corner);
    }
    void ShowPreviewSet(CornerSize size) override { shownSets.push_back(size); }
    void ShowTiles(CornerSize size, const std::array<RgbImage, 8>& tiles) override {
        shownTiles.emplace_back(size, tiles);
    }
    std::optional<Colour> ChooseColour(Colour) override {
        if (duringColourDialog) duringColourDialog();
        return Next(colours);
    }
    // Plays the save dialog: a path that draws no question is taken at once, one that does needs a
    // yes from replaceAnswers. With pages {old, new} and replaceAnswers {false}, old is asked
    // about and refused, then new is returned without a second answer being used. The suggestion
    // is noted once per call, however often the loop runs.
    std::optional<std::filesystem::path> ChoosePageFile(
        const std::filesystem::path& suggested, const QuestionBeforeTaking& questionFor) override {
        suggestions.push_back(suggested);
        while (true) {
            std::optional<std::filesystem::path> page = Next(pages);
            if (!page) return std::nullopt;
            const std::optional<Question> question = questionFor(*page);
            if (!question) return page;
            replaceQuestions.push_back(*question);
            if (Next(replaceAnswers)) return page;
        }
    }
    bool Ask(const Question& question) override {
        questions.push_back(question);
        return Next(answers);
    }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    void OpenPage(const std::filesystem::path& page, std::function<void()> failed) override {
        openedPages.push_back(page);
        openerFailures.push_back(std::move(failed));
    }
    void OpenAddress(const std::string& address, std::function<void()> failed) override {
        openedAddresses.push_back(address);
        openerFailures.push_back(std::move(failed));
    }

private:
    template <typename Answer>
    static Answer Next(std::deque<Answer>& queue) {
        // An empty queue means a dialog the test did not foresee. The exception may be caught by
        // the window and shown as an error, as AnyFailureEndsOnlyItsActionWithTheErrorBox checks
        // for another one, so a check that errors is empty covers this too.
        if (queue.empty()) throw std::logic_error("the view was asked more than the test expected");
        Answer answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
};

class WindowBehaviourTest : public ::testing::Test {
protected:
    // The order of these members matters: window is built last, from the view and both folder
    // paths, and so is destroyed first.
    TestFolder program;
    TestFolder user;
    ScriptedView view;
    // The last value says whether the program counts as installed; false lets the window write its
    // preview beside the program.
    WindowBehaviour window{view, {program.path(), user.path(), false}};

    std::string Beside(const std::string& name) const { return program / ("_tmp/" + name); }

    // The tiles of the set as the program's own reader reads them.
    static std::array<RgbImage, 8> TilesIn(const std::filesystem::path& folder) {
        std::array<RgbImage, 8> tiles;
        for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
            tiles[tile] = ReadJpegFile(folder / kTileWindows[tile].fileName);
        }
        return tiles;
    }

    // Pixels must match exactly. JPEG loses detail, so the shown images can be expected to pass
    // only when they were decoded from the written files, not taken from the raster before it was
    // encoded.
    static void ExpectSameTiles(const std::array<RgbImage, 8>& shown,
                                const std::array<RgbImage, 8>& files) {
        for (std::size_t tile = 0; tile < shown.size(); ++tile) {
            EXPECT_EQ(shown[tile].width, files[tile].width) << kTileWindows[tile].fileName;
            EXPECT_EQ(shown[tile].pixels, files[tile].pixels) << kTileWindows[tile].fileName;
        }
    }
};

TEST_F(WindowBehaviourTest, StartShowsTheTilesItWroteBesideTheProgram) {
    window.Start();

    EXPECT_TRUE(view.errors.empty());
    ASSERT_EQ(view.shownTiles.size(), 1u);
    // The large set is the one shown at the start, its first tile 41 pixels wide; the user's
    // folder is untouched as long as the program's own can be written.
    EXPECT_EQ(view.shownTiles[0].first, CornerSize::Large);
    ExpectSameTiles(view.shownTiles[0].second, TilesIn(program / "_tmp"));
    EXPECT_EQ(view.shownTiles[0].second[0].width, 41);
    EXPECT_FALSE(test::Exists(user / "_tmp"));
}

TEST_F(WindowBehaviourTest, AFileInTheWayOfTheWorkingFolderSendsThePreviewToTheUsersFolder) {
    // A plain file of that name keeps a folder from being made there. The window has to turn to
    // the user's folder without an error and leave the file as it was.
    test::WriteText(program / "_tmp", "in the way");

    window.Start();

    EXPECT_TRUE(view.errors.empty());
    ASSERT_EQ(view.shownTiles.size(), 1u);
    ExpectSameTiles(view.shownTiles[0].second, TilesIn(user / "_tmp"));
    EXPECT_EQ(test::ReadText(program / "_tmp"), "in the way");
}

TEST_F(WindowBehaviourTest, AnInstalledCopyNeverWritesBesideItself) {
    WindowBehaviour installed{view, {program.path(), user.path(), true}};

    installed.Start();

    ASSERT_EQ(view.shownTiles.size(), 1u);
    ExpectSameTiles(view.shownTiles[0].second, TilesIn(user / "_tmp"));
    EXPECT_FALSE(test::Exists(program / "_tmp"));
}

TEST_F(WindowBehaviourTest, WithNoUsableFolderTheErrorNamesTheFirstTileOfTheUsersOne) {
    test::WriteText(program / "_tmp", "");
    test::WriteText(user / "_tmp", "");

    window.Start();

    // The failure in the program's folder is not told on its own: one error for the two tries.
    ASSERT_EQ(view.errors.size(), 1u);
    // The slash binds before the plus, so the user's path is joined first and then put after the
    // quote. Position 0 in rfind makes this a test of the start of the text; the ending is left
    // open but for the full stop.
    EXPECT_EQ(view.errors[0].rfind("Cannot create file \"" + user / "_tmp", 0), 0u) << view.errors[0];
    EXPECT_EQ(view.errors[0].back(), '.');
    EXPECT_TRUE(view.shownTiles.empty());
}

TEST_F(WindowBehaviourTest, AColourChosenOnOkIsShownAndItsTilesLoadedCancelChangesNothing) {
    window.Start();
    const Colour red = MakeColour(0xC0, 0x30, 0x60);
    // Used one by one by the four picks below: Cancel, red, Cancel, white. Start has shown one set
    // of tiles, so the count goes 1, 1, 2, 2, 3.
    view.colours = {std::nullopt, red, std::nullopt, kWhite};

    window.PickCorner();  // Cancel
    EXPECT_TRUE(view.shownColours.empty());
    EXPECT_EQ(view.shownTiles.size(), 1u);

    window.PickCorner();  // OK on red
    ASSERT_EQ(view.shownColours.size(), 1u);
    EXPECT_EQ(view.shownColours[0], std::make_pair(kWhite, red));
    ASSERT_EQ(view.shownTiles.size(), 2u);
    ExpectSameTiles(view.shownTiles[1].second, TilesIn(program / "_tmp"));
    EXPECT_EQ(window.CurrentSettings().boxColour, red);

    window.PickBackground();  // Cancel
    window.PickBackground();  // OK on the colour it has: written and shown again
    EXPECT_EQ(view.shownColours.size(), 2u);
    EXPECT_EQ(view.shownTiles.size(), 3u);
    EXPECT_TRUE(view.errors.empty());
}

TEST_F(WindowBehaviourTest, ASizeChosenShowsItsSetWithNewTilesTheSameSizeAgainDoesNothing) {
    window.Start();

    window.ChooseSize(CornerSize::Small);
    window.ChooseSize(CornerSize::Small);

    EXPECT_EQ(view.shownSets, std::vector<CornerSize>{CornerSize::Small});
    ASSERT_EQ(view.shownTiles.size(), 2u);
    EXPECT_EQ(view.shownTiles[1].first, CornerSize::Small);
    EXPECT_EQ(view.shownTiles[1].second[0].width, 25);
    ExpectSameTiles(view.shownTiles[1].second, TilesIn(program / "_tmp"));
}

TEST_F(WindowBehaviourTest, CreateCornersWritesThePageAndItsTilesThenOpensItOnYes) {
    TestFolder site;
    const std::filesystem::path page = site / "Table.html";
    window.ChooseSize(CornerSize::Small);
    view.pages = {page};
    view.answers = {true};

    window.CreateCorners();

    EXPECT_TRUE(view.errors.empty());
    // Before a page was chosen the suggestion is the bare name; afterwards SuggestedPage gives the
    // whole path chosen.
    EXPECT_EQ(view.suggestions, std::vector<std::filesystem::path>{"Table.html"});
    EXPECT_EQ(test::ReadText(site / "Table.html"), PageText(window.CurrentSettings()));
    EXPECT_EQ(TilesIn(site.path())[0].width, 25);
    EXPECT_EQ(view.questions, std::vector<Question>{ViewPageQuestion()});
    EXPECT_EQ(view.openedPages, std::vector<std::filesystem::path>{page});
    EXPECT_EQ(window.SuggestedPage(), page);
}

TEST_F(WindowBehaviourTest, CancelWritesNothingAndNoOpensNothing) {
    TestFolder site;
    view.pages = {std::nullopt, site / "a.html"};
    view.answers = {false};

    window.CreateCorners();
    EXPECT_TRUE(test::ContentsOf(site.path()).empty());
    EXPECT_TRUE(view.questions.empty());

    window.CreateCorners();
    EXPECT_TRUE(test::Exists(site / "a.html"));
    EXPECT_EQ(view.questions.size(), 1u);
    EXPECT_TRUE(view.openedPages.empty());
    EXPECT_EQ(view.suggestions,
              (std::vector<std::filesystem::path>{"Table.html", "Table.html"}));
}

TEST_F(WindowBehaviourTest, AnExistingPageIsReplacedOnlyAfterYesToTheQuestion) {
    TestFolder site;
    test::WriteText(site / "old.html", "old");
    view.pages = {site / "old.html", site / "new.html"};
    // No to old.html, then new.html is taken without a question as nothing stands there. The false
    // in answers is for the later question whether to view the page.
    view.replaceAnswers = {false};
    view.answers = {false};

    window.CreateCorners();

    ASSERT_EQ(view.replaceQuestions.size(), 1u);
    EXPECT_EQ(view.replaceQuestions[0], ReplaceQuestion(site / "old.html"));
    EXPECT_EQ(test::ReadText(site / "old.html"), "old");
    EXPECT_TRUE(test::Exists(site / "new.html"));
}

TEST_F(WindowBehaviourTest, AFailedWriteNamesThePageAsksNothingAndIsSuggestedAgain) {
    TestFolder site;
    // The folder "missing" does not exist and is not to be made, which is checked by site staying
    // empty. The answers queue has no entry, so a question to view the page would throw in the
    // view.
    const std::filesystem::path page = site / "missing/Table.html";
    view.pages = {page};

    window.CreateCorners();

    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_NE(view.errors[0].find("Table.html"), std::string::npos) << view.errors[0];
    EXPECT_TRUE(view.questions.empty());
    EXPECT_EQ(window.SuggestedPage(), page);
    EXPECT_TRUE(test::ContentsOf(site.path()).empty());
}

TEST_F(WindowBehaviourTest, AnOpenerThatFailsLaterNamesThePageItWasGiven) {
    TestFolder site;
    view.pages = {site / "first.html", site / "second.html"};
    view.answers = {true, true};
    window.CreateCorners();
    window.CreateCorners();

    // Runs the first page's failure once the second page is saved and suggested. The callback has
    // to carry its own page: reading the suggestion at this point would name second.html.
    view.openerFailures.at(0)();

    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_EQ(view.errors[0], DisplayText(PageNotOpenedText(site / "first.html")));
}

TEST_F(WindowBehaviourTest, TheLinkOpensTheSiteAndItsFailureGivesTheAddress) {
    window.OpenLink();

    EXPECT_EQ(view.openedAddresses, std::vector<std::string>{kPromotionalAddress});
    view.openerFailures.at(0)();
    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_NE(view.errors[0].find(kPromotionalAddress), std::string::npos);
}

// A failure ends only the action it happened in, whatever threw it: the
// error box shows its text with a full stop, and the window goes on.
TEST_F(WindowBehaviourTest, AnyFailureEndsOnlyItsActionWithTheErrorBox) {
    // Not an OrbelleError, so this shows that other exceptions are caught too. It is thrown within
    // the dialog call, before the colour is taken.
    view.duringColourDialog = [] { throw std::length_error("vector too long"); };
    view.colours = {kWhite};
    window.PickCorner();
    EXPECT_EQ(view.errors, std::vector<std::string>{"vector too long."});

    view.duringColourDialog = nullptr;
    // The white left in the queue is taken now. The single entry in shownTiles comes from this
    // pick, as Start was not called.
    window.PickCorner();
    EXPECT_EQ(view.errors.size(), 1u);
    EXPECT_EQ(view.shownTiles.size(), 1u);
}

// The question before a path is taken: for whatever the dialog would
// replace, a dangling link too, but not for a folder it would go into.
TEST(ReplaceQuestion, IsAskedForWhatWouldBeReplaced) {
    TestFolder folder;
    test::WriteText(folder / "page.html", "");
    std::filesystem::create_directory(folder / "sub");
    EXPECT_FALSE(ReplaceQuestion(folder / "new.html"));
    EXPECT_FALSE(ReplaceQuestion(folder / "sub"));
    const std::optional<Question> question = ReplaceQuestion(folder / "page.html");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text, "page.html already exists.\nDo you want to replace it?");
    EXPECT_EQ(question->defaultAnswer, Question::Answer::No);
    EXPECT_EQ(question->icon, Question::Icon::Warning);

    // On Windows the test ends here as skipped, after the checks above have run.
    ORBELLE_NEEDS_SYMBOLIC_LINKS();
    // The target gone.html is never made. A check that follows links would find nothing here,
    // though the link itself stands in the way.
    std::filesystem::create_symlink(folder / "gone.html", folder / "dangling.html");
    std::filesystem::create_directory_symlink(folder / "sub", folder / "to-sub");
    EXPECT_TRUE(ReplaceQuestion(folder / "dangling.html"));
    // Here the link is followed: it leads to a folder, so it is treated like sub.
    EXPECT_FALSE(ReplaceQuestion(folder / "to-sub"));
}

}  // namespace
}  // namespace orbelle
