#pragma once
// A button showing the chosen option; a click opens a list of the options under it (above it when
// there is no room below), scrollable when long. Picking one sets the value and closes the list; a tap
// outside closes it too.
#include "Core/Event.h"
#include "Sprites/Sprite.h"
#include "UI/Selectable.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Image;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::u16string text;
        SpritePtr image;
    };

    Event<int> onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::u16string>& texts);
    void ClearOptions();
    int value() const { return value_; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    Text* captionText() const;
    void SetCaptionText(Text* text);
    Image* captionImage() const;
    void SetCaptionImage(Image* image);
    float itemHeight() const { return itemHeight_; }
    void SetItemHeight(float value) { itemHeight_ = value; }

    void Show();
    void Hide();
    bool IsExpanded() const;
    void RefreshShownValue();

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int value, bool sendCallback);
    GameObject* BuildList(GameObject& canvasRoot);
    void BuildItem(GameObject& content, int index, float width);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<GameObject> list_;
    float itemHeight_ = 0; // 0: the dropdown's own height
};

} // namespace engine
