// The buttons whose state colour tints all the graphics inside them.
#include "Core/GameObject.h"
#include "Framework/NotSupportedException.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Buttons/MultiImageButton.h"
#include "Views/Buttons/MultiTransitionButton.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Chosen so that the multiplier of 2 set in MakeButton gives exact values within range: (1, 0.5,
// 0.5, 1).
const engine::Color Disabled {0.5f, 0.25f, 0.25f, 0.5f};

// A button object with its image as target graphic, a child image and a child text.
template <class B>
B* MakeButton(engine::Image*& face, engine::Image*& icon, engine::Text*& label)
{
    engine::GameObject* object = engine::GameObject::Create("Button");
    face = object->AddComponent<engine::Image>();
    icon = engine::GameObject::Create("Icon", object)->AddComponent<engine::Image>();
    label = engine::GameObject::Create("Label", object)->AddComponent<engine::Text>();
    // The button comes after its image and both children, so the full set of graphics is there
    // whenever it looks for them.
    auto* button = object->AddComponent<B>();
    button->SetTargetGraphic(face);
    engine::ColorBlock colors;
    colors.disabledColor = Disabled;
    colors.colorMultiplier = 2;
    // Without a fade the tint reaches its final value at once, and the tests need not wait for a
    // blend.
    colors.fadeDuration = 0;
    button->SetColors(colors);
    return button;
}

// Compares with a small tolerance for float rounding and prints the object's name, so a failure
// inside a loop tells which graphic was wrong.
void ExpectTint(const engine::Graphic& graphic, engine::Color expected)
{
    EXPECT_FLOAT_EQ(graphic.tint().r, expected.r) << graphic.gameObject().name();
    EXPECT_FLOAT_EQ(graphic.tint().g, expected.g) << graphic.gameObject().name();
    EXPECT_FLOAT_EQ(graphic.tint().a, expected.a) << graphic.gameObject().name();
}

class MultiGraphicButtonsTest : public testing::Test {
protected:
    void SetUp() override { world.BootToTitle(); }
    GameWorld world;
    // MakeButton fills these three through its reference parameters. They stay null in tests that
    // build their own object.
    engine::Image* face = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(MultiGraphicButtonsTest, DisabledMultiImageButtonTintsEveryGraphic)
{
    auto* button = MakeButton<MultiImageButton>(face, icon, label);
    button->SetInteractable(false);
    world.Frames(2);
    const engine::Color doubled {1.0f, 0.5f, 0.5f, 1.0f};
    // The pointers have different types, so each is cast to the common base; otherwise the list in
    // the loop would have no single element type.
    for (engine::Graphic* graphic : {static_cast<engine::Graphic*>(face), static_cast<engine::Graphic*>(icon),
             static_cast<engine::Graphic*>(label)})
        ExpectTint(*graphic, doubled);
}

TEST_F(MultiGraphicButtonsTest, WithoutTargetGraphicTheFaceKeepsItsColour)
{
    auto* button = MakeButton<MultiTransitionButton>(face, icon, label);
    // Excludes just the target graphic: the face stays white while the icon and label still take
    // the doubled disabled colour.
    button->isTargetGraphic = false;
    button->SetInteractable(false);
    world.Frames(2);
    ExpectTint(*face, {1, 1, 1, 1});
    ExpectTint(*icon, {1.0f, 0.5f, 0.5f, 1.0f});
    ExpectTint(*label, {1.0f, 0.5f, 0.5f, 1.0f});
}

TEST_F(MultiGraphicButtonsTest, HighlightSwapsBetweenTheSelectedAndTheFirstPicture)
{
    engine::GameObject* object = engine::GameObject::Create("Highlight");
    // Components are added while the object is inactive, so the picture and the selected sprite
    // are set before activation starts the button.
    object->SetActive(false);
    auto* picture = object->AddComponent<engine::Image>();
    const engine::SpritePtr normal = engine::SpriteLibrary::MissingPicture("normal");
    picture->SetSprite(normal);
    auto* button = object->AddComponent<MultiTransitionButton>();
    button->SetTargetGraphic(picture);
    button->selectedSprite = engine::SpriteLibrary::MissingPicture("selected");
    object->SetActive(true);
    button->SetHighlight(true);
    EXPECT_EQ(picture->sprite(), button->selectedSprite);
    // Switching off must bring back the sprite the picture had before the highlight, not leave it
    // empty or selected.
    button->SetHighlight(false);
    EXPECT_EQ(picture->sprite(), normal);
}

TEST_F(MultiGraphicButtonsTest, UnsupportedTransitionIsRefusedAtTheFirstStateChange)
{
    auto* button = MakeButton<MultiImageButton>(face, icon, label);
    // Setting the transition does not throw by itself. The refusal comes when a state change has
    // to be shown, so the expected exception belongs to the next call.
    button->SetTransition(engine::Selectable::Transition::SpriteSwap);
    EXPECT_THROW(button->SetInteractable(false), NotSupportedException);
}

} // namespace
} // namespace game::test
