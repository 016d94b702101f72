/*
 * Builds the shared scene widgets in code: each method creates a child object through UiLayout or
 * GameObject::Create, adds its visuals and puts pointers to them in a controller's public fields.
 * Background, MenuButton and KanjiGameInformationBar create that controller on the new object and
 * return it for the caller to finish, while TimerGauge fills in a gauge the caller already owns
 * and starts it. Sprites come from the shared SpriteLibrary.
 */
#include "Views/Prefabs/SceneWidgetPrefabs.h"

#include "Controllers/Commons/GameTimerGauge.h"
#include "Controllers/KanjiSubGame/Menu/KanjiGameInformationBarController.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {
namespace {
constexpr float IconSize = 64;
constexpr float SecondsWidth = 120;
} // namespace

// The image fills the canvas and becomes the first sibling, because siblings are drawn in order
// and a later place would cover the other children. It takes no raycasts, so a press on empty
// ground is not caught by the picture.
BackgroundImageController& SceneWidgetPrefabs::Background(
    engine::GameObject& canvas, BackgroundImageController::BGKeyType sceneKey)
{
    engine::GameObject& object = UiLayout::Fill(canvas, "Background");
    object.transform().SetAsFirstSibling();
    auto& image = *object.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    auto& background = *object.AddComponent<BackgroundImageController>();
    background.backgroundImage = &image;
    background.key = sceneKey;
    return background;
}

MenuButtonController& SceneWidgetPrefabs::MenuButton(
    engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 offset)
{
    engine::GameObject& object = UiLayout::Centred(parent, std::move(name), size, offset);
    engine::Button& button = UiLayout::Button(object, u"", UiLayout::ButtonStyle::Secondary);
    auto& menu = *object.AddComponent<MenuButtonController>();
    // The button is built with an empty label; its text object is handed to the menu controller,
    // which is the way in for setting the caption.
    menu.targetText = &UiLayout::ButtonLabel(button);
    engine::Image& icon = *UiLayout::Centred(object, "Icon", {IconSize, IconSize}).AddComponent<engine::Image>();
    icon.SetRaycastTarget(false);
    // The icon has no sprite yet, so it starts inactive rather than showing as a blank square.
    icon.gameObject().SetActive(false);
    menu.targetIconImage = &icon;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Shared();
    menu.starSprite = sprites.Load("Textures/Icons/star");
    menu.crownSprite = sprites.Load("Textures/Icons/crown");
    menu.lockSprite = sprites.Load("Textures/Icons/lock");
    return menu; // the sub-menu picture is the menu's own
}

// Splits the given size between the bar and a fixed 120 for the seconds. With a width of 600 the
// bar is 480 wide and centred at -60, covering -300 to 180, and the seconds are centred at 240,
// covering 180 to 300. The width must therefore be more than SecondsWidth.
void SceneWidgetPrefabs::TimerGauge(
    engine::GameObject& parent, GameTimerGauge& gauge, engine::Vector2 size, engine::Vector2 offset)
{
    engine::GameObject& object = UiLayout::Centred(parent, "TimerGauge", size, offset);
    engine::GameObject& bar = UiLayout::Centred(object, "Bar", {size.x - SecondsWidth, size.y}, {-SecondsWidth / 2, 0});
    UiLayout::Panel(bar, Theme::PaperShade).SetRaycastTarget(false);
    engine::GameObject& fill = UiLayout::Fill(bar, "Fill");
    UiLayout::Panel(fill, Theme::Indigo).SetRaycastTarget(false);
    auto& slider = *bar.AddComponent<engine::Slider>();
    // The slider only displays the time; the player must not be able to drag it.
    slider.SetInteractable(false);
    slider.SetFillRect(&fill.transform());
    engine::GameObject& seconds =
        UiLayout::Centred(object, "Seconds", {SecondsWidth, size.y}, {(size.x - SecondsWidth) / 2, 0});
    engine::Text& text =
        UiLayout::Label(seconds, u"", Theme::BodyFontSize, Theme::Ink, engine::TextAnchor::MiddleRight);

    gauge.answerTimerGaugeFillImageObject = &fill;
    gauge.answerTimerGaugeSlider = &slider;
    gauge.answerTimerDisp = &text;
    gauge.gaugeColorFull = Theme::Indigo;
    gauge.gaugeColorHalf = Theme::Ochre;
    gauge.gaugeColorQuater = Theme::Vermilion;
    // Initialize comes last so that it finds the fill, slider, text and colours already assigned.
    gauge.Initialize();
}

KanjiGameInformationBarController& SceneWidgetPrefabs::KanjiGameInformationBar(engine::GameObject& parent, float top)
{
    engine::GameObject& object = *engine::GameObject::Create("KanjiGameInformationBar", &parent);
    engine::RectTransform& rect = object.transform();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    // The anchors span the parent's top edge, so a width delta of 0 means the full parent width.
    // With the pivot at the top, a top of 100 makes the bar cover 100 to 152 below that edge.
    rect.SetSizeDelta({0, InformationBarHeight});
    rect.SetAnchoredPosition({0, -top});
    auto& image = *object.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Shared();
    image.SetSprite(sprites.Load("Textures/InformationBar/kanji_game_information_bar"));
    auto& bar = *object.AddComponent<KanjiGameInformationBarController>();
    bar.image = &image;
    bar.subGameSprite = sprites.Load("Textures/InformationBar/kanji_game_information_bar_practice");
    return bar;
}

} // namespace game
