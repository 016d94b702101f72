/*
 * Builds the Cancel and OK dialog. Build adds the ConfirmPopupWindow, lets PopupWindowFrame lay
 * out the parts, stores the texts in the window's fields and routes both clicks to the window.
 * Title and description start empty.
 */
#include "Views/Prefabs/ConfirmPopupWindowPrefab.h"

#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Core/GameObject.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Views/Prefabs/PopupWindowFrame.h"
#include "Views/Theme/Theme.h"

namespace game {
namespace {
constexpr float DescriptionHeight = 180;
} // namespace

engine::Template ConfirmPopupWindowPrefab::Template() { return engine::Template("ConfirmPopupWindow", Build); }

void ConfirmPopupWindowPrefab::Build(engine::GameObject& root)
{
    ConfirmPopupWindow* window = root.AddComponent<ConfirmPopupWindow>();
    PopupWindowFrame frame(root, Theme::WindowWidth);
    window->title = &frame.Title(u"");
    window->description = &frame.Body("Description", u"", DescriptionHeight);
    engine::Button* cancel = nullptr;
    engine::Button* ok = nullptr;
    // TwoButtons takes both pointers by reference and sets them, so the labels and handlers below
    // can only follow this call.
    frame.TwoButtons(u"キャンセル", u"OK", cancel, ok);
    window->cancelButtonText = &UiLayout::ButtonLabel(*cancel);
    window->okButtonText = &UiLayout::ButtonLabel(*ok);
    cancel->onClick.Add(*window, [window] { window->OnCancel(); });
    ok->onClick.Add(*window, [window] { window->OnOk(); });
    frame.Finish();
}

} // namespace game
