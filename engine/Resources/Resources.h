#pragma once
// Assets by path without extension, below the resource folder (game/Resources/ of the build, or the
// folder set at run time), then below the folder of resources made at build time. Loaded assets are cached while
// someone holds them; UnloadUnusedAssets drops the ones nobody holds. A missing asset comes back empty.
//
// An asset type T plugs in with
//   static const std::vector<std::string>& Extensions();   // tried in order
//   static std::shared_ptr<T> LoadFromFile(const std::filesystem::path& file, const std::string& path);
#include "Resources/TextAsset.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Resources final {
public:
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);

    static std::filesystem::path root();
    static void SetRoot(std::filesystem::path folder);
    // Where the build puts the resources it makes (the kanji list of the font); searched after root().
    static std::filesystem::path generatedRoot();
    // The file for a path with the first extension that exists, or empty.
    static std::filesystem::path Resolve(std::string_view path, const std::vector<std::string>& extensions);
    static void UnloadUnusedAssets();
    static std::size_t cachedCount();
    // Forgets every cached asset and the root set at run time.
    static void Reset();

private:
    static std::shared_ptr<void> Cached(const std::string& key);
    static void Store(const std::string& key, std::shared_ptr<void> asset);
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path)
{
    const std::string key = std::string(typeid(T).name()) + '\n' + std::string(path);
    if (auto cached = Cached(key))
        return std::static_pointer_cast<T>(cached);
    const std::filesystem::path file = Resolve(path, T::Extensions());
    if (file.empty())
        return nullptr;
    std::shared_ptr<T> asset = T::LoadFromFile(file, std::string(path));
    if (asset)
        Store(key, asset);
    return asset;
}

} // namespace engine
