/*
 * Finds asset files below two root folders and keeps loaded assets in a cache shared by the whole
 * process. Load looks in the cache first, then has Resolve pick a file, and stores what the asset
 * type's loader returns.
 */
#include "Resources/Resources.h"

#include "Log/Debug.h"

#include <cstdlib>

#ifndef QUORRIN_RESOURCE_DIR
// Used when the build names no folder; being relative, it is looked up from the working directory.
#define QUORRIN_RESOURCE_DIR "Resources"
#endif
#ifndef QUORRIN_GENERATED_RESOURCE_DIR
#define QUORRIN_GENERATED_RESOURCE_DIR ""
#endif

namespace engine {
namespace {

struct ResourceState {
    std::filesystem::path root;
    std::map<std::string, std::shared_ptr<void>> cache;
};

ResourceState& State()
{
    // Built on first use, so it is ready even for calls made while other static objects are
    // initialised.
    static ResourceState state;
    return state;
}

// Paths name assets below the root: no absolute path, no "..", no empty part.
bool IsSafe(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
        return false;
    // Compared part by part, so a name such as a..b passes while a/../b is refused.
    for (const auto& part : std::filesystem::path(path))
        if (part == ".." || part == ".")
            return false;
    return true;
}

} // namespace

std::filesystem::path Resources::root()
{
    return State().root.empty() ? std::filesystem::path(QUORRIN_RESOURCE_DIR) : State().root;
}

std::filesystem::path Resources::generatedRoot() { return QUORRIN_GENERATED_RESOURCE_DIR; }

void Resources::SetRoot(std::filesystem::path folder)
{
    State().root = std::move(folder);
    // The same key may name a different file under the new root. Assets still held elsewhere live
    // on.
    State().cache.clear();
}

std::filesystem::path Resources::Resolve(std::string_view path, const std::vector<std::string>& extensions)
{
    if (!IsSafe(path)) {
        Debug::LogError("Resources: refused the path '" + std::string(path) + "'");
        return {};
    }
    std::error_code error;
    // Folders come before extensions: a match in root() with the last extension still beats one in
    // generatedRoot() with the first.
    for (const std::filesystem::path& folder : {root(), generatedRoot()}) {
        if (folder.empty())
            continue;
        for (const std::string& extension : extensions) {
            std::filesystem::path file = folder / (std::string(path) + extension);
            // The overload with an error code makes an unreadable entry count as missing instead
            // of throwing.
            if (std::filesystem::is_regular_file(file, error))
                return file;
        }
    }
    return {};
}

void Resources::UnloadUnusedAssets()
{
    // A count of 1 means the cache is the only owner.
    std::erase_if(State().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::size_t Resources::cachedCount() { return State().cache.size(); }

void Resources::Reset()
{
    State().root.clear();
    State().cache.clear();
}

std::shared_ptr<void> Resources::Cached(const std::string& key)
{
    // Keys hold the type name as well as the path, which is what lets Load cast the untyped
    // pointer back to T.
    const auto found = State().cache.find(key);
    return found == State().cache.end() ? nullptr : found->second;
}

void Resources::Store(const std::string& key, std::shared_ptr<void> asset) { State().cache[key] = std::move(asset); }

} // namespace engine
