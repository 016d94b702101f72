#pragma once
// One achievement row: what is to be reached, what it pays, and, once reached, the mark and the date.
#include "Core/Ref.h"
#include "Entities/User/UserAchievement2.h"
#include "Framework/CustomBehaviour.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class Achievement;

class ChronologyCellController final : public CustomBehaviour {
public:
    engine::Ref<engine::Text> achievementText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::GameObject> attainIconObj;
    engine::Ref<engine::Text> attainDateTimeText;

    void Initialize() {}
    // attainData null: not reached yet (no mark, no date).
    void SetData(const Achievement& achievement, const UserAchievement2::AttainData2* attainData);
};

} // namespace game
