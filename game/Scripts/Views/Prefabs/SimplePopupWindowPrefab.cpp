/*
 * Builds the message popup by adding the title, description and button to a PopupWindowFrame and
 * storing their texts in the window component. The texts start empty, for the window to fill.
 */
#include "Views/Prefabs/SimplePopupWindowPrefab.h"

#include "Controllers/Commons/UI/Popup/SimplePopupWindow.h"
#include "Core/GameObject.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/Prefabs/PopupWindowFrame.h"
#include "Views/Theme/Theme.h"

namespace game {
namespace {
constexpr float DescriptionHeight = 150;
}

engine::Template SimplePopupWindowPrefab::Template() { return engine::Template("SimplePopupWindow", Build); }

void SimplePopupWindowPrefab::Build(engine::GameObject& root)
{
    auto* window = root.AddComponent<SimplePopupWindow>();
    PopupWindowFrame frame(root, Theme::WindowWidth);
    window->title = &frame.Title(u"");
    window->description = &frame.Body("Description", u"", DescriptionHeight);
    engine::Button& ok = frame.OneButton(u"OK");
    window->okButtonText = &UiLayout::ButtonLabel(ok);
    // The window owns the listener, whose captured pointer is valid only while the window exists.
    ok.onClick.Add(*window, [window] { window->OnOk(); });
    // Finish closes the layout, so every part is added before it.
    frame.Finish();
}

} // namespace game
