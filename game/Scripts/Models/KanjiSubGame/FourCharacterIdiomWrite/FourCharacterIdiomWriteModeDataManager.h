#pragma once
// The data manager of the four-character idiom writing game ("Json/json_yoji_jukugo").
#include "Models/KanjiSubGame/FourCharacterIdiomWrite/FourCharacterIdiomWriteCondition.h"
#include "Models/KanjiSubGame/IdiomWrite/IdiomWriteModeDataManager.h"

namespace game {

class FourCharacterIdiomWriteModeDataManager final : public IdiomWriteModeDataManager<FourCharacterIdiomWriteCondition> {
public:
    using IdiomWriteModeDataManager::IdiomWriteModeDataManager;

    const std::shared_ptr<FourCharacterIdiomWriteCondition>& GetFourCharacterIdiomWriteConditionClass() const
    {
        return ConditionClass();
    }
};

} // namespace game
