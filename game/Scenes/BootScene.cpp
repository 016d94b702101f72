/*
 * Builds the start-up screen: a plain backdrop with a centred notice asking the player to wait
 * while data is converted. The controller sits on an object of its own outside the canvas and is
 * handed a pointer to the notice.
 */
#include "BootScene.h"

#include "Controllers/Boot/BootSceneController.h"
#include "Core/GameObject.h"
#include "Scene/Scene.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {

void BootScene::Build(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    UiLayout::Backdrop(canvas, "Background", Theme::Paper);
    engine::GameObject& notice = UiLayout::Centred(canvas, "ConvertDescription", {560, 120});
    UiLayout::Label(notice, u"データを変換しています。\nしばらくお待ちください。", Theme::BodyFontSize, Theme::Ink);

    auto* controller = engine::GameObject::Create("BootSceneController")->AddComponent<BootSceneController>();
    controller->convertDescription = &notice;
}

} // namespace game
