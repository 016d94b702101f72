#include "GameScenes.h"

#include "BootScene.h"
#include "ChronologyScene.h"
#include "DictationQuestionMenuScene.h"
#include "DictationReviewQuestionListScene.h"
#include "DictationReviewQuestionMenuScene.h"
#include "KanjiGameRankingScene.h"
#include "KanjiGameResultScene.h"
#include "KanjiGameTopMenuScene.h"
#include "RememberQuestionScene.h"
#include "TitleScene.h"
#include "WriteQuestionResultScene.h"
#include "WriteQuestionScene.h"
#include "Core/Engine.h"
#include "Managers/GameManager.h"
#include "Managers/SceneTransitionManager.h"
#include "NameEntryScene.h"
#include "PlayerSettingScene.h"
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
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::PlayerSetting), PlayerSettingScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::Chronology), ChronologyScene::Build);
    OverlayUIPrefab::Register();
    PlaceholderSprites::Install();
    PlaceholderSounds::Install();
    engine::UISystem::SetClearColor(Theme::Paper);
    engine.SetStartupHook(GameManager::OnApplicationAwake);
}

} // namespace game
