/*
 * Checks the idiom records and their loading from the shipped JSON lists. The first test covers
 * how a meaning's [BR] markers become line feeds while the stored text stays as it was. The second
 * loads the four- and three-character lists twice, to check their sizes and fields and that no
 * idiom is shared between loads. The last expects a missing resource to throw.
 */
#include <gtest/gtest.h>

#include "Models/KanjiSubGame/Idiom/FourCharacterIdioms.h"
#include "Resources/Resources.h"

namespace game::test {
namespace {

TEST(FourCharacterIdiom, MeanTurnsEveryMarkerIntoALineFeed)
{
    // The cases cover adjacent, leading and trailing markers, an empty text, and an unclosed
    // marker, which stays as it is.
    const struct {
        std::u16string text;
        std::u16string mean;
    } cases[] = {{u"確実であること。", u"確実であること。"}, {u"一つ目。[BR]二つ目。", u"一つ目。\n二つ目。"},
        {u"上[BR][BR]下", u"上\n\n下"}, {u"終わり[BR]", u"終わり\n"}, {u"[BR]始め", u"\n始め"}, {u"", u""},
        {u"[BR", u"[BR"}};
    for (const auto& c : cases) {
        FourCharacterIdiom idiom;
        idiom.MeanString = c.text;
        EXPECT_EQ(idiom.Mean(), c.mean);
        EXPECT_EQ(idiom.MeanString, c.text);
    }
}

// Both shipped lists load through the game's records, every idiom of its length in UTF-16 units; each load
// yields its own list.
TEST(FourCharacterIdioms, ShippedListsLoadAsTheGamesAssume)
{
    engine::Resources::Reset();
    const struct {
        const char* path;
        int atLeast;
        std::size_t length;
    } lists[] = {{FourCharacterIdioms::FourCharacterResourcePath, 400, 4},
        {FourCharacterIdioms::ThreeCharacterResourcePath, 100, 3}};
    for (const auto& l : lists) {
        auto first = FourCharacterIdioms::Load(l.path);
        const auto second = FourCharacterIdioms::Load(l.path);
        // The smallest sizes are asserted first, so index 0 exists when it is used below.
        ASSERT_GE(first.Count(), l.atLeast) << l.path;
        ASSERT_EQ(first.Count(), second.Count());
        for (int i = 0; i < first.Count(); ++i) {
            EXPECT_EQ(first[i]->QuestionText.size(), l.length) << l.path << " #" << i;
            EXPECT_FALSE(first[i]->ReadString.empty()) << l.path << " #" << i;
            EXPECT_FALSE(first[i]->MeanString.empty()) << l.path << " #" << i;
        }
        EXPECT_NE(first[0], second[0]);
        // Changing one load must not show in the other, or one game could alter another's idioms.
        first[0]->QuestionText = u"変更";
        EXPECT_NE(second[0]->QuestionText, u"変更");
    }
}

TEST(FourCharacterIdioms, MissingResourceThrows)
{
    engine::Resources::Reset();
    EXPECT_ANY_THROW(FourCharacterIdioms::Load("Json/no_such_idioms"));
}

} // namespace
} // namespace game::test
