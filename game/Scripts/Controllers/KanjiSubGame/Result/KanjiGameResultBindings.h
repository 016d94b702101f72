#pragma once
// The one table of the games' result bindings, keyed by game type; each game registers its entry in
// GameScenes::Install. A game without an entry opens the result screen as not yet available.
#include "Commons/Enums.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBinding.h"

#include <functional>
#include <memory>

namespace game {

class KanjiGameResultBindings final {
public:
    using Factory = std::function<std::unique_ptr<KanjiGameResultBinding>()>;

    KanjiGameResultBindings() = delete;

    // Adds or replaces the entry of a game.
    static void Register(Enums::KanjiGameType type, Factory factory);
    static void Unregister(Enums::KanjiGameType type);
    static bool Contains(Enums::KanjiGameType type);
    // A new binding of the game; null without an entry.
    static std::unique_ptr<KanjiGameResultBinding> Create(Enums::KanjiGameType type);
};

} // namespace game
