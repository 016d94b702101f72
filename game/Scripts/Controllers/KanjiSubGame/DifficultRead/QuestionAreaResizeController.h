#pragma once
// Lays out the question area of the difficult-reading writing game by game type: its height, where
// the question text sits in it and whether the description under the question shows.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class QuestionAreaSetting final {
public:
    float areaHeight = 0;
    float questionTextPositionY = 0;
    bool isEnableDescription = true;

    float AreaHaight() const { return areaHeight; }
    float QuestionTextPositionY() const { return questionTextPositionY; }
    bool IsEnableDescription() const { return isEnableDescription; }
};

class QuestionAreaResizeController final : public CustomBehaviour {
public:
    enum class QuestionAreaMode { QuestionAndDescription = 0, QuestionOnly = 1 };

    engine::Ref<engine::RectTransform> areaRectTransform;
    engine::Ref<engine::RectTransform> questionRectTransform;
    engine::Ref<engine::GameObject> descriptionObject;
    // By QuestionAreaMode.
    std::vector<QuestionAreaSetting> questionAreaSettings;

    // The area's height (its width kept), the question's anchored y (its x kept) and the description's
    // visibility from the mode's setting; a mode without a setting changes nothing.
    void SetQuestionAreaMode(QuestionAreaMode mode);
};

} // namespace game
