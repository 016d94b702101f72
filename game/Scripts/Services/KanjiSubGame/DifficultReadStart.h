#pragma once
// The sub-game menu's start entries of the difficult-reading games: writing (3, 4, 5, scene 412) and
// kana choice (8, 9, 10, scene 415). The game type is written at the click; a resume stores the
// suspended play state under the game's key.
#include "Commons/Enums.h"
#include "Services/KanjiSubGame/KanjiGameStartTable.h"

namespace game {

class DifficultReadStart final {
public:
    DifficultReadStart() = delete;

    static KanjiGameStartEntry StartDifficultRead(Enums::KanjiGameType type);
    static KanjiGameStartEntry StartDifficultReadChoice(Enums::KanjiGameType type);
    // Puts the six entries into the start table.
    static void Register();
};

} // namespace game
