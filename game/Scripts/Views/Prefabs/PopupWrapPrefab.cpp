/*
 * Stretches the root over its parent and adds a fully transparent image, because a touch needs a
 * graphic to land on.
 */
#include "Views/Prefabs/PopupWrapPrefab.h"

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "Views/Theme/UiLayout.h"

namespace game {

engine::Template PopupWrapPrefab::Template() { return engine::Template("PopupWrapImage", Build); }

void PopupWrapPrefab::Build(engine::GameObject& root)
{
    UiLayout::Stretch(root.transform());
    root.AddComponent<engine::Image>()->SetColor(engine::Color::clear());
}

} // namespace game
