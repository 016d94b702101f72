#include "GameScenes.h"

#include "BootScene.h"
#include "BushuChoiceQuestionScene.h"
#include "ChronologyScene.h"
#include "DebugQuestionTopMenuScene.h"
#include "DebugQuestionViewScene.h"
#include "DictationQuestionMenuScene.h"
#include "DifficultReadChoiceQuestionScene.h"
#include "DifficultReadQuestionScene.h"
#include "DictationReviewQuestionListScene.h"
#include "DictationReviewQuestionMenuScene.h"
#include "FamilyCrestQuestionScene.h"
#include "KanjiGameRankingScene.h"
#include "KanjiGameResultScene.h"
#include "HelpScene.h"
#include "IdiomWriteMenuScene.h"
#include "IdiomWriteQuestionScene.h"
#include "KanjiGameTopMenuScene.h"
#include "ListTestScene.h"
#include "RememberQuestionScene.h"
#include "TitleScene.h"
#include "WriteQuestionResultScene.h"
#include "WriteQuestionScene.h"
#include "Controllers/KanjiSubGame/BushuChoice/BushuChoiceResultBinding.h"
#include "Controllers/KanjiSubGame/FamilyCrest/FamilyCrestResultBinding.h"
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteResultBinding.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBindings.h"
#include "Core/Engine.h"
#include "Managers/GameManager.h"
#include "Managers/SceneTransitionManager.h"
#include "NameEntryScene.h"
#include "PlayerSettingScene.h"
#include "Services/KanjiSubGame/DifficultReadStart.h"
#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadResultBinding.h"
#include "Scene/SceneManager.h"
#include "ScoreRankingScene.h"
#include "UI/UISystem.h"
#include "Views/Placeholders/PlaceholderSounds.h"
#include "Views/Placeholders/PlaceholderSprites.h"
#include "Views/Prefabs/OverlayUIPrefab.h"
#include "Views/Theme/Theme.h"

namespace game {
void GameScenes::Install(engine::Engine& engine)
{
    using Scenes = SceneTransitionManager::Scenes;
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::Boot), BootScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::WriteQuestion), WriteQuestionScene::Build);
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::WriteQuestionResult), WriteQuestionResultScene::Build);
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::DictationQuestionMenu), DictationQuestionMenuScene::Build);
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::DictationReviewQuestionMenu), DictationReviewQuestionMenuScene::Build);
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::DictationReviewQuestionList), DictationReviewQuestionListScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::RememberQuestion), RememberQuestionScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::NameEntry), NameEntryScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::ScoreRanking), ScoreRankingScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::Title), TitleScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::KanjiGameResult), KanjiGameResultScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::KanjiGameRanking), KanjiGameRankingScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::KanjiGameTopMenu), KanjiGameTopMenuScene::Build);
    KanjiGameTopMenuScene::RegisterPracticeMenus();
    DifficultReadStart::Register();
    RegisterDifficultReadResultBindings();
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::DifficultReadQuestion), DifficultReadQuestionScene::Build);
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::DifficultReadChoiceQuestion), DifficultReadChoiceQuestionScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::PlayerSetting), PlayerSettingScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::Chronology), ChronologyScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::BushuChoiceQuestion), BushuChoiceQuestionScene::Build);
    KanjiGameStartTable::Register(Enums::KanjiGameType::BushuChoice, BushuChoiceQuestionScene::StartEntry());
    KanjiGameResultBindings::Register(
        Enums::KanjiGameType::BushuChoice, [] { return std::make_unique<BushuChoiceResultBinding>(); });
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::FamilyCrestQuestion), FamilyCrestQuestionScene::Build);
    KanjiGameStartTable::Register(Enums::KanjiGameType::FamilyCrest, FamilyCrestQuestionScene::StartEntry());
    KanjiGameResultBindings::Register(
        Enums::KanjiGameType::FamilyCrest, [] { return std::make_unique<FamilyCrestResultBinding>(); });
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::FourCharacterIdiomWriteMenu), IdiomWriteMenuScene::BuildFour);
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::FourCharacterIdiomWriteQuestion), IdiomWriteQuestionScene::BuildFour);
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::ThreeCharacterIdiomWriteMenu), IdiomWriteMenuScene::BuildThree);
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::ThreeCharacterIdiomWriteQuestion), IdiomWriteQuestionScene::BuildThree);
    RegisterIdiomWriteResultBindings();
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::Help), HelpScene::Build);
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::DebugQuestionTopMenu), DebugQuestionTopMenuScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::DebugQuestionView), DebugQuestionViewScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::ListTest), ListTestScene::Build);
    OverlayUIPrefab::Register();
    PlaceholderSprites::Install();
    PlaceholderSounds::Install();
    engine::UISystem::SetClearColor(Theme::Paper);
    engine.SetStartupHook(GameManager::OnApplicationAwake);
}

} // namespace game
