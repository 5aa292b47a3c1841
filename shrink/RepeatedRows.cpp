#include "RepeatedRows.h"

#include <algorithm>
#include <cstring>

namespace orbelle {

std::vector<bool> RepeatedRows(const RgbImage& source, const TapLists& rows) {
    const std::size_t rowBytes = std::size_t(source.width) * 3;
    const auto sameAsAbove = [&](int row) {
        return std::memcmp(source.Row(row), source.Row(row - 1), rowBytes) == 0;
    };
    std::vector<bool> repeats(std::size_t(rows.size()), false);
    int compared = 0;  // source rows up to this one are compared with the row above
    int changed = 0;   // the last of them that differs from the row above (0 for none)
    for (int y = 1; y < rows.size(); ++y) {
        // Source rows from + 1 to last must not change.
        const int from = rows[y - 1].front().source;
        const int last = rows[y].back().source;
        if (changed > from) continue;
        // Rows up to from are of no later destination row either.
        compared = std::max(compared, from);
        while (compared < last && changed <= from) {
            ++compared;
            if (!sameAsAbove(compared)) changed = compared;
        }
        repeats[std::size_t(y)] = changed <= from;
    }
    return repeats;
}

}  // namespace orbelle
