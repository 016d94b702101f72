#pragma once
// One choice page of the idiom fill-in: up to ten single-kanji buttons with their home positions and
// cross marks. The screen drives it; a tap goes to the screen with the button's index.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Math/Vector3.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class SelectionButtonController;

class AnswerSelectionContentViewController : public CustomBehaviour {
public:
    using CallbackSelectionButtonMoveAnswer = std::function<void(int)>;

    // The screen's handler of a tap on button index.
    std::function<void(int)> parentViewController;
    int contentPageIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> answerSelectionObjects;
    std::vector<engine::Ref<engine::Text>> answerSelectionTexts;
    bool isLocatePositionInitialized = false;
    std::vector<engine::Vector3> answerSelectionLocatePositions;

    int ContentPageIndex() const { return contentPageIndex; }
    void SetContentPageIndex(int value) { contentPageIndex = value; }
    void SetSelectionButtonMoveAnswerCallback(CallbackSelectionButtonMoveAnswer callback)
    {
        selectionAnswerCallback = std::move(callback);
    }

    // Rebuilds the rectangle and button lists from the button objects.
    void AnswerSelectionContentViewStartInit();
    // Every button's current world position becomes its home.
    void UpdateAnswerSelectionTransformPositionLocalData();
    engine::RectTransform* GetAnswerSelectionTransformAtIndex(int index) const;
    engine::GameObject* GetAnswerSelectionObject(int index) const;
    engine::Vector3 GetAnswerSelectionLocatePosition(int index) const;
    void SetAnswerSelectionTransformPosition(int index, float x, float y, float z);
    void ResetAnswerSelectionLocatePosition(int index);
    void SetAnswerSelectionKanji(const std::u16string& text, int index);
    void SetAnswerSelectionTextColor(int index, float r, float g, float b, float a);
    void SetAnswerSelectionTextDefaultColor(int index);
    // Buttons 0 .. count - 1 active, the others not.
    void SetAnswerSelectionEnabled(int count);
    void ChangeAnswerSelectionVisible(int index, bool visible);
    void ChangeAnswerSelectionEnabled(int index, bool enabled);
    void ChangeAnswerSelectionButtonOverrideImageVisible(int index, bool visible);
    void AnswerSelectionButtonOverrideImageAllClear();
    bool IsAnswerSelectionButtonDragging(int index) const;
    void ChangeAnswerSelectionButtonDragging(int index, bool dragging);
    void ChangeSelectionButtonDragging(int, bool) {}
    void OnClickAnswerSelection(int buttonIndex);

    int ButtonCount() const { return static_cast<int>(answerSelectionObjects.size()); }
    // For tests and looks.
    bool IsShown(int index) const;
    bool IsEnabled(int index) const;
    bool IsCrossShown(int index) const;
    engine::Button* ButtonAt(int index) const;

private:
    bool IsIndex(int index) const { return index >= 0 && index < ButtonCount(); }

    std::vector<engine::Ref<engine::RectTransform>> answerSelectionTransforms;
    std::vector<engine::Ref<SelectionButtonController>> selectionButtonScripts;
    std::vector<engine::Ref<engine::Button>> buttons;
    CallbackSelectionButtonMoveAnswer selectionAnswerCallback;
};

} // namespace game
