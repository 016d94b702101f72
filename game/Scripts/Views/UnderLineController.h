#pragma once
// Moves an underline object under one character of a text: the first occurrence of a target text, or
// the character at a position (one behind an opening tag that starts there). Placed at the next mesh
// rebuild after Initialize, then left until the next Initialize. Positions count text elements; a
// target on a later line moves the underline down by as many lines.
#include "Core/Behaviour.h"
#include "Core/RectTransform.h"
#include "Core/Ref.h"
#include "Math/Vector2.h"
#include "UI/IMeshModifier.h"
#include "UI/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class UnderLineController final : public engine::Behaviour, public engine::IMeshModifier {
public:
    // Layout: the text (this object's when not set), the underline, and whether to move the underline
    // by its anchored position rather than its local one.
    engine::Ref<engine::Text> baseText;
    engine::Ref<engine::RectTransform> targetRectTransform;
    bool isAnchoredPosition = false;

    // Underline the first occurrence of target, as wide as its characters.
    void Initialize(const std::u16string& target);
    // Underline targetLength characters from text element targetPosition.
    void Initialize(int targetPosition, int targetLength);

    bool IsSet() const { return isSet; }
    // The text element the underline was placed under, -1 before.
    int PlacedIndex() const { return placedIndex; }

    void ModifyMesh(std::vector<engine::UIVertex>& stream) override;

private:
    engine::Text* Text();
    void SetWidth(int characters);
    int TargetElement(const std::u16string& text) const;
    void Place(float x, float lineDrop);

    bool isSet = false;
    std::u16string target;
    int targetIndex = -1;
    // Per text element: the point the underline aligns to (centre or left edge by its pivot), empty
    // where the element draws no glyph.
    std::vector<std::optional<engine::Vector2>> mojipos;
    int placedIndex = -1;
    std::optional<float> firstLineY; // the underline's y as laid out, for a target on the first line
};

} // namespace game
