#pragma once
// The handwritten name editor's layout, shared by the name entry screen and the rename window: the
// name with its cursor, the candidate list, the pad, the mode panel and the key row (mode, erase,
// space / next candidate, decide). Fills a column and wires the parts into the editor.
#include "Views/Theme/UiColumn.h"

namespace engine {
class GameObject;
class Template;
} // namespace engine

namespace game {

class NameEntryEditor;

class NameEntryEditorPrefab final {
public:
    static constexpr float NameHeight = 84;
    static constexpr float ListHeight = 88;
    static constexpr float KeyHeight = 76;
    static constexpr int NameFontSize = 40;

    // The name row; the caller may put more into it (the window's all-clear key) at its right.
    static engine::GameObject& NameRow(UiColumn& column, NameEntryEditor& editor, float rightReserve);
    static void CandidateList(UiColumn& column, NameEntryEditor& editor);
    static void Pad(UiColumn& column, NameEntryEditor& editor, float height);
    static void Keys(UiColumn& column, NameEntryEditor& editor);
    // A key in the editor's look filling the parent.
    static engine::GameObject& Key(engine::GameObject& parent, std::string name, const std::u16string& label);

    // Parts of a row split into count equal cells with a gap between.
    static engine::GameObject& Cell(engine::GameObject& row, std::string name, int index, int count, float gap);
};

} // namespace game
