#include "WindowTexts.h"

#include "FileIO.h"
#include "Promotion.h"

#include <system_error>

namespace orbelle {

Question ViewPageQuestion() {
    return {"Information", "Do you want to view your table now?", Question::Icon::Information,
            Question::Answer::Yes};
}

std::optional<Question> ReplaceQuestion(const std::filesystem::path& page) {
    std::error_code ignored;
    const std::filesystem::file_status target = std::filesystem::status(page, ignored);
    const bool link = std::filesystem::is_symlink(std::filesystem::symlink_status(page, ignored));
    // A folder, or a link to one, is not replaced: the dialog goes into it.
    if ((!std::filesystem::exists(target) && !link) || std::filesystem::is_directory(target)) {
        return std::nullopt;
    }
    return Question{"",
                    PathText(page.filename()) + " already exists.\nDo you want to replace it?",
                    Question::Icon::Warning, Question::Answer::No};
}

std::string PageNotOpenedText(const std::filesystem::path& page) {
    return "The page could not be opened in a browser. It is saved as \"" + PathText(page) + "\"";
}

std::string SiteNotOpenedText() {
    return std::string("The site could not be opened in a browser. Its address is \"") +
           kPromotionalAddress + "\"";
}

}  // namespace orbelle
