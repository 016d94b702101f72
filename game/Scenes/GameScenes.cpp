#include "GameScenes.h"

#include "BootScene.h"
#include "DictationQuestionMenuScene.h"
#include "DictationReviewQuestionListScene.h"
#include "DictationReviewQuestionMenuScene.h"
#include "RememberQuestionScene.h"
#include "WriteQuestionResultScene.h"
#include "WriteQuestionScene.h"
#include "Core/Engine.h"
#include "Core/GameObject.h"
#include "Managers/GameManager.h"
#include "Managers/SceneTransitionManager.h"
#include "NameEntryScene.h"
#include "Scene/SceneManager.h"
#include "ScoreRankingScene.h"
#include "UI/Image.h"
#include "UI/UISystem.h"
#include "Views/Placeholders/PlaceholderSounds.h"
#include "Views/Placeholders/PlaceholderSprites.h"
#include "Views/Prefabs/OverlayUIPrefab.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

namespace game {
namespace {
void EmptyTitle(engine::Scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    UiLayout::Backdrop(canvas, "Background", Theme::Paper);
}
} // namespace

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
    // Until the title screen has its own builder, Title is an empty paper screen.
    if (!engine::SceneManager::IsRegistered(Scenes::Name(Scenes::Type::Title)))
        engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::Title), EmptyTitle);
    OverlayUIPrefab::Register();
    PlaceholderSprites::Install();
    PlaceholderSounds::Install();
    engine::UISystem::SetClearColor(Theme::Paper);
    engine.SetStartupHook(GameManager::OnApplicationAwake);
}

} // namespace game
