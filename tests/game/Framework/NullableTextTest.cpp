/*
 * Checks a text type that can be null, first on its own and then as a field read from and written
 * to JSON. Null and empty compare as different, yet both read as an empty text.
 */
#include <gtest/gtest.h>

#include <string>

#include "Framework/NullableText.h"
#include "Framework/NullableTextJson.h"
#include "Json/JsonUtility.h"

namespace {

using game::NullableText;

struct Named {
    using Base = engine::NoBase;
    // Tells the JSON code which member belongs to which key.
    static constexpr auto Fields()
    {
        return std::tuple {engine::Field {"name", &Named::name, engine::Access::Public}};
    }
    // The default separates a missing key, which leaves "unset", from an explicit null.
    NullableText name = u"unset";
};

TEST(NullableText, NullDiffersFromTheEmptyTextButReadsAsIt)
{
    const NullableText null;
    const NullableText empty = u"";
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_FALSE(null == empty);
    EXPECT_EQ(null, NullableText(nullptr));
    EXPECT_EQ(null.Value(), std::u16string());
    EXPECT_TRUE(null.IsNullOrEmpty() && empty.IsNullOrEmpty());
    const NullableText word = u"字";
    // Binds through the implicit conversion to a plain string reference.
    const std::u16string& text = word;
    EXPECT_EQ(text, u"字");
    EXPECT_EQ(std::u16string(u"字"), NullableText(u"字"));
}

TEST(NullableText, JsonNullAndStringsMapBothWays)
{
    EXPECT_TRUE(engine::JsonUtility::FromJson<Named>(R"({"name":null})").name.IsNull());
    EXPECT_EQ(engine::JsonUtility::FromJson<Named>(R"({"name":"a"})").name, u"a");
    EXPECT_EQ(engine::JsonUtility::FromJson<Named>("{}").name, u"unset");
    // A number is not turned into text but rejected.
    EXPECT_THROW(engine::JsonUtility::FromJson<Named>(R"({"name":1})"), engine::JsonError);
    EXPECT_EQ(engine::JsonUtility::ToJson(Named {NullableText()}), R"({"name":null})");
}

} // namespace
