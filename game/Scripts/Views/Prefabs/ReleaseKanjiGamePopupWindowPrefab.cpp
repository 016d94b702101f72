#include "Views/Prefabs/ReleaseKanjiGamePopupWindowPrefab.h"

#include "Controllers/Commons/UI/Popup/ReleaseKanjiGamePopupWindow.h"
#include "Core/GameObject.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Commons/Enums.h"
#include "Views/Prefabs/PopupWindowFrame.h"
#include "Views/Theme/Theme.h"

#include <string>

namespace game {
namespace {
constexpr float PictureHeight = 220;
constexpr float PictureSize = 200;
constexpr float MessageHeight = 140;
constexpr int KanjiGameTypeCount = static_cast<int>(Enums::KanjiGameType::Max);
}

engine::Template ReleaseKanjiGamePopupWindowPrefab::Template()
{
    return engine::Template("ReleaseKanjiGamePopupWindow", Build);
}

void ReleaseKanjiGamePopupWindowPrefab::Build(engine::GameObject& root)
{
    auto* window = root.AddComponent<ReleaseKanjiGamePopupWindow>();
    for (int type = 0; type < KanjiGameTypeCount; ++type)
        window->gameSprites.push_back(
            engine::SpriteLibrary::Shared().Load("Textures/KanjiGame/game_icon_" + std::to_string(type)));
    PopupWindowFrame frame(root, Theme::WindowWidth);
    engine::GameObject& row = frame.column().Row("Picture", PictureHeight);
    engine::Image& picture = *UiLayout::Centred(row, "GameImage", {PictureSize, PictureSize}).AddComponent<engine::Image>();
    window->gameImage = &picture;
    frame.column().Space(Theme::Gap);
    window->messageText = &frame.Body("Message", u"", MessageHeight);
    engine::Button& ok = frame.OneButton(u"OK");
    window->okButtonText = &UiLayout::ButtonLabel(ok);
    ok.onClick.Add(*window, [window] { window->OnOk(); });
    frame.Finish();
}

} // namespace game
