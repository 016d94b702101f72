#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "Data/File/FileDaoBase.h"
#include "Framework/InvalidOperationException.h"
#include "Framework/NullReferenceException.h"
#include "Managers/SuspendHandOver.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Services/KanjiSubGame/AntonymQuestionTransactionService.h"
#include "Services/KanjiSubGame/AroundJapanQuestionTransactionService.h"
#include "Services/KanjiSubGame/BushuChoiceQuestionTransactionService.h"
#include "Services/KanjiSubGame/BushuKanjiWriteQuestionTransactionService.h"
#include "Services/KanjiSubGame/CrossKanjiQuestionTransactionService.h"
#include "Services/KanjiSubGame/DifficultReadQuestionTransactionService.h"
#include "Services/KanjiSubGame/FamilyCrestQuestionTransactionService.h"
#include "Services/KanjiSubGame/FourCharacterIdiomKanjiQuestionTransactionService.h"
#include "Services/KanjiSubGame/FourCharacterIdiomMeanQuestionTransactionService.h"
#include "Services/KanjiSubGame/FourCharacterIdiomWriteQuestionTransactionService.h"
#include "Services/KanjiSubGame/GeneralWriteQuestionTransactionService.h"
#include "Services/KanjiSubGame/MaxStrokeNumQuestionTransactionService.h"
#include "Services/KanjiSubGame/MismatchKanjiQuestionTransactionService.h"
#include "Services/KanjiSubGame/PersonQuestionTransactionService.h"
#include "Services/KanjiSubGame/ThreeCharacterIdiomWriteQuestionTransactionService.h"
#include "game/Data/File/SaveFolderFixture.h"
#include "game/Services/QuestionResourceFolder.h"

