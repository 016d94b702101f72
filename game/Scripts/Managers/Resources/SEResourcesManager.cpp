/*
 * Derives both the cache key and the resource path of a sound from its enum name, so se_stamp is
 * cached as "Default_se_stamp" and loaded from "Sounds/SE/se_stamp"; a new enumerator therefore
 * needs an EnumTraits entry and a sound file of the same name.
 */
#include "Managers/Resources/SEResourcesManager.h"

#include "Framework/Enum.h"
#include "Framework/TextFormat.h"
#include "Framework/ValueText.h"
#include "Managers/Resources/ResourcesManager.h"

namespace game {

SEResourcesManager::SEKey::Type SEResourcesManager::SEKey::GetType(std::u16string_view name)
{
    return Enum<Type>::Parse(name, true);
}

engine::AudioClipPtr SEResourcesManager::LoadDefault(SEKey::Type key)
{
    return ResourcesManager::LoadCached<engine::AudioClip>(seCache, GetCacheKey(key), GetDefaultSEPath(key));
}

std::u16string SEResourcesManager::GetCacheKey(SEKey::Type key)
{
    return TextFormat::Format(u"Default_{0}", ValueText::Of(key));
}

std::string SEResourcesManager::GetDefaultSEPath(SEKey::Type key)
{
    return engine::ToUtf8(TextFormat::Format(u"Sounds/SE/{0}", ValueText::Of(key)));
}

void SEResourcesManager::OnDestroy()
{
    seCache.Clear();
    ApplicationCustomBehaviour::OnDestroy();
}

} // namespace game
