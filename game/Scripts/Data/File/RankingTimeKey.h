#pragma once
// An ordering key of a record date text "yyyy-MM-dd HH:mm:ss": later dates give larger keys.
// Text of any other form, and the empty text, give the key of the minimum date (0).
#include <cstdint>
#include <string>

namespace game {

class RankingTimeKey final {
public:
    static std::int64_t Of(const std::u16string& text);
};

} // namespace game
