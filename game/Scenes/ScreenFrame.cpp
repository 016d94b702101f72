/*
 * Builds the skeleton that screens start from: a canvas, an optional banner layout, the
 * controller's object, the sliding content, and a column that already holds the heading and a
 * rule. Both public ways in end at the private constructor, which does the work, and differ only
 * in whether a layout is passed. A builder then adds its own rows through the column and its
 * closing buttons through BottomButton.
 */
#include "ScreenFrame.h"

#include "Controllers/Commons/UI/AndroidBackKeyButton.h"
#include "Core/GameObject.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/Layout/CustomAreaLayout.h"
#include "Views/Prefabs/SceneWidgetPrefabs.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {

namespace {
constexpr float TitleHeight = 84;
constexpr float RuleHeight = 3;
constexpr float Margin = 20;

engine::GameObject& MakeCanvas()
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    return canvas;
}
} // namespace

ScreenFrame::ScreenFrame(const std::string& controllerName, const std::u16string& title) :
    ScreenFrame(MakeCanvas(), nullptr, controllerName, title)
{
}

ScreenFrame ScreenFrame::WithBanner(const std::string& controllerName, const std::u16string& title)
{
    engine::GameObject& screenCanvas = MakeCanvas();
    return ScreenFrame(
        screenCanvas, &CustomAreaLayout::AddTo<CustomAreaLayout>(screenCanvas), controllerName, title);
}

// Each member is built from the one before: content needs controllerObject, and column needs
// content. C++ initialises members in the order the class declares them, so the declarations must
// keep this order. Without a banner, layout stays null and the controller's object goes straight
// onto the canvas.
ScreenFrame::ScreenFrame(engine::GameObject& frameCanvas, CustomAreaLayout* bannerLayout,
    const std::string& controllerName, const std::u16string& title) :
    canvas(frameCanvas),
    layout(bannerLayout),
    controllerObject(UiLayout::Fill(bannerLayout ? bannerLayout->gameArea->gameObject() : frameCanvas, controllerName)),
    content(UiLayout::Fill(controllerObject, "Content")),
    column(content, Margin)
{
    SceneWidgetPrefabs::Background(content, BackgroundImageController::BGKeyType::default_);
    column.Space(Margin / 2);
    engine::Text& heading = UiLayout::Label(column.Row("Title", TitleHeight), title, Theme::TitleFontSize, Theme::Ink);
    heading.SetFontStyle(engine::FontStyle::Bold);
    UiLayout::Backdrop(column.Row("Rule", RuleHeight), "Line", Theme::Vermilion);
    column.Space(Theme::Gap);
}

engine::Button& ScreenFrame::BottomButton(std::string name, const std::u16string& label, bool primary, float width)
{
    // The first call makes the row, and later calls find it by name. A second button thus takes no
    // new space in the column but lands on the same centre as the first.
    engine::RectTransform* existing = content.transform().Find("BottomButtons");
    engine::GameObject& row = existing ? existing->gameObject() : column.Row("BottomButtons", Theme::ButtonHeight);
    engine::GameObject& object = UiLayout::Centred(row, std::move(name), {width, Theme::ButtonHeight});
    engine::Button& button = UiLayout::Button(
        object, label, primary ? UiLayout::ButtonStyle::Primary : UiLayout::ButtonStyle::Secondary);
    object.AddComponent<AndroidBackKeyButton>();
    return button;
}

} // namespace game