namespace game::test {
namespace {

using Scene = SceneTransitionManager::Scenes::Type;
using Type = Enums::KanjiGameType;

// A play state of the test's own, saved through the same operations as the games' states.
class StandInCondition final {
public:
    using Base = engine::NoBase;
    // Pairs each member with its stored name. Both members are read back after a save, so a new
    // member that a test wants to see again has to be listed here too.
    static constexpr auto Fields()
    {
        return std::tuple {engine::Field {"sceneType", &StandInCondition::sceneType, engine::Access::Public},
            engine::Field {"stageNo", &StandInCondition::stageNo, engine::Access::Public}};
    }
    // Starts at the zero value, which a later test compares against to prove that a refused save
    // left the state alone.
    Scene sceneType {};
    std::int32_t stageNo = 0;
};

// The resume state's file. It turns Crypt() on while the retry file keeps the default, so both
// settings are exercised.
class StandInConditions final : public FileDaoBase<StandInCondition> {
public:
    bool Crypt() const override { return true; }
    std::string FileName() const override { return "StandInConditions.dat"; }
};

// Has a file name of its own, so deleting or replacing the retry state cannot touch the resume
// state.
class StandInRetryData final : public FileDaoBase<StandInCondition> {
public:
    std::string FileName() const override { return "StandInRetryData.dat"; }
};

// Joins the two groups of operations, each bound to its own data object, in the way one service
// offers both resume and retry.
class StandInService final : public ResumeConditionOperations<StandInConditions, true>,
                             public RetryConditionOperations<StandInRetryData, true> {};

// Adds nothing to the fixture; it only gives these tests their own suite name on top of the save
// folder.
class TransactionServicesTest : public SaveFolderFixture {};

TEST_F(TransactionServicesTest, EverySaveStampsTheSceneOfItsKind)
{
    StandInService service;
    auto state = std::make_shared<StandInCondition>();
    state->stageNo = 3;
    // The save writes the scene into the object passed in, not just into the file: a retry state
    // is stamped with Boot.
    service.SaveRetryCondition(state);
    EXPECT_EQ(state->sceneType, Scene::Boot);
    // The same object is saved again under another scene. The retry file must keep its earlier
    // Boot, which shows that the two files do not share state after saving.
    service.SaveCondition(state, Scene::BushuNameWriteQuestion);
    ChangeScene();
    EXPECT_EQ(service.LoadCondition().Get()->sceneType, Scene::BushuNameWriteQuestion);
    EXPECT_EQ(service.LoadRetryCondition().Get()->sceneType, Scene::Boot);
    EXPECT_EQ(service.LoadRetryCondition().Get()->stageNo, 3);
    // Only the retry file goes; the resume state has to survive it.
    service.DeleteRetryCondition();
    EXPECT_FALSE(service.LoadRetryCondition().IsDefined());
    EXPECT_TRUE(service.LoadCondition().IsDefined());

    // Every service of the family is made by the registry like any other.
    auto& registry = ApplicationComponentManager::Instance();
    // A null result here would mean that the registry cannot make that service.
    EXPECT_TRUE(registry.Get<AntonymQuestionTransactionService>());
    EXPECT_TRUE(registry.Get<BushuChoiceQuestionTransactionService>());
    EXPECT_TRUE(registry.Get<BushuKanjiWriteQuestionTransactionService>());
    EXPECT_TRUE(registry.Get<CrossKanjiQuestionTransactionService>());
    EXPECT_TRUE(registry.Get<FamilyCrestQuestionTransactionService>());
    EXPECT_TRUE(registry.Get<FourCharacterIdiomKanjiQuestionTransactionService>());
    EXPECT_TRUE(registry.Get<FourCharacterIdiomMeanQuestionTransactionService>());
    EXPECT_TRUE(registry.Get<FourCharacterIdiomWriteQuestionTransactionService>());
    EXPECT_TRUE(registry.Get<GeneralWriteQuestionTransactionService>());
    EXPECT_TRUE(registry.Get<MaxStrokeNumQuestionTransactionService>());
    EXPECT_TRUE(registry.Get<MismatchKanjiQuestionTransactionService>());
    EXPECT_TRUE(registry.Get<ThreeCharacterIdiomWriteQuestionTransactionService>());
}

// While a hand-over is committed only its saver writes the suspend file, naming the arriving scene;
// the screens' own saves go nowhere until the move ends. A new move drops the commit of one it cuts
// off and runs the entry of its scene.
TEST_F(TransactionServicesTest, ACommittedHandOverWritesTheSuspendFileOnlyThroughItsSaver)
{
    // The two states differ in stageNo, so the number found in the file tells who wrote it: 1 is
    // the screen left behind, 2 is the hand-over.
    StandInService service;
    auto left = std::make_shared<StandInCondition>();
    left->stageNo = 1;
    auto handed = std::make_shared<StandInCondition>();
    handed->stageNo = 2;
    SuspendHandOver& handOver = SuspendHandOver::Instance();
    // The commit takes a saver and a remover. The saver asks for FamilyCrestQuestion on purpose:
    // the scene committed to must win, so the file is expected to name KanjiGameResult.
    handOver.Commit(Scene::KanjiGameResult,
        {[&] { service.SaveCondition(handed, Scene::FamilyCrestQuestion); }, [&] { service.DeleteCondition(); }});
    service.SaveCondition(left);
    EXPECT_FALSE(service.LoadCondition().IsDefined()) << "the screen left behind writes nothing";
    // Pausing runs the saver, and the file appears with stage 2.
    headless.engine().PauseApp(true);
    ASSERT_TRUE(service.LoadCondition().IsDefined());
    EXPECT_EQ(service.LoadCondition().Get()->stageNo, 2);
    EXPECT_EQ(service.LoadCondition().Get()->sceneType, Scene::KanjiGameResult);
    // Resuming runs the remover, so no suspend file is left once the app is back in front.
    headless.engine().PauseApp(false);
    EXPECT_FALSE(service.LoadCondition().IsDefined());

    // Ending the move lifts the block on ordinary saves; without it the next save would be ignored
    // like the first one.
    handOver.EndMove();
    service.SaveCondition(left);
    EXPECT_EQ(service.LoadCondition().Get()->stageNo, 1) << "the screen shown saves again";

    // An empty pair of callbacks is enough here, as only the committed state is looked at.
    handOver.Commit(Scene::KanjiGameResult, {});
    SuspendHandOver::SetEntry(Scene::Help, [&handOver] { handOver.Commit(Scene::Help, {}); });
    // No entry was set for Title in this test, so starting this move just drops the open commit.
    // Help has one, and its entry makes a new commit as the move begins.
    handOver.BeginMove(Scene::Title);
    EXPECT_FALSE(handOver.IsCommitted());
    handOver.BeginMove(Scene::Help);
    EXPECT_TRUE(handOver.IsCommittedTo(Scene::Help));
    // Entries are set through a static function and would outlast this test, so the one for Help
    // is replaced with an empty one.
    SuspendHandOver::SetEntry(Scene::Help, {});
}

// Collects, for every game type number up to NormalKakitori, the resume and continue file names a
// service picks. Types without files are left out of the map, so comparing whole maps also catches
// a type that has a file but should not.
template <class Service>
std::map<int, std::pair<std::string, std::string>> FilesByGameType()
{
    std::map<int, std::pair<std::string, std::string>> files;
    for (int number = 0; number <= static_cast<int>(Type::NormalKakitori); ++number) {
        const auto type = static_cast<Type>(number);
        std::string resume;
        std::string resumed;
        // The visitor receives the data object's class as a template argument and no instance, so
        // the name is read from its static FileNameText. The return value tells whether the type
        // has a file at all.
        const bool hasResume = Service::VisitConditionFile(type, [&]<class Dao>() { resume = Dao::FileNameText; });
        const bool hasContinue =
            Service::VisitContinueConditionFile(type, [&]<class Dao>() { resumed = Dao::FileNameText; });
        // The two lookups must agree: a type with a resume file but no continue file, or the
        // reverse, fails here.
        EXPECT_EQ(hasResume, hasContinue) << number;
        if (hasResume)
            files[number] = {resume, resumed};
    }
    return files;
}

TEST_F(TransactionServicesTest, DispatchingServicesPickTheFilesOfTheGameType)
{
    // Each game type has a separate pair of files, choice variants included, so a paused game of
    // one kind cannot overwrite that of another.
    const std::map<int, std::pair<std::string, std::string>> difficultRead {
        {3, {"DifficultReadStationQuestionConditions.dat", "DifficultReadStationQuestionContinueConditions.dat"}},
        {4, {"DifficultReadKanjiQuestionConditions.dat", "DifficultReadKanjiQuestionContinueConditions.dat"}},
        {5, {"VarietyKanjiQuestionConditions.dat", "VarietyKanjiQuestionContinueConditions.dat"}},
        {8,
            {"DifficultReadStationChoiceQuestionConditions.dat",
                "DifficultReadStationChoiceQuestionContinueConditions.dat"}},
        {9,
            {"DifficultReadKanjiChoiceQuestionConditions.dat",
                "DifficultReadKanjiChoiceQuestionContinueConditions.dat"}},
        {10, {"VarietyKanjiChoiceQuestionConditions.dat", "VarietyKanjiChoiceQuestionContinueConditions.dat"}},
    };
    EXPECT_EQ(FilesByGameType<DifficultReadQuestionTransactionService>(), difficultRead);
    const std::map<int, std::pair<std::string, std::string>> person {
        {11,
            {"PersonChoicePrimeMinisterQuestionConditions.dat",
                "PersonChoicePrimeMinisterQuestionContinueConditions.dat"}},
        {12, {"PersonChoiceYokodunaQuestionConditions.dat", "PersonChoiceYokodunaQuestionContinueConditions.dat"}},
        {13, {"PersonChoiceShogunQuestionConditions.dat", "PersonChoiceShogunQuestionContinueConditions.dat"}},
    };
    EXPECT_EQ(FilesByGameType<PersonQuestionTransactionService>(), person);
}

TEST_F(TransactionServicesTest, ASaveToAGameTypeWithoutItsFileIsAnError)
{
    DifficultReadQuestionTransactionService difficultRead;
    PersonQuestionTransactionService person;
    auto state = std::make_shared<StandInCondition>();
    // Type 6 has no file; type 3 has none for this play-state class.
    EXPECT_THROW(difficultRead.SaveCondition(Type::FourCharacterIdiomKanji, state), InvalidOperationException);
    // This type does have a file, but for a different state class. The class has to match as well
    // as the type, otherwise the save is refused.
    EXPECT_THROW(difficultRead.SaveContinueCondition(Type::DifficultReadStation, state, Scene::Title),
        InvalidOperationException);
    EXPECT_THROW(person.SaveCondition(Type::VarietyKanji, state), InvalidOperationException);
    EXPECT_EQ(state->sceneType, Scene {}); // nothing stamped
    // Loading is more forgiving than saving: a wrong class or a type without a file gives an
    // undefined result, not an exception.
    EXPECT_FALSE(difficultRead.LoadCondition<StandInCondition>(Type::DifficultReadStation).IsDefined());
    EXPECT_FALSE(person.LoadChoiceContinueCondition<StandInCondition>(Type::Antonym).IsDefined());
}

TEST_F(TransactionServicesTest, QuestionLoadersReadTheFileOfTheirGame)
{
    QuestionResourceFolder resources(root / "Resources");
    // In a question, the parentheses hold the written form and the braces its reading;
    // KanjiString() and YomiString() return these two parts.
    resources.Write("Json/DifficultRead/nandoku_station_question",
        R"({"nandokuStationQuestions":[{"question":"[(放出):{はなてん}]"}]})");
    resources.Write("Json/DifficultRead/nandoku_kanji_question",
        R"({"nandokuKanjiQuestions":[{"question":"[(強ち):{あながち}]"},{"question":"[(徐ろ):{おもむろ}]"}]})");
    // An empty list is valid content and must load as zero questions.
    resources.Write("Json/VarietyKanji/variety_kanji_question", R"({"varietyKanjiQuestion":[]})");
    resources.Write("Json/Person/shogun_question", R"({"shogunQuestions":[{"question":"[(家康):{いえやす}]"}]})");
    // One file holds a list for each difficulty, numbered 1 to 3. The question texts a and b tell
    // the first two apart, and the third is known by its two entries.
    resources.Write("Json/AroundJapan/osaka_kanjosen",
        R"({"writeJapanQuestions_1":[{"question":"a"}],"writeJapanQuestions_2":[{"question":"b"}],)"
        R"("writeJapanQuestions_3":[{"question":"c"},{"question":"d"}]})");

    DifficultReadQuestionTransactionService difficultRead;
    // The choice variant reads the same station file as the typed game; no separate file is
    // written for it here.
    EXPECT_EQ(difficultRead.LoadReadQuestion(Type::DifficultReadStationChoice)[0]->YomiString(), u"はなてん");
    EXPECT_EQ(difficultRead.LoadReadQuestion(Type::DifficultReadKanji).Count(), 2);
    EXPECT_EQ(difficultRead.LoadReadQuestion(Type::VarietyKanjiChoice).Count(), 0);
    EXPECT_THROW(difficultRead.LoadReadQuestion(Type::ShogunChoice), InvalidOperationException);

    PersonQuestionTransactionService person;
    EXPECT_EQ(person.LoadReadQuestion(Type::ShogunChoice)[0]->KanjiString(), u"家康");
    // The type is known but its file was not written, which surfaces as a null reference. A type
    // the service does not handle is an invalid operation instead, as the next line shows.
    EXPECT_THROW(person.LoadReadQuestion(Type::PrimeMinisterChoice), NullReferenceException);
    EXPECT_THROW(person.LoadReadQuestion(Type::VarietyKanji), InvalidOperationException);

    AroundJapanQuestionTransactionService aroundJapan;
    using Category = Enums::AroundJapanCategory;
    using Difficulty = Enums::Difficulty;
    EXPECT_EQ(aroundJapan.LoadWriteQuestion(Category::OsakaKanjosen, Difficulty::Beginner)[0]->Question(), u"a");
    EXPECT_EQ(aroundJapan.LoadWriteQuestion(Category::OsakaKanjosen, Difficulty::Middle)[0]->Question(), u"b");
    EXPECT_EQ(aroundJapan.LoadWriteQuestion(Category::OsakaKanjosen, Difficulty::Advanced).Count(), 2);
    // An unknown difficulty does not throw but falls back to a list with one question, which rules
    // out the advanced one.
    EXPECT_EQ(aroundJapan.LoadWriteQuestion(Category::OsakaKanjosen, static_cast<Difficulty>(7)).Count(), 1);
    EXPECT_EQ(AroundJapanQuestionTransactionService::QuestionFileName(Category::Prefectures), "prefectures");
    EXPECT_EQ(
        AroundJapanQuestionTransactionService::QuestionFileName(Category::TokaidoShinkansen), "tokaido_shinkansen");
    // Charange has no question file of its own. An unknown category is refused in the same way,
    // with no fallback like the one for difficulty.
    EXPECT_THROW(
        AroundJapanQuestionTransactionService::QuestionFileName(Category::Charange), InvalidOperationException);
    EXPECT_THROW(
        AroundJapanQuestionTransactionService::QuestionFileName(static_cast<Category>(14)), InvalidOperationException);
}

} // namespace
} // namespace game::test
