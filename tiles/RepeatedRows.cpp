#include "RepeatedRows.h"

#include <algorithm>
#include <cstring>

namespace orbelle {

std::vector<SourceRows> SpansOf(const TapLists& rows) {
    std::vector<SourceRows> spans;
    spans.reserve(std::size_t(rows.size()));
    for (int y = 0; y < rows.size(); ++y) {
        spans.push_back({rows[y].front().source, rows[y].back().source});
    }
    return spans;
}

std::vector<bool> RepeatedRows(const RgbImage& source, const std::vector<SourceRows>& spans) {
    const std::size_t rowBytes = std::size_t(source.width) * 3;
    const auto sameAsAbove = [&](int row) {
        return std::memcmp(source.Row(row), source.Row(row - 1), rowBytes) == 0;
    };
    std::vector<bool> repeats(spans.size(), false);
    int compared = 0;  // source rows up to this one are compared with the row above
    int changed = 0;   // the last of them that differs from the row above (0 for none)
    for (std::size_t y = 1; y < spans.size(); ++y) {
        const int from = spans[y - 1].first;  // rows from + 1 to spans[y].last must not change
        if (changed > from) continue;
        // Rows up to from are of no later destination row either.
        compared = std::max(compared, from);
        while (compared < spans[y].last && changed <= from) {
            ++compared;
            if (!sameAsAbove(compared)) changed = compared;
        }
        repeats[y] = changed <= from;
    }
    return repeats;
}

}  // namespace orbelle
