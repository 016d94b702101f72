#pragma once
// A key of a key class: the class's full name, a dot and the key text, so equal texts in two key
// classes are two keys ("game::Keys::Common.IS_RESUME").
#include "Framework/TypeName.h"
#include "Managers/Storage/IKey.h"

#include <string>
#include <utility>

namespace game {

class Key final : public IKey {
public:
    Key(std::u16string typeName, std::u16string text) : t(std::move(typeName)), k(std::move(text)) {}

    template <class KeyClass>
    static Key Of(std::u16string text)
    {
        return Key(TypeName16<KeyClass>(), std::move(text));
    }

    std::u16string Hash() const override { return t + u"." + k; }

private:
    std::u16string t;
    std::u16string k;
};

} // namespace game
