#pragma once

#include <map>
#include <string>

namespace platform {

// How many strokes each class of a model was trained with, read from the file beside the model
// ("MODEL.counts": one line per class, its text and its stroke counts). A model asked about ink of
// a stroke count it never saw for a class scores that class at random, so such candidates are dropped.
class StrokeCounts final {
public:
    // False when the file is missing or malformed; every count is then allowed.
    bool Load(const std::string& path);
    bool Allows(const std::string& value, std::size_t strokes) const;

private:
    std::map<std::string, unsigned> counts_; // bit n: trained with n strokes
};

} // namespace platform
