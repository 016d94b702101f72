#pragma once
// Layout pieces shared by the menu and memory-question builders: rows placed from the top of the
// screen, the title bar with its left button, and a white sheet with a caption.
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Template.h"
#include "Math/Vector2.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

class InfiniteScroll;
class LineColorController;
class UnderLineController;
class ruby_text;

class SceneRows final {
public:
    static constexpr float ScreenWidth = 640;
    static constexpr float Margin = 24;
    static constexpr float RowWidth = ScreenWidth - 2 * Margin;
    static constexpr float HeaderHeight = 96;

    // A child anchored at the top centre of its parent, top units down, shifted x to the right.
    static engine::GameObject& TopRow(
        engine::GameObject& parent, std::string name, float top, engine::Vector2 size, float x = 0);
    // A child centred vertically on its parent's left edge, left units in.
    static engine::GameObject& LeftRow(engine::GameObject& parent, std::string name, engine::Vector2 size, float left);
    // The title bar: the title (a tap opens onTitle) and a button at the left.
    static engine::Button& Header(engine::GameObject& content, const std::u16string& title,
        const std::u16string& leftLabel, engine::Behaviour& owner, std::function<void()> onLeft,
        std::function<void()> onTitle);
    // The finish or return button at the left of a title bar; the back key presses it too.
    static engine::Button& HeaderLeftButton(engine::GameObject& header, std::string name,
        const std::u16string& label, engine::Behaviour& owner, std::function<void()> onClick);
    // A white rounded sheet with a caption along its top.
    static engine::GameObject& Sheet(engine::GameObject& content, std::string name, float top, float height,
        const std::u16string& caption);
    // A caption at the left and a value text at the right of a row; returns the value text.
    static engine::Text& ValueRow(engine::GameObject& sheet, std::string name, float top, const std::u16string& caption);
    // A button along the left or the right edge of a bar, its full height.
    static engine::Button& SideKey(
        engine::GameObject& bar, std::string name, const std::u16string& label, bool atRight, float width);
    // Makes view a clipped vertical scroll view, dragged anywhere on it, over a recycling list: the list object "List" along
    // its top with the scroll (disabled until the screen's list setup enables it) and a hidden
    // prototype row "<template name>Prototype" built from row.
    // Scroll names the recycling list's class (an InfiniteScroll or one derived from it).
    template <class Scroll = InfiniteScroll>
    static Scroll& RecyclingList(engine::GameObject& view, const engine::Template& row, int rowObjects)
    {
        return static_cast<Scroll&>(RecyclingListWith(view, row, rowObjects,
            [](engine::GameObject& list) -> InfiniteScroll& { return *list.AddComponent<Scroll>(); }));
    }
    static InfiniteScroll& RecyclingListWith(engine::GameObject& view, const engine::Template& row, int rowObjects,
        const std::function<InfiniteScroll&(engine::GameObject&)>& addScroll);
    // A question sentence on sentence (textHeight tall): top-aligned text with furigana and a vermilion
    // underline that starts under the first line's glyphs (the controller moves it to its target).
    struct FuriganaSentenceParts {
        engine::Text& text;
        ruby_text& ruby;
        UnderLineController& underline;
    };
    static FuriganaSentenceParts FuriganaSentence(
        engine::GameObject& sentence, int fontSize, float lineSpacing, float textHeight);
    // An ochre "準備中" tag at the upper right of a button of that width, hidden until shown.
    static engine::GameObject& ComingBadge(engine::GameObject& button, float width);
    // The same tag centred at a point of its parent; it takes no taps.
    static engine::GameObject& ComingBadgeAt(engine::GameObject& parent, engine::Vector2 at);
    static constexpr float ComingBadgeWidth = 96;
    // The square pen-colour button of a handwriting screen, centred at a point of its row: its icon
    // shows the pen's colour on the pad's ink; a tap calls onClick.
    static LineColorController& PenColorButton(engine::GameObject& row, float size, engine::Vector2 at,
        engine::Behaviour& owner, std::function<void()> onClick);
    static engine::Button& WideButton(engine::GameObject& parent, std::string name, float top, engine::Vector2 size,
        const std::u16string& label, bool primary, float x = 0);
};

} // namespace game
