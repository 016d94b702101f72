#pragma once
// One word cell of the antonym pairing quiz, in the left column (the words) or the right one (their
// antonyms): the caption, a connector mark on its inner side, a judge mark (circle or cross) and the
// button colours of a choice. It takes the touches that the area's relay hands it and passes them to
// the screen.
#include "Controllers/Commons/UI/IEventTriggerRaycastHandler.h"
#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Models/KanjiSubGame/Antonym/AntonymQuestionData.h"
#include "Sprites/Sprite.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class SelectionButtonController;

class AntonymSelectionCellController : public CustomBehaviour, public IEventTriggerRaycastHandler {
public:
    enum class LayoutPart { Left = 0, Right = 1 };
    enum class Judge { Maru = 0, Batsu = 1 };

    std::function<void(AntonymSelectionCellController&)> OnPointerDownEvent;
    std::function<void(AntonymSelectionCellController&)> OnPointerUpEvent;
    std::function<void(AntonymSelectionCellController&)> OnDragEvent;

    engine::Ref<engine::Text> cellText;
    engine::Ref<engine::GameObject> leftPartPointerImage;
    engine::Ref<engine::GameObject> rightPartPointerImage;
    engine::Ref<engine::Image> judgeImage;
    engine::SpritePtr maruSprite;
    engine::SpritePtr batsuSprite;
    engine::Ref<game::SelectionButtonController> selectionButtonController;
    LayoutPart layoutPart = LayoutPart::Left;

    game::SelectionButtonController* SelectionButtonController() const { return selectionButtonController.get(); }
    LayoutPart GetLayoutPart() const { return layoutPart; }
    int CellIndex() const { return cellIndex; }
    const game::AntonymQuestionData& AntonymQuestionData() const { return antonymQuestionData; }

    void SetQuestion(int index, const game::AntonymQuestionData& data);
    void SetText(const std::u16string& text);
    void SetActiveJudgeImage(bool enable);
    void SetJudge(Judge judge);
    // The button colours: normal, or pressed (the cell taken up by the finger).
    void SetPressed(bool pressed);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag() override;

protected:
    void Start() override;

private:
    int cellIndex = 0;
    game::AntonymQuestionData antonymQuestionData;
};

// The touch area around the cells: a touch that starts or ends there connects nothing.
class AntonymNotSelectAreaController : public CustomBehaviour, public IEventTriggerRaycastHandler {
public:
    std::function<void(AntonymNotSelectAreaController&)> OnPointerDownEvent;
    std::function<void(AntonymNotSelectAreaController&)> OnPointerUpEvent;
    std::function<void(AntonymNotSelectAreaController&)> OnDragEvent;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag() override;
};

} // namespace game
