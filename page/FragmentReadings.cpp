#include "FragmentReadings.h"

#include <regex>

namespace orbelle {
namespace {

constexpr std::string_view kOutlookOpens = "<!--[if mso]>";
constexpr std::string_view kOutlookCloses = "<![endif]-->";
constexpr std::string_view kOthersOpen = "<!--[if !mso]><!-->";
constexpr std::string_view kOthersClose = "<!--<![endif]-->";

// The text with every part from open to the next close taken out; with
// keepInside, only the two marks go and what stands between them stays.
std::string Between(std::string_view text, std::string_view open, std::string_view close, bool keepInside) {
    std::string out;
    std::size_t at = 0;
    for (std::size_t start; (start = text.find(open, at)) != std::string_view::npos;) {
        const std::size_t end = text.find(close, start + open.size());
        if (end == std::string_view::npos) break;
        out.append(text.substr(at, start - at));
        if (keepInside) out.append(text.substr(start + open.size(), end - start - open.size()));
        at = end + close.size();
    }
    return out.append(text.substr(at));
}

}  // namespace

std::string ModernReading(std::string_view fragment) {
    return Between(fragment, kOutlookOpens, kOutlookCloses, false);
}

std::string ClassicOutlookReading(std::string_view fragment) {
    return Between(Between(fragment, kOthersOpen, kOthersClose, false), kOutlookOpens, kOutlookCloses, true);
}

std::string WithPicturesBlocked(std::string_view reading) {
    static const std::regex image(R"re(<img[^>]*? width="(\d+)" height="(\d+)"[^>]*>)re");
    const std::string text(reading);
    return std::regex_replace(text, image,
                              "<span title=\"a picture not yet downloaded\" style=\"display:block;"
                              "box-sizing:border-box;width:$1px;height:$2px;border:1px solid #A6A6A6\"></span>");
}

}  // namespace orbelle
