#pragma once
// The nine answer lines of the antonym pairing quiz: line left * 3 + right joins left row `left` to
// right row `right`.
#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"

#include <vector>

namespace game {

class AntonymAnswerLineController : public CustomBehaviour {
public:
    static constexpr int Rows = 3;

    std::vector<engine::Ref<engine::GameObject>> lineImage;

    void Initialize() { HideAll(); }
    void HideAll();
    void SetEnableLine(int leftIndex, int rightIndex, bool enable);
    bool IsLineShown(int leftIndex, int rightIndex) const;
};

} // namespace game
