/*
 * Fills the registries through which scenes and sub-games are found. A scene is filed under the
 * name SceneTransitionManager gives its type, together with a builder function. Many sub-games add
 * two more records under their KanjiGameType: a start entry for the menu and a factory for the
 * binding used with the result. No scene is built here, since builders and factories are passed as
 * functions. The last calls add what belongs to no single game: overlay, placeholder pictures and
 * sounds, clear colour and start-up hook.
 */
#include "GameScenes.h"

#include "AntonymQuestionScene.h"
#include "AroundJapanMenuScene.h"
#include "AroundJapanQuestionScene.h"
#include "BootScene.h"
#include "BushuChoiceQuestionScene.h"
#include "BushuNameWriteQuestionScene.h"
#include "ChronologyScene.h"
#include "CrossKanjiQuestionScene.h"
#include "DebugQuestionTopMenuScene.h"
#include "DebugQuestionViewScene.h"
#include "DictationQuestionMenuScene.h"
#include "DifficultReadChoiceQuestionScene.h"
#include "DifficultReadQuestionScene.h"
#include "DictationReviewQuestionListScene.h"
#include "DictationReviewQuestionMenuScene.h"
#include "FamilyCrestQuestionScene.h"
#include "FourCharacterIdiomMeanQuestionScene.h"
#include "FourCharacterIdiomKanjiQuestionScene.h"
#include "GeneralWriteQuestionScene.h"
#include "KanjiGameRankingScene.h"
#include "KanjiGameResultScene.h"
#include "HelpScene.h"
#include "IdiomWriteMenuScene.h"
#include "IdiomWriteQuestionScene.h"
#include "KanjiGameTopMenuScene.h"
#include "MaxStrokeNumQuestionScene.h"
#include "ListTestScene.h"
#include "MismatchKanjiQuestionScene.h"
#include "PersonChoiceQuestionScene.h"
#include "RememberQuestionScene.h"
#include "TitleScene.h"
#include "WriteQuestionResultScene.h"
#include "WriteQuestionScene.h"
#include "Controllers/KanjiSubGame/Antonym/AntonymResultBinding.h"
#include "Controllers/KanjiSubGame/AroundJapan/AroundJapanResultBinding.h"
#include "Controllers/KanjiSubGame/BushuChoice/BushuChoiceResultBinding.h"
#include "Controllers/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteResultBinding.h"
#include "Controllers/KanjiSubGame/CrossKanji/CrossKanjiResultBinding.h"
#include "Controllers/KanjiSubGame/FamilyCrest/FamilyCrestResultBinding.h"
#include "Controllers/KanjiSubGame/MismatchKanji/MismatchKanjiResultBinding.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanResultBinding.h"
#include "Controllers/KanjiSubGame/MaxStrokeNum/MaxStrokeNumResultBinding.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiResultBinding.h"
#include "Controllers/KanjiSubGame/GeneralWrite/GeneralWriteResultBinding.h"
#include "Controllers/KanjiSubGame/PersonChoice/PersonChoiceResultBinding.h"
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteResultBinding.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBindings.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultTakeOver.h"
#include "Managers/SuspendHandOver.h"
#include "Core/Engine.h"
#include "Managers/GameManager.h"
#include "Managers/SceneTransitionManager.h"
#include "NameEntryScene.h"
#include "PlayerSettingScene.h"
#include "Services/KanjiSubGame/DifficultReadStart.h"
#include "Services/KanjiSubGame/FourCharacterIdiomKanjiStart.h"
#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadResultBinding.h"
#include "Scene/SceneManager.h"
#include "ScoreRankingScene.h"
#include "UI/UISystem.h"
#include "Views/Placeholders/PlaceholderSounds.h"
#include "Views/Placeholders/PlaceholderSprites.h"
#include "Views/Prefabs/OverlayUIPrefab.h"
#include "Views/Theme/Theme.h"

