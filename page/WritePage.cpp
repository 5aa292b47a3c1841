#include "WritePage.h"

#include "ApplicationTitle.h"
#include "BuiltInResources.h"
#include "ColorToHtml.h"
#include "FileIO.h"
#include "ReplaceAll.h"
#include "TextLines.h"

#include <utility>

namespace orbelle {

void WritePage(const std::filesystem::path& pagePath, const Settings& settings) {
    SaveResourceToFile(settings.size == CornerSize::Large ? "lcorners" : "scorners", pagePath);

    const Bytes copied = ReadWholeFile(pagePath);
    std::vector<std::string> lines = SplitLines({reinterpret_cast<const char*>(copied.data()), copied.size()});
    const std::pair<const char*, std::string> placeholders[] = {
        {"%prog_title%", kApplicationTitle},
        {"%bg_color%", ColorToHtml(settings.background)},
        {"%bg_table%", ColorToHtml(settings.corner)},
    };
    // Each pass works on the whole text the one before it left.
    for (const auto& [placeholder, value] : placeholders) {
        lines = SplitLines(ReplaceAllIgnoringCase(JoinLines(lines), placeholder, value));
    }

    const std::string filled = JoinLines(lines);
    WriteWholeFile(pagePath, {reinterpret_cast<const std::uint8_t*>(filled.data()), filled.size()});
}

}  // namespace orbelle
