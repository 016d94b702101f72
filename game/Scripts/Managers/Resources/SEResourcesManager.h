#pragma once
// The sound effects, each named after its resource file under "Sounds/SE/", kept in a bounded cache of
// the ten most recently stored clips (the oldest stored goes first).
#include "Audio/AudioClip.h"
#include "Framework/ApplicationCustomBehaviour.h"
#include "Framework/EnumTraits.h"
#include "Framework/Storage/Memory/MemoryStorage.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

class SEResourcesManager : public ApplicationCustomBehaviour<SEResourcesManager> {
public:
    static constexpr int CacheSize = 10;

    struct SEKey {
        enum class Type : int {
            se_botan = 0,
            se_kesu = 1,
            se_maru = 2,
            se_mistake = 3,
            se_pass = 4,
            se_seikai = 5,
            se_stamp = 6,
            se_toujyou = 7,
            jingle_normal = 100,
            jingle_perfect = 101,
            jingle_success = 102,
        };
        // A key's name, letter case ignored; ArgumentException for any other text.
        static Type GetType(std::u16string_view name);
    };

    SEResourcesManager() { seCache.Initialize(CacheSize); }

    // The clip of the key from the cache or the resources; null when there is none.
    engine::AudioClipPtr LoadDefault(SEKey::Type key);
    static std::u16string GetCacheKey(SEKey::Type key);
    static std::string GetDefaultSEPath(SEKey::Type key);

protected:
    void OnDestroy() override;

private:
    MemoryStorage seCache;
};

template <>
struct EnumTraits<SEResourcesManager::SEKey::Type> {
    using T = SEResourcesManager::SEKey::Type;
    static constexpr std::array entries {EnumEntry {T::se_botan, u"se_botan"}, EnumEntry {T::se_kesu, u"se_kesu"},
        EnumEntry {T::se_maru, u"se_maru"}, EnumEntry {T::se_mistake, u"se_mistake"},
        EnumEntry {T::se_pass, u"se_pass"}, EnumEntry {T::se_seikai, u"se_seikai"},
        EnumEntry {T::se_stamp, u"se_stamp"}, EnumEntry {T::se_toujyou, u"se_toujyou"},
        EnumEntry {T::jingle_normal, u"jingle_normal"}, EnumEntry {T::jingle_perfect, u"jingle_perfect"},
        EnumEntry {T::jingle_success, u"jingle_success"}};
};

} // namespace game
