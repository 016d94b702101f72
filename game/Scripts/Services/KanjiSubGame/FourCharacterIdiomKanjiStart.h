#pragma once
// The sub-game menu's start entry of the idiom fill-in game (type 6, scene 413): the menu builds the
// play state, a fresh one on a new start and the stored one on a resume (restored exactly on the
// game's scene, handed to the result screen as it is). The game type is written once the play state
// is stored.
#include "Services/KanjiSubGame/KanjiGameStartTable.h"

#include <memory>

namespace game {

class FourCharacterIdiomKanjiCondition;

class FourCharacterIdiomKanjiStart final {
public:
    FourCharacterIdiomKanjiStart() = delete;

    static KanjiGameStartEntry StartFourCharacterIdiomKanjiMode();
    static void FourCharacterIdiomKanjiGameModeInitialStart();
    static void FourCharacterIdiomKanjiGameResumeStart(const std::shared_ptr<FourCharacterIdiomKanjiCondition>& condition);
};

} // namespace game
