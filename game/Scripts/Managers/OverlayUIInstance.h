#pragma once
// Builds one overlay from its template under a manager's host and finds its part holder.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class OverlayUIManagerFunctions;

class OverlayUIInstance final {
public:
    // Null (and an error in the log) when the template is missing or has no part holder.
    static OverlayUIManagerFunctions* Create(
        const std::string& prefabPath, engine::GameObject& host, const std::string& logTag);
};

} // namespace game
