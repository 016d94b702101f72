/*
 * Exercises a store that keeps values of mixed types under UTF-16 keys and remembers the order in
 * which keys were last saved. Each case makes its own store and calls Initialize before use, with
 * an optional limit on entries. Save order decides both what KeysAt returns and which entry goes
 * first when a limited store is full.
 */
#include "Framework/Storage/Memory/MemoryStorage.h"
#include "Managers/Storage/Keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

std::u16string Name(char c) { return std::u16string(1, static_cast<char16_t>(c)); }

TEST(MemoryStorageTest, SaveLoadAndPopLoad)
{
    MemoryStorage store;
    store.Initialize();
    const auto record = std::make_shared<int>(3);
    store.Save(u"record", record);
    store.Save(u"flag", true);
    store.Save(u"text", u"文字");
    EXPECT_EQ(store.Load<std::shared_ptr<int>>(u"record").Get(), record); // the object itself
    EXPECT_TRUE(store.Load<bool>(u"flag").Get());
    EXPECT_EQ(store.Load<std::u16string>(u"text").Get(), u"文字");
    EXPECT_EQ(store.Count(), 3);

    EXPECT_TRUE(store.PopLoad<bool>(u"flag").Get());
    EXPECT_FALSE(store.PopLoad<bool>(u"flag").IsDefined());
    EXPECT_FALSE(store.Exists(u"flag"));
    EXPECT_FALSE(store.PopLoad<int>(u"absent").IsDefined());
    EXPECT_EQ(store.Count(), 2);
    // The key exists but holds text, so asking for an int throws; an absent key gives an undefined
    // result instead.
    EXPECT_THROW(store.PopLoad<int>(u"text"), InvalidCastException);
}

TEST(MemoryStorageTest, KeysInOrderOfLastSave)
{
    MemoryStorage store;
    store.Initialize();
    EXPECT_THROW(store.KeysAt(0), InvalidOperationException);
    store.Save(u"a", 1);
    store.Save(u"b", 2);
    // Saving a again moves it behind b, while the Load of b moves nothing, so index 0 is b.
    store.Save(u"a", 3);
    (void)store.Load<int>(u"b");
    EXPECT_EQ(store.KeysAt(0), u"b");
    EXPECT_EQ(store.KeysAt(1), u"a");
    EXPECT_EQ(store.Load<int>(u"a").Get(), 3);
    store.Clear();
    EXPECT_EQ(store.Count(), 0);
}

TEST(MemoryStorageTest, BoundedStoreEvictsTheOldestSaved)
{
    MemoryStorage store;
    store.Initialize(10);
    // Eleven saves into ten places: saving K pushes out A, which leaves B at index 0.
    for (char c = 'A'; c <= 'K'; ++c)
        store.Save(Name(c), c);
    EXPECT_EQ(store.Count(), 10);
    EXPECT_FALSE(store.Exists(u"A"));
    EXPECT_EQ(store.KeysAt(0), u"B");

    MemoryStorage refreshed;
    refreshed.Initialize(10);
    for (char c = 'A'; c <= 'J'; ++c)
        refreshed.Save(Name(c), c);
    refreshed.Save(u"A", 'a'); // replaces, evicts nothing
    EXPECT_EQ(refreshed.Count(), 10);
    // A counts as newest after its second save, so K pushes out B.
    refreshed.Save(u"K", 'K');
    EXPECT_TRUE(refreshed.Exists(u"A"));
    EXPECT_FALSE(refreshed.Exists(u"B"));
}

TEST(MemoryStorageTest, KeysAreFormedFromTheirClassName)
{
    EXPECT_EQ(Keys::Common::IS_RESUME.Hash(), u"game::Keys::Common.IS_RESUME");
    // The hashed name differs in word order from the C++ constant, so neither can be derived from
    // the other.
    EXPECT_EQ(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE.Hash(),
        u"game::Keys::KanjiGameCommon.KANJI_GAME_SELECTED_TYPE");
    EXPECT_NE(Keys::Common::CATEGORY.Hash(), Keys::Question::CATEGORY.Hash());
    EXPECT_EQ(Keys::Dao::Named(u"UserDatas2.dat").Hash(), Keys::Dao::Named(u"UserDatas2.dat").Hash());

    MemoryStorage store;
    store.Initialize();
    store.Save(Keys::Common::CATEGORY.Hash(), 1);
    EXPECT_FALSE(store.Exists(Keys::Question::CATEGORY.Hash()));
}

} // namespace
} // namespace game
