/*
 * Keeps a single map from game type to start entry, filled by registration and read by lookups,
 * and counts a game as available only when its entry's scene is registered too.
 */
#include "Services/KanjiSubGame/KanjiGameStartTable.h"

#include "Scene/SceneManager.h"

#include <map>

namespace game {
namespace {
std::map<Enums::KanjiGameType, KanjiGameStartEntry>& Entries()
{
    // Built on the first call, so a registration made during static initialisation already finds a
    // constructed map.
    static std::map<Enums::KanjiGameType, KanjiGameStartEntry> entries;
    return entries;
}
} // namespace

KanjiGameStartEntry KanjiGameStartEntry::PracticeMenu(Scene menuScene)
{
    KanjiGameStartEntry entry;
    entry.scene = menuScene;
    return entry;
}

void KanjiGameStartTable::Register(Type type, KanjiGameStartEntry entry) { Entries()[type] = std::move(entry); }

void KanjiGameStartTable::Unregister(Type type) { Entries().erase(type); }

const KanjiGameStartEntry* KanjiGameStartTable::Find(Type type)
{
    const auto found = Entries().find(type);
    // The pointer aims into the map: adding other games leaves it valid, unregistering this one
    // does not.
    return found == Entries().end() ? nullptr : &found->second;
}

bool KanjiGameStartTable::IsAvailable(Type type)
{
    const KanjiGameStartEntry* entry = Find(type);
    return entry && engine::SceneManager::IsRegistered(SceneTransitionManager::Scenes::Name(entry->scene));
}

} // namespace game
