#pragma once
// The controls of the settings screen and the pen settings popup: a captioned row, a drop-down and a
// pair of exclusive radio toggles and a check box, with their sounds.
#include <array>
#include <string>
#include <vector>

namespace engine {
class Dropdown;
class GameObject;
class Toggle;
} // namespace engine

namespace game {

class ToggleSE;
class UiColumn;

class SettingControls final {
public:
    static constexpr float RowHeight = 68;

    struct Choice {
        engine::Toggle* toggle;
        ToggleSE* sound;
    };

    // A row of the column with the caption at the left; returns the area of the given width at its right.
    static engine::GameObject& Row(
        UiColumn& column, std::string name, const std::u16string& caption, float controlWidth, float height = RowHeight);
    // A drop-down filling the area, showing the options.
    static engine::Dropdown& Dropdown(engine::GameObject& area, const std::vector<std::u16string>& options);
    // Two radio toggles side by side in one group filling the area, the first on.
    static std::array<Choice, 2> TogglePair(
        engine::GameObject& area, const std::u16string& first, const std::u16string& second);
    // Exclusive radio toggles side by side filling the area, the first on.
    static std::vector<Choice> ToggleRow(engine::GameObject& area, const std::vector<std::u16string>& labels);
    // One check box with its label filling the area, on.
    static Choice Check(engine::GameObject& area, const std::u16string& label);
};

} // namespace game
