#pragma once
// The pen-colour icon of the handwriting screens: shows the icon of a colour index and cycles the stored
// pen colour white -> yellow -> red -> white. The preferences are saved when the icon goes away.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Math/Color.h"
#include "Sprites/Sprite.h"
#include "UI/Image.h"

#include <vector>

namespace game {

class LineColorController final : public CustomBehaviour {
public:
    // Layout: the image showing the icon and one icon per colour index.
    engine::Ref<engine::Image> target;
    std::vector<engine::SpritePtr> sprites;

    // Takes the stored colour index and shows its icon.
    void Initialize();
    // Shows the icon of index value (index 0's for one without an icon); stores nothing.
    void SetLineColorValue(int value);
    // Moves the stored index on to the next colour and returns that pen colour.
    engine::Color AutoChangeColor();
    engine::Color GetColor() const;
    int Value() const { return value; }

protected:
    void OnDestroy() override;

private:
    int value = 0;
};

} // namespace game
