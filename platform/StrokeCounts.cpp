/*
 * Reads a text table into one bit mask per class and answers whether a class was seen with a given
 * number of strokes. An empty table allows everything, so filtering starts only after a successful
 * Load.
 */
#include "StrokeCounts.h"

#include <fstream>
#include <sstream>

namespace platform {

bool StrokeCounts::Load(const std::string& path)
{
    counts_.clear();
    std::ifstream in(path);
    std::string line;
    while (in && std::getline(in, line)) {
        std::istringstream fields(line);
        std::string value;
        unsigned strokes = 0, mask = 0;
        fields >> value;
        // A class followed by 3 4 gets the mask 8 + 16 = 24.
        while (fields >> strokes && strokes < 32)
            mask |= 1u << strokes;
        // A blank line or a class without counts fails the whole load. Earlier entries are cleared
        // too, so no half-read table filters candidates.
        if (value.empty() || mask == 0 || !fields.eof()) {
            counts_.clear();
            return false;
        }
        // Several lines for one class add up.
        counts_[value] |= mask;
    }
    return !counts_.empty();
}

bool StrokeCounts::Allows(const std::string& value, std::size_t strokes) const
{
    if (counts_.empty())
        return true;
    const auto found = counts_.find(value);
    // Once a table is loaded, a class missing from it is refused. The limit of 32 must be tested
    // before the shift, which would be undefined beyond the mask's width.
    return found != counts_.end() && strokes < 32 && (found->second >> strokes & 1u) != 0;
}

} // namespace platform
