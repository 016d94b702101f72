#pragma once
// Log lines of the save-file layer.
#include <string>

namespace game {

class StorageLog final {
public:
    static void Info(const std::string& message);
    static void Error(const std::string& message);
};

} // namespace game
