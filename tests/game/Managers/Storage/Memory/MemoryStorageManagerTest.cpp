/*
 * Checks the two in-memory stores through which game code passes values under keys. The
 * application store is one object that lives on across scene changes, while the scene store loses
 * its entries with its scene. Each test boots a headless engine into an empty scene, saves values
 * and reads them back, in one case after moving to another scene.
 */
#include "Commons/Enums.h"
#include "Headless/HeadlessEngine.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/Storage/Memory/SceneMemoryStorageManager.h"
#include "Scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

using engine::SceneManager;

struct Condition {
    int stage = 0;
};

class MemoryStorageManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The builders do nothing, so the scenes contain no game objects of their own that could
        // save values.
        for (const char* name : {"Boot", "Title"})
            SceneManager::RegisterScene(name, [](engine::Scene) {});
        headless.Boot("Boot");
    }
    engine::HeadlessEngine headless;
};

TEST_F(MemoryStorageManagerTest, ValuesCrossASceneChangeInTheApplicationStoreOnly)
{
    auto& app = ApplicationMemoryStorageManager::Instance();
    // Held by shared pointer, so the later comparison is by address: the store must return this
    // very object and not an equal copy.
    const auto condition = std::make_shared<Condition>();
    app.Save(Keys::Common::IS_RESUME, true);
    app.Save(Keys::Question::DICTATION_QUESTION_CONDITION, condition);
    app.Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, Enums::KanjiGameType::Antonym);
    SceneMemoryStorageManager::Instance().Save(Keys::Dao::Named(u"UserDatas2.dat"), condition);

    SceneManager::LoadSceneAsync("Title");
    // The load is asynchronous and needs frames to finish before the stores are asked again.
    headless.Step(2);

    auto& next = ApplicationMemoryStorageManager::Instance();
    EXPECT_EQ(&next, &app);
    // PopLoad removes what it returns, so the second call finds nothing and falls back to false.
    // Load leaves the entry in place, as the Exists check further down shows.
    EXPECT_TRUE(next.PopLoad<bool>(Keys::Common::IS_RESUME).GetOrElse(false));
    EXPECT_FALSE(next.PopLoad<bool>(Keys::Common::IS_RESUME).GetOrElse(false));
    EXPECT_EQ(next.Load<std::shared_ptr<Condition>>(Keys::Question::DICTATION_QUESTION_CONDITION).Get(), condition);
    EXPECT_TRUE(next.Exists(Keys::Question::DICTATION_QUESTION_CONDITION));
    EXPECT_EQ(next.Load<Enums::KanjiGameType>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE).Get(),
        Enums::KanjiGameType::Antonym);
    EXPECT_FALSE(SceneMemoryStorageManager::Instance().Exists(Keys::Dao::Named(u"UserDatas2.dat")));
    next.Delete(Keys::Question::DICTATION_QUESTION_CONDITION);
    EXPECT_FALSE(next.Load<std::shared_ptr<Condition>>(Keys::Question::DICTATION_QUESTION_CONDITION).IsDefined());
}

TEST_F(MemoryStorageManagerTest, SameTextInTwoKeyClassesIsTwoEntries)
{
    auto& app = ApplicationMemoryStorageManager::Instance();
    app.Clear();
    app.Save(Keys::Common::CATEGORY, Enums::Category::ReadQuestion);
    // The key's class is part of its identity, so a value saved under Common must not be visible
    // under Question, though both keys have the same text.
    EXPECT_FALSE(app.Exists(Keys::Question::CATEGORY));
    EXPECT_EQ(app.PopLoad<Enums::Category>(Keys::Common::CATEGORY).Get(), Enums::Category::ReadQuestion);
}

} // namespace
} // namespace game
