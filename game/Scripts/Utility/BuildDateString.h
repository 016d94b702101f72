#pragma once
// When this build was made, as "yyyy/MM/dd HH:mm".
#include <string>

namespace game {

class BuildDateString final {
public:
    BuildDateString() = delete;

    static const std::u16string testBuildDateString;
};

} // namespace game
