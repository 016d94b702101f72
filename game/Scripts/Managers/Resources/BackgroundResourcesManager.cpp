/*
 * Finds a background by key in the cache or loads it from the resources, using the key's name for
 * both the cache key and the path.
 */
#include "Managers/Resources/BackgroundResourcesManager.h"

#include "Framework/Enum.h"
#include "Framework/TextFormat.h"
#include "Framework/ValueText.h"
#include "Managers/Resources/ResourcesManager.h"

namespace game {

BackgroundResourcesManager::BGKey::Type BackgroundResourcesManager::BGKey::GetType(std::u16string_view name)
{
    return Enum<Type>::Parse(name, true);
}

engine::SpritePtr BackgroundResourcesManager::LoadDefault(BGKey::Type key)
{
    // For bg_color_03 the cache key is "Default_bg_color_03" and the path
    // "Textures/Backgrounds/bg_color_03".
    return ResourcesManager::LoadCached<engine::Sprite>(cache, GetCacheKey(key), GetDefaultSEPath(key));
}

std::u16string BackgroundResourcesManager::GetCacheKey(BGKey::Type key)
{
    return TextFormat::Format(u"Default_{0}", ValueText::Of(key));
}

std::string BackgroundResourcesManager::GetDefaultSEPath(BGKey::Type key)
{
    return engine::ToUtf8(TextFormat::Format(u"Textures/Backgrounds/{0}", ValueText::Of(key)));
}

void BackgroundResourcesManager::OnDestroy()
{
    // Drops the cache's hold on the pictures before the base class finishes the teardown.
    cache.Clear();
    ApplicationCustomBehaviour::OnDestroy();
}

} // namespace game