namespace game {
// Runs straight through without a branch. A new sub-game of the common kind needs its scene, start
// entry and result binding added together. The compiler cannot tell whether a Scenes::Type and a
// KanjiGameType belong to the same game, so the pairing has to be checked by eye.
void GameScenes::Install(engine::Engine& engine)
{
    using Scenes = SceneTransitionManager::Scenes;
    // The key comes from Scenes::Name instead of a literal, so a lookup that goes through the same
    // enum value agrees on the spelling. The builder is passed by address and not called.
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
    // Besides its builder, the result scene files an entry function with SuspendHandOver, the one
    // scene in this method to do so. The key here is the enum value itself, not its name.
    SuspendHandOver::SetEntry(Scenes::Type::KanjiGameResult, KanjiGameResultTakeOver::CommitEntry);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::KanjiGameRanking), KanjiGameRankingScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::KanjiGameTopMenu), KanjiGameTopMenuScene::Build);
    // The practice starts are filed by the menu's own function, so a search for their keys has to
    // begin there and not in this method.
    KanjiGameTopMenuScene::RegisterPracticeMenus();
    // This game has two question scenes, registered just below. Its start and its result bindings
    // are filed by functions of its own, so no KanjiGameType for it appears in this method.
    DifficultReadStart::Register();
    RegisterDifficultReadResultBindings();
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::DifficultReadQuestion), DifficultReadQuestionScene::Build);
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::DifficultReadChoiceQuestion), DifficultReadChoiceQuestionScene::Build);
    // This game has a menu scene as well as a question scene. It gets a result binding here but no
    // start entry.
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::AroundJapanMenu), AroundJapanMenuScene::Build);
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::AroundJapanQuestion), AroundJapanQuestionScene::Build);
    // The factory makes a new binding at each call and passes ownership to the caller through the
    // unique_ptr. It captures nothing, so it stays valid after Install returns.
    KanjiGameResultBindings::Register(
        Enums::KanjiGameType::AroundJapan, [] { return std::make_unique<AroundJapanResultBinding>(); });
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::GeneralWriteQuestion), GeneralWriteQuestionScene::Build);
    // Unlike the scene builder above, StartGeneralWrite is called right here, and the table
    // receives the entry it returns.
    KanjiGameStartTable::Register(Enums::KanjiGameType::GeneralWrite, GeneralWriteQuestionScene::StartGeneralWrite());
    KanjiGameResultBindings::Register(
        Enums::KanjiGameType::GeneralWrite, [] { return std::make_unique<GeneralWriteResultBinding>(); });
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::PersonChoiceQuestion), PersonChoiceQuestionScene::Build);
    // The starts and the result bindings of this game are filed by its own two functions, which
    // supply the keys themselves; only the scene follows the common form.
    PersonChoiceQuestionScene::RegisterStarts();
    PersonChoiceResultBinding::Register();
    // This scene and the next get a builder only, with no start entry or result binding in this
    // method.
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::PlayerSetting), PlayerSettingScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::Chronology), ChronologyScene::Build);
    // The common pattern begins here: the scene by name, the start entry by game type, the result
    // factory by that same game type. The last two keys must agree, or a game would be started
    // under one type while its result binding was filed under another.
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::BushuChoiceQuestion), BushuChoiceQuestionScene::Build);
    KanjiGameStartTable::Register(Enums::KanjiGameType::BushuChoice, BushuChoiceQuestionScene::StartEntry());
    KanjiGameResultBindings::Register(
        Enums::KanjiGameType::BushuChoice, [] { return std::make_unique<BushuChoiceResultBinding>(); });
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::BushuNameWriteQuestion), BushuNameWriteQuestionScene::Build);
    // The names do not match: the scene type BushuNameWriteQuestion goes with the game type
    // BushuKanjiWrite. One cannot be derived from the other by spelling.
    KanjiGameStartTable::Register(Enums::KanjiGameType::BushuKanjiWrite, BushuNameWriteQuestionScene::StartEntry());
    KanjiGameResultBindings::Register(
        Enums::KanjiGameType::BushuKanjiWrite, [] { return std::make_unique<BushuKanjiWriteResultBinding>(); });
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::FamilyCrestQuestion), FamilyCrestQuestionScene::Build);
    KanjiGameStartTable::Register(Enums::KanjiGameType::FamilyCrest, FamilyCrestQuestionScene::StartEntry());
    KanjiGameResultBindings::Register(
        Enums::KanjiGameType::FamilyCrest, [] { return std::make_unique<FamilyCrestResultBinding>(); });
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::MismatchKanjiQuestion), MismatchKanjiQuestionScene::Build);
    // The game type ends in Quiz while the scene type ends in Question; CrossKanji further down is
    // named in the same way.
    KanjiGameStartTable::Register(Enums::KanjiGameType::MismatchKanjiQuiz, MismatchKanjiQuestionScene::StartEntry());
    KanjiGameResultBindings::Register(
        Enums::KanjiGameType::MismatchKanjiQuiz, [] { return std::make_unique<MismatchKanjiResultBinding>(); });
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::FourCharacterIdiomMeanQuestion), FourCharacterIdiomMeanQuestionScene::Build);
    // The entry carries callbacks that look up the transaction service when they run, so what is
    // stored here is not tied to one service object.
    KanjiGameStartTable::Register(
        Enums::KanjiGameType::FourCharacterIdiomMean, FourCharacterIdiomMeanQuestionScene::StartEntry());
    KanjiGameResultBindings::Register(Enums::KanjiGameType::FourCharacterIdiomMean,
        [] { return std::make_unique<FourCharacterIdiomMeanResultBinding>(); });
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::MaxStrokeNumQuestion), MaxStrokeNumQuestionScene::Build);
    KanjiGameStartTable::Register(Enums::KanjiGameType::MaxStrokeNum, MaxStrokeNumQuestionScene::StartEntry());
    KanjiGameResultBindings::Register(
        Enums::KanjiGameType::MaxStrokeNum, [] { return std::make_unique<MaxStrokeNumResultBinding>(); });
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::AntonymQuestion), AntonymQuestionScene::Build);
    KanjiGameStartTable::Register(Enums::KanjiGameType::Antonym, AntonymQuestionScene::StartEntry());
    KanjiGameResultBindings::Register(
        Enums::KanjiGameType::Antonym, [] { return std::make_unique<AntonymResultBinding>(); });
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::FourCharacterIdiomKanjiQuestion), FourCharacterIdiomKanjiQuestionScene::Build);
    // The start comes from FourCharacterIdiomKanjiStart, because this scene's class offers a
    // builder and a page name but no StartEntry.
    KanjiGameStartTable::Register(
        Enums::KanjiGameType::FourCharacterIdiomKanji, FourCharacterIdiomKanjiStart::StartFourCharacterIdiomKanjiMode());
    KanjiGameResultBindings::Register(Enums::KanjiGameType::FourCharacterIdiomKanji,
        [] { return std::make_unique<FourCharacterIdiomKanjiResultBinding>(); });
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::CrossKanjiQuestion), CrossKanjiQuestionScene::Build);
    KanjiGameStartTable::Register(Enums::KanjiGameType::CrossKanjiQuiz, CrossKanjiQuestionScene::StartEntry());
    KanjiGameResultBindings::Register(
        Enums::KanjiGameType::CrossKanjiQuiz, [] { return std::make_unique<CrossKanjiResultBinding>(); });
    // The four- and three-character writing games share their scene classes. A registered builder
    // receives nothing but the scene, so the variant has to be fixed by the choice of function,
    // BuildFour or BuildThree, for the menu and the question scene alike.
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::FourCharacterIdiomWriteMenu), IdiomWriteMenuScene::BuildFour);
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::FourCharacterIdiomWriteQuestion), IdiomWriteQuestionScene::BuildFour);
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::ThreeCharacterIdiomWriteMenu), IdiomWriteMenuScene::BuildThree);
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::ThreeCharacterIdiomWriteQuestion), IdiomWriteQuestionScene::BuildThree);
    // One call covers the result bindings of the idiom writing games. No start entries for them
    // are added in this method.
    RegisterIdiomWriteResultBindings();
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::Help), HelpScene::Build);
    engine::SceneManager::RegisterScene(
        Scenes::Name(Scenes::Type::DebugQuestionTopMenu), DebugQuestionTopMenuScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::DebugQuestionView), DebugQuestionViewScene::Build);
    engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::ListTest), ListTestScene::Build);
    // From here on the calls take no scene or game key, as they set up things shared across
    // scenes.
    OverlayUIPrefab::Register();
    PlaceholderSprites::Install();
    PlaceholderSounds::Install();
    // HelpScene lays this same Theme::Paper behind its page area, so a change of the theme colour
    // reaches both.
    engine::UISystem::SetClearColor(Theme::Paper);
    // Kept last, so whenever the engine runs the hook, the registries above are already filled. It
    // is also the only call that uses the engine argument; the others go to static functions.
    engine.SetStartupHook(GameManager::OnApplicationAwake);
}

} // namespace game
