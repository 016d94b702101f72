/*
 * Binds the shared idiom-writing data manager to the three-character condition type and keeps the
 * base's constructors. It gives the base's condition object and the game's stage count names
 * specific to this game.
 */
#pragma once
// The data manager of the three-character idiom writing game ("Json/json_sanji_jukugo").
#include "Models/KanjiSubGame/IdiomWrite/IdiomWriteModeDataManager.h"
#include "Models/KanjiSubGame/ThreeCharacterIdiomWrite/ThreeCharacterIdiomWriteCondition.h"

namespace game {

class ThreeCharacterIdiomWriteModeDataManager final : public IdiomWriteModeDataManager<ThreeCharacterIdiomWriteCondition> {
public:
    static constexpr std::int32_t ThreeIdiomWriteChallengeAllStage = ThreeIdiomWriteGame::StageNum;

    using IdiomWriteModeDataManager::IdiomWriteModeDataManager;

    const std::shared_ptr<ThreeCharacterIdiomWriteCondition>& GetThreeCharacterIdiomWriteConditionClass() const
    {
        return ConditionClass();
    }
};

} // namespace game
