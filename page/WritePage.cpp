#include "WritePage.h"

#include "BuiltInResources.h"
#include "ColorToHtml.h"
#include "FileIO.h"
#include "ReplaceAll.h"
#include "TextLines.h"

#include <utility>

namespace orbelle {

void WritePage(const std::string& pagePath, const PageSettings& page) {
    SaveResourceToFile(page.size == CornerSize::Large ? "lcorners" : "scorners", pagePath);

    const Bytes copied = ReadWholeFile(pagePath);
    std::vector<std::string> lines = SplitLines({reinterpret_cast<const char*>(copied.data()), copied.size()});
    const std::pair<const char*, std::string> placeholders[] = {
        {"%prog_title%", page.title},
        {"%bg_color%", ColorToHtml(page.background)},
        {"%bg_table%", ColorToHtml(page.corner)},
    };
    // Each pass works on the whole text the one before it left.
    for (const auto& [placeholder, value] : placeholders) {
        lines = SplitLines(ReplaceAllIgnoringCase(JoinLines(lines), placeholder, value));
    }

    const std::string filled = JoinLines(lines);
    WriteWholeFile(pagePath, {reinterpret_cast<const std::uint8_t*>(filled.data()), filled.size()});
}

}  // namespace orbelle
