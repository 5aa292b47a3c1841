#include "WritePage.h"

#include "ApplicationTitle.h"
#include "BuiltInResources.h"
#include "ColorToHtml.h"
#include "FileIO.h"
#include "ReplaceAll.h"
#include "TextLines.h"

#include <string>
#include <utility>

namespace orbelle {

void WritePage(const std::filesystem::path& pagePath, const Settings& settings) {
    SaveResourceToFile(settings.size == CornerSize::Large ? "lcorners" : "scorners", pagePath);

    const Bytes copied = ReadWholeFile(pagePath);
    // Lines ended by CR LF, the text cut at a NUL.
    std::string filled =
        JoinLines(SplitLines({reinterpret_cast<const char*>(copied.data()), copied.size()}));
    const std::pair<const char*, std::string> placeholders[] = {
        {"%prog_title%", kApplicationTitle},
        {"%bg_color%", ColorToHtml(settings.background)},
        {"%bg_table%", ColorToHtml(settings.corner)},
    };
    // Each pass works on the whole text the one before it left. No value holds
    // a line end or a NUL, so the lines stay as they are.
    for (const auto& [placeholder, value] : placeholders) {
        filled = ReplaceAllIgnoringCase(filled, placeholder, value);
    }
    WriteWholeFile(pagePath, {reinterpret_cast<const std::uint8_t*>(filled.data()), filled.size()});
}

}  // namespace orbelle
