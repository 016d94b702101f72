#pragma once
// The view of the sub-game ranking: the game's title (or, browsing from the sub-game menu, the
// dropdown of the 19 games that have an entry there and the two arrows through them), its top five,
// and the rename window over the newest row after a play that entered the ranking.
#include "Commons/Enums.h"
#include "Controllers/DictationQuestion/NameEntry/NameEntryWindowController.h"
#include "Controllers/KanjiSubGame/Ranking/KanjiGameRankingListController.h"
#include "Core/Ref.h"
#include "Core/Template.h"
#include "Framework/CustomBehaviour.h"
#include "Managers/SceneTransitionManager.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Dropdown;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class KanjiGameInformationBarController;

class KanjiGameRankingViewController : public CustomBehaviour {
public:
    using Type = Enums::KanjiGameType;
    using Rows = ScoreRankingListController::Records;

    // The dropdown's games in entry order; the tour of Japan and the idiom-writing games have none.
    static constexpr std::array<Type, 19> DropdownOrder {Type::CrossKanjiQuiz, Type::FamilyCrest, Type::Antonym,
        Type::FourCharacterIdiomMean, Type::VarietyKanjiChoice, Type::MismatchKanjiQuiz, Type::GeneralWrite,
        Type::PrimeMinisterChoice, Type::DifficultReadKanjiChoice, Type::FourCharacterIdiomKanji, Type::BushuKanjiWrite,
        Type::ShogunChoice, Type::DifficultReadStationChoice, Type::MaxStrokeNum, Type::YokodunaChoice,
        Type::VarietyKanji, Type::DifficultReadStation, Type::BushuChoice, Type::DifficultReadKanji};

    engine::Ref<engine::GameObject> topbarLeftButton;
    engine::Ref<engine::GameObject> topbarRightButton;
    engine::Ref<KanjiGameInformationBarController> informationBarController;
    engine::Ref<engine::Text> kanjiGameTitle;
    // Left, then right.
    std::vector<engine::Ref<engine::Button>> changeCategoryButtons;
    engine::Ref<engine::Dropdown> kanjiGameDropdown;
    engine::Ref<KanjiGameRankingListController> listController;
    engine::Template nameEntryWindowTemplate;
    engine::Ref<engine::RectTransform> nameEntryPopupParent;

    // The game's name as the ranking titles it; empty outside 0 to 21.
    static std::u16string GameTitle(Type type);
    // The game's dropdown entry; -1 for a game without one.
    static int DropdownIndexOf(Type type);

    void Initialize(Type type, bool isBrowse);
    void Initialize(Type type, bool isBrowse, Enums::AroundJapanCategory category);
    void rankingGameTitleUpdate();
    void setGameTypeRankingData(Type type, bool isRankingUpdate);
    void InitializeKanjiGameTypeDropdown();
    void SetEnableChangeCategory(bool enable);
    void UpdateResultData(const std::shared_ptr<UserQuestionResultBase>& record);
    void OnClickChangeGameTypeButton(bool isRight);
    void OnValueChangedKanjiGameTypeDropdown(int value);

    Type KanjiGameType() const { return kanjiGameType; }
    NameEntryWindowController* NameEntryWindow() const { return nameEntryWindow.get(); }
    // The game's rows sorted by point (ties newest first) as this scene's file cache holds them.
    static Rows RankingRows(Type type);

private:
    bool HasDropdownOptions() const;
    void OpenNameEntryWindow(ScoreRankingCellController& cell);

    Type kanjiGameType = Type::CrossKanjiQuiz;
    bool isRankingBrowseMode = false;
    Enums::AroundJapanCategory aroundJapanCategory = Enums::AroundJapanCategory::Charange;
    std::optional<SceneTransitionManager::Scenes::Type> prevSceneType;
    engine::Ref<NameEntryWindowController> nameEntryWindow;
};

} // namespace game
