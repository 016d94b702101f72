/*
 * Decides whether a back key press may stand in for a tap on this button. Awake finds the button,
 * OnEnable and OnDisable keep the registration, and IsCanExecute gives the answer. It tests the
 * button's state, then transitions and overlay blocks, and last casts a ray at the button's centre
 * to see whether something else covers it. Each missing piece of the raycast set-up is logged and
 * counts as a refusal.
 */
#include "Controllers/Commons/UI/AndroidBackKeyButton.h"

#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Overlay/ImageFadeController.h"
#include "Core/GameObject.h"
#include "Input/PointerEventData.h"
#include "Input/RaycastResult.h"
#include "Log/Debug.h"
#include "Managers/AndroidBackKeyManager.h"
#include "Managers/OverlayUIManager.h"
#include "Managers/SceneTransitionManager.h"
#include "UI/Button.h"
#include "UI/Canvas.h"
#include "UI/GraphicRaycaster.h"
#include "UI/Image.h"
#include "UI/Screen.h"
#include "UI/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

void Log(const std::string& line) { engine::Debug::Log("[AndroidBackKeyButton] " + line); }

std::string PointText(engine::Vector3 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

bool IsTransition()
{
    // No transition manager means no transition is running.
    const auto* transitions = SceneTransitionManager::LastInstance();
    return transitions && transitions->IsTransition();
}

// A fade or touch block is on, and no error popup sits above it.
bool IsBlockedByOverlay()
{
    const auto* overlay = OverlayUIManager::LastInstance();
    const OverlayUIManagerFunctions* parts = overlay ? overlay->FOrNull() : nullptr;
    // A missing overlay or fade controller counts as not blocked, so the key still works on
    // screens without them.
    if (!parts || !parts->overlayImageFadeController || !parts->Fade().IsFadeOut())
        return false;
    // An open error popup lifts the block, so that its own button can be pressed with the back
    // key. Without a popup container the block stands.
    return !parts->popupContainer || parts->Popup().CountErrorWindows() == 0;
}

// The button's object and the objects of its texts and images, its own included.
std::vector<int> OwnGraphicIds(const engine::Button& button)
{
    // A label or icon drawn over the button is usually the first hit, so its id has to count as
    // the button too.
    std::vector<int> ids {button.gameObject().GetInstanceID()};
    for (const auto* text : button.GetComponentsInChildren<engine::Text>())
        ids.push_back(text->gameObject().GetInstanceID());
    for (const auto* image : button.GetComponentsInChildren<engine::Image>())
        ids.push_back(image->gameObject().GetInstanceID());
    return ids;
}

} // namespace

// Fetched in Awake because OnEnable registers this object, after which IsCanExecute may need the
// button.
void AndroidBackKeyButton::Awake() { button = GetComponent<engine::Button>(); }

void AndroidBackKeyButton::OnEnable()
{
    if (auto* manager = AndroidBackKeyManager::LastInstance())
        manager->Register(*this);
}

void AndroidBackKeyButton::OnDisable()
{
    if (auto* manager = AndroidBackKeyManager::LastInstance())
        manager->Remove(*this);
}

bool AndroidBackKeyButton::IsCanExecute()
{
    if (!gameObject().activeInHierarchy() || !button || !button->interactableInHierarchy() || IsTransition())
        return false;
    if (IsBlockedByOverlay())
        return false;
    // Comes last, so the cheaper tests above spare the raycast and its log lines.
    if (IsHitRaycast())
        return true;
    engine::Debug::Log("IsHitRaycast=false");
    return false;
}

// Needs a canvas above the button with a raycaster on that same canvas object. It uses button
// unchecked; IsCanExecute tests it before calling.
bool AndroidBackKeyButton::IsHitRaycast()
{
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    if (!canvas) {
        Log("not found canvas.");
        return false;
    }
    auto* raycaster = canvas->GetComponent<engine::GraphicRaycaster>();
    if (!raycaster) {
        Log("not found canvas raycaster.");
        return false;
    }
    const engine::Vector3 centre = GetCenterPosition(*button, *canvas);
    Log("button position " + PointText(button->transform().position()) + " centre " + PointText(centre));
    engine::PointerEventData pointer;
    // GetCenterPosition already returns screen pixels, so the centre can serve directly as the
    // pointer position.
    pointer.position = {centre.x, centre.y};
    std::vector<engine::RaycastResult> hits;
    raycaster->Raycast(pointer, hits);
    if (hits.empty()) {
        Log("raycast result zero.");
        return false;
    }
    for (const auto& hit : hits)
        if (hit.gameObject)
            Log("hit " + std::to_string(hit.gameObject->GetInstanceID()) + " " + hit.gameObject->name());
    const std::vector<int> own = OwnGraphicIds(*button);
    // Only the front hit decides. If the button is second in the list, something covers its centre
    // and the key is refused, as a tap there would be.
    const int first = hits.front().gameObject ? hits.front().gameObject->GetInstanceID() : 0;
    if (std::find(own.begin(), own.end(), first) != own.end())
        return true;
    Log("can not execute.");
    return false;
}

// Moves from the pivot to the centre in canvas units, then scales to pixels. With pivot (0, 1),
// size 200 x 100, a root canvas of 1000 x 500 and a screen of 2000 x 1000, the offset is (100,
// -50), the scale is 2 on both axes, and the result is the position plus (200, -100).
engine::Vector3 AndroidBackKeyButton::GetCenterPosition(const engine::Button& button, engine::Canvas& canvas)
{
    const engine::RectTransform& rect = button.transform();
    const engine::Vector3 p = rect.position();
    const engine::Vector2 size {rect.rect().width, rect.rect().height};
    const engine::Vector2 offset {(rect.pivot().x - 0.5f) * -size.x, (rect.pivot().y - 0.5f) * -size.y};
    engine::Canvas* root = canvas.rootCanvas();
    // A nested canvas has a rect of its own size, so the scale is taken from the root canvas when
    // there is one.
    const auto canvasRect = (root ? root : &canvas)->transform().rect();
    // A canvas with no width or height yet gets scale 1, which avoids a division by zero.
    const float sx = canvasRect.width > 0 ? static_cast<float>(engine::Screen::width()) / canvasRect.width : 1;
    const float sy = canvasRect.height > 0 ? static_cast<float>(engine::Screen::height()) / canvasRect.height : 1;
    return {p.x + sx * offset.x, p.y + sy * offset.y, p.z};
}

} // namespace game
