#pragma once
// The template of the slide-up action menu: a panel at the screen's bottom edge with one button per
// item and a cancel button below them, hidden below the edge until opened.
#include "Core/Template.h"

#include <string>
#include <vector>

namespace game {

class ActionMenuPopupWindowPrefab final {
public:
    static engine::Template Template(std::vector<std::u16string> itemTitles, std::u16string cancelTitle);
    static void Build(
        engine::GameObject& root, const std::vector<std::u16string>& itemTitles, const std::u16string& cancelTitle);
};

} // namespace game
