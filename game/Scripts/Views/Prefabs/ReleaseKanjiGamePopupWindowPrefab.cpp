/*
 * Fills the root with the unlock window and connects it to a ReleaseKanjiGamePopupWindow on the
 * same object. The controller gets a list of game pictures, the image that shows one of them and
 * an empty message label, so the choice of game and the wording are left until the window is used.
 * The rows go into a PopupWindowFrame from top to bottom, and Finish closes the layout.
 */
#include "Views/Prefabs/ReleaseKanjiGamePopupWindowPrefab.h"

#include "Commons/Enums.h"
#include "Controllers/Commons/UI/Popup/ReleaseKanjiGamePopupWindow.h"
#include "Core/GameObject.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Shape.h"
#include "UI/Text.h"
#include "Views/Prefabs/PopupWindowFrame.h"
#include "Views/Theme/Theme.h"

#include <string>

namespace game {
namespace {
constexpr float PictureHeight = 220;
constexpr float PictureSize = 200;
constexpr float PictureInset = 28;
constexpr float MessageHeight = 100;
constexpr int MessageFontSize = 26;
// Max serves as the number of game types, so the loop below runs over the values 0 to Max - 1.
constexpr int KanjiGameTypeCount = static_cast<int>(Enums::KanjiGameType::Max);
} // namespace

engine::Template ReleaseKanjiGamePopupWindowPrefab::Template()
{
    return engine::Template("ReleaseKanjiGamePopupWindow", Build);
}

void ReleaseKanjiGamePopupWindowPrefab::Build(engine::GameObject& root)
{
    auto* window = root.AddComponent<ReleaseKanjiGamePopupWindow>();
    // Each game's picture when its file exists; until then a crown stands for every game.
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Shared();
    // Pushes a sprite for each type, with or without a file, so that a game's numeric value is
    // also its index in gameSprites. Skipping a missing picture would shift those after it.
    for (int type = 0; type < KanjiGameTypeCount; ++type) {
        const std::string path = "Textures/KanjiGame/game_icon_" + std::to_string(type);
        window->gameSprites.push_back(sprites.Load(sprites.HasFile(path) ? path : "Textures/UI/crown"));
    }
    PopupWindowFrame frame(root, Theme::WindowWidth);
    engine::GameObject& row = frame.column().Row("Picture", PictureHeight);
    engine::GameObject& frameObject = UiLayout::Centred(row, "PictureFrame", {PictureSize, PictureSize});
    engine::Shape& border = *frameObject.AddComponent<engine::Shape>();
    border.SetShapeType(engine::Shape::ShapeType::RoundedRectangle);
    border.SetFillColor(Theme::PaperShade);
    border.SetOutlineColor(Theme::Ochre);
    border.SetOutlineWidth(Theme::Outline * 2);
    border.SetCornerRadius(Theme::WindowCorner);
    engine::GameObject& pictureObject = UiLayout::Fill(frameObject, "GameImage");
    // The object is stretched over its frame, so the size is relative to it: 200 - 2 * 28 = 144
    // units in each direction.
    pictureObject.transform().SetSizeDelta({-2 * PictureInset, -2 * PictureInset});
    engine::Image& picture = *pictureObject.AddComponent<engine::Image>();
    // A picture that is not square is fitted into that area without distortion.
    picture.SetPreserveAspect(true);
    window->gameImage = &picture;
    frame.column().Space(Theme::Gap);
    window->messageText = &frame.Body("Message", u"", MessageHeight);
    // Replaces the body size that Body has set.
    window->messageText->SetFontSize(MessageFontSize);
    engine::Button& ok = frame.OneButton(u"OK");
    window->okButtonText = &UiLayout::ButtonLabel(ok);
    ok.onClick.Add(*window, [window] { window->OnOk(); });
    frame.Finish();
}

} // namespace game
