#pragma once
// Where in a JSON document the mapper is: a chain of keys and indices, turned into text only for errors.
#include <string>
#include <string_view>

namespace engine {

class JsonPath final {
public:
    JsonPath() = default;
    JsonPath(const JsonPath& parent, std::string_view key) : parent_(&parent), key_(key) {}
    JsonPath(const JsonPath& parent, std::size_t index) : parent_(&parent), index_(index), isIndex_(true) {}

    // "rows[2].kanji"; empty at the root.
    std::string ToString() const
    {
        if (!parent_)
            return {};
        std::string prefix = parent_->ToString();
        if (isIndex_)
            return prefix + "[" + std::to_string(index_) + "]";
        return prefix.empty() ? std::string(key_) : prefix + "." + std::string(key_);
    }

private:
    const JsonPath* parent_ = nullptr;
    std::string_view key_;
    std::size_t index_ = 0;
    bool isIndex_ = false;
};

} // namespace engine
