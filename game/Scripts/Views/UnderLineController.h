#pragma once
// Moves an underline object under one character of a text: the first occurrence of a target text, or
// the character at a position (one behind an opening tag that starts there). Found at the next mesh
// rebuild after Initialize; every later rebuild keeps it under that same character (tags not counted)
// as the text is laid out then. Positions count text elements; a target on a later line moves the
// underline down by as many lines.
#include "Core/Behaviour.h"
#include "Core/RectTransform.h"
#include "Core/Ref.h"
#include "Math/Vector2.h"
#include "UI/IMeshModifier.h"
#include "UI/Text.h"

#include <optional>
#include <string>
#include <string_view>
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

    // A text element's place among the characters of text that are not rich-text tags, and back;
    // -1 where there is none.
    static int CharacterOfElement(std::u16string_view text, int element);
    static int ElementOfCharacter(std::u16string_view text, int character);

private:
    engine::Text* Text();
    void SetWidth(int characters);
    int TargetElement(const std::u16string& text) const;
    void PlaceAt(int index, std::u16string_view text);
    void Place(float x, float lineDrop);

    bool isSet = false;
    std::u16string target;
    int targetIndex = -1;
    // Per text element: the point the underline aligns to (centre or left edge by its pivot), empty
    // where the element draws no glyph.
    std::vector<std::optional<engine::Vector2>> mojipos;
    int placedIndex = -1;
    int placedCharacter = -1; // placedIndex counted without rich-text tags
    std::optional<float> firstLineY;
    std::optional<float> firstCentreY; // of the text's first line, as laid out now // the underline's y as laid out, for a target on the first line
};

} // namespace game
