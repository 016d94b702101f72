#pragma once
// The key a placeholder recipe goes by: the last part of a resource path, in lower case.
#include <algorithm>
#include <cctype>
#include <string>

namespace game {

inline std::string PlaceholderKey(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::transform(
        name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace game
