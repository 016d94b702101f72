/*
 * Turns an existing object into a handwriting pad. Build adds the board image and the FreeHand
 * component, forwards press, drag and release to it through an EventTrigger, creates the root for
 * the strokes and places the two corner buttons. The handlers hold a reference to the FreeHand, so
 * it has to exist before BindPointer runs.
 */
#include "Views/Prefabs/FreeHandPrefab.h"

#include "Core/GameObject.h"
#include "Input/EventTrigger.h"
#include "Input/PointerEventData.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "Views/FreeHand/FreeHand.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

#include <string>

namespace game {

namespace {

// A small button in the board's lower corner, on the left (-1) or right (+1).
engine::Button& CornerButton(engine::GameObject& pad, std::string name, const std::u16string& label, float side)
{
    engine::GameObject& object = *engine::GameObject::Create(std::move(name), &pad);
    engine::RectTransform& rect = object.transform();
    // Anchor and pivot share the same corner, and the offset is turned inwards by -side: the left
    // button sits at x = +12, the right one at x = -12, both 12 above the edge.
    const float anchorX = side < 0 ? 0.0F : 1.0F;
    rect.SetAnchorMin({anchorX, 0});
    rect.SetAnchorMax({anchorX, 0});
    rect.SetPivot({anchorX, 0});
    rect.SetSizeDelta({FreeHandPrefab::ButtonWidth, FreeHandPrefab::ButtonHeight});
    rect.SetAnchoredPosition({-side * FreeHandPrefab::ButtonMargin, FreeHandPrefab::ButtonMargin});
    return UiLayout::Button(object, label, UiLayout::ButtonStyle::Secondary);
}

void BindPointer(engine::GameObject& pad, FreeHand& freeHand)
{
    using Type = engine::EventTrigger::Type;
    auto& trigger = *pad.AddComponent<engine::EventTrigger>();
    trigger.On(Type::PointerDown).Add(freeHand, [&freeHand](engine::PointerEventData& data) {
        freeHand.OnPointDown(data);
    });
    // A pen stroke moves from its first pixel on.
    trigger.On(Type::InitializePotentialDrag).Add(freeHand, [](engine::PointerEventData& data) {
        // Set before dragging starts, so that OnDrag also gets the first small movements.
        data.useDragThreshold = false;
    });
    trigger.On(Type::Drag).Add(freeHand, [&freeHand](engine::PointerEventData& data) { freeHand.OnDrag(data); });
    trigger.On(Type::PointerUp).Add(freeHand, [&freeHand](engine::PointerEventData& data) {
        freeHand.OnPointUp(data);
    });
}

} // namespace

FreeHand& FreeHandPrefab::Build(engine::GameObject& pad)
{
    engine::Image& board = *pad.AddComponent<engine::Image>();
    board.SetColor(Theme::Ink);
    auto& freeHand = *pad.AddComponent<FreeHand>();
    BindPointer(pad, freeHand);
    // Created without a parent, so it is no child of the pad and does not move with it. The name
    // comes from the pad's: "Pad" gives "PadLines".
    freeHand.lineParent = &engine::GameObject::Create(pad.name() + "Lines")->transform();

    engine::Button& clear = CornerButton(pad, "ClearButton", u"クリア", -1);
    clear.onClick.Add(freeHand, [&freeHand] { freeHand.OnClickClearButton(); });
    freeHand.clearButton = &clear;
    engine::Button& recognize = CornerButton(pad, "RecognizeButton", u"認識", 1);
    recognize.onClick.Add(freeHand, [&freeHand] { freeHand.OnClickRecognizeButton(); });
    freeHand.recognizeButton = &recognize;
    return freeHand;
}

} // namespace game
