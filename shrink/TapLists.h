#pragma once

#include <span>
#include <vector>

namespace orbelle {

// One term of a destination pixel's weighted sum along one direction.
// Weights are in units of 1/256; the weights of one list add up to exactly 256.
// A list's taps come in order of their source, which may repeat at an edge:
// the rule's lists are kept as it gives them, and each kernel's tables add
// such taps together where they store the weights.
struct Tap {
    int source;
    int weight;

    bool operator==(const Tap&) const = default;
};

// The tap list of every destination index of one direction of a linear
// (triangle) shrink, built once and applied to every row or column.
class TapLists {
public:
    TapLists(int sourceSize, int destinationSize);

    int sourceSize() const { return sourceSize_; }
    int size() const { return int(starts_.size()) - 1; }
    // True for every pair of sizes (ShrinkPlan.cpp argues why).
    bool NoNegativeWeight() const;
    std::span<const Tap> operator[](int index) const {
        return {taps_.data() + starts_[index], taps_.data() + starts_[index + 1]};
    }

private:
    int sourceSize_;
    std::vector<Tap> taps_;
    std::vector<int> starts_;  // list i is taps_[starts_[i], starts_[i + 1])
};

}  // namespace orbelle
