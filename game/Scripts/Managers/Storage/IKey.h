#pragma once
// A memory-store key: an object that produces the store's key text.
#include <string>

namespace game {

class IKey {
public:
    virtual ~IKey() = default;
    virtual std::u16string Hash() const = 0;
};

} // namespace game
