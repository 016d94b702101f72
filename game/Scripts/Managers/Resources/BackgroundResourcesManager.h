#pragma once
// The screen backgrounds, each named after its picture under "Textures/Backgrounds/", kept in a
// bounded cache of the ten most recently stored pictures (the oldest stored goes first).
#include "Framework/ApplicationCustomBehaviour.h"
#include "Framework/EnumTraits.h"
#include "Framework/Storage/Memory/MemoryStorage.h"
#include "Sprites/Sprite.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

class BackgroundResourcesManager : public ApplicationCustomBehaviour<BackgroundResourcesManager> {
public:
    static constexpr int CacheSize = 10;

    struct BGKey {
        enum class Type : int {
            default_ = 0,
            bg_color_00 = 1,
            bg_color_01 = 2,
            bg_color_02 = 3,
            bg_color_03 = 4,
            bg_color_04 = 5,
            bg_color_05 = 6,
            bg_color_06 = 7,
            bg_color_07 = 8,
            bg_color_08 = 9,
            bg_color_09 = 10,
        };
        // A key's name, letter case ignored; ArgumentException for any other text.
        static Type GetType(std::u16string_view name);
        // The number as a key, unchecked: a number outside the keys names a picture that does not exist.
        static Type GetType(int value) { return static_cast<Type>(value); }
    };

    BackgroundResourcesManager() { cache.Initialize(CacheSize); }

    // The picture of the key from the cache or the resources; null when there is none.
    engine::SpritePtr LoadDefault(BGKey::Type key);
    static std::u16string GetCacheKey(BGKey::Type key);
    static std::string GetDefaultSEPath(BGKey::Type key);

protected:
    void OnDestroy() override;

private:
    MemoryStorage cache;
};

template <>
struct EnumTraits<BackgroundResourcesManager::BGKey::Type> {
    using T = BackgroundResourcesManager::BGKey::Type;
    static constexpr std::array entries {EnumEntry {T::default_, u"default_"},
        EnumEntry {T::bg_color_00, u"bg_color_00"}, EnumEntry {T::bg_color_01, u"bg_color_01"},
        EnumEntry {T::bg_color_02, u"bg_color_02"}, EnumEntry {T::bg_color_03, u"bg_color_03"},
        EnumEntry {T::bg_color_04, u"bg_color_04"}, EnumEntry {T::bg_color_05, u"bg_color_05"},
        EnumEntry {T::bg_color_06, u"bg_color_06"}, EnumEntry {T::bg_color_07, u"bg_color_07"},
        EnumEntry {T::bg_color_08, u"bg_color_08"}, EnumEntry {T::bg_color_09, u"bg_color_09"}};
};

} // namespace game
