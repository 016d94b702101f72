/*
 * Applies the layout setting of one mode to three optional scene references; each is skipped on
 * its own when unset.
 */
#include "Controllers/KanjiSubGame/DifficultRead/QuestionAreaResizeController.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"

namespace game {

void QuestionAreaResizeController::SetQuestionAreaMode(QuestionAreaMode mode)
{
    const auto index = static_cast<std::size_t>(mode);
    // The enum value is the list index, so settings must stand in enum order; with one setting,
    // QuestionOnly gives 1 >= 1 and returns.
    if (index >= questionAreaSettings.size())
        return;
    const QuestionAreaSetting& setting = questionAreaSettings[index];
    if (engine::RectTransform* area = areaRectTransform.get())
        area->SetSizeDelta({area->sizeDelta().x, setting.AreaHaight()});
    if (engine::RectTransform* question = questionRectTransform.get())
        question->SetAnchoredPosition({question->anchoredPosition().x, setting.QuestionTextPositionY()});
    if (engine::GameObject* description = descriptionObject.get())
        description->SetActive(setting.IsEnableDescription());
}

} // namespace game
