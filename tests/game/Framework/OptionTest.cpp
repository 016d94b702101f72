/*
 * Checks an optional value with shared identity. Most behaviour sits in one table of named cases,
 * run in a loop, covering how values are fetched, filtered, mapped and visited on both Some and
 * None. Besides the values, many cases check whether a function was called at all and whether the
 * result is the same object as the input. A separate test shows that a record inside an option is
 * shared, not copied.
 */
#include "Framework/Option.h"
#include "Framework/FormatException.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace game {
namespace {

struct Record {
    int point = 0;
};

// A named check; the name appears in the failure output through the trace set in the loop.
struct Case {
    const char* name;
    std::function<void()> check;
};

TEST(OptionTest, EdgeCases)
{
    const Case cases[] = {
        {"Get on None throws", [] { EXPECT_THROW(None<int>().Get(), InvalidOperationException); }},
        {"GetOrElse value on None", [] { EXPECT_EQ(None<int>().GetOrElse(5), 5); }},
        {"GetOrElse function on None runs on every call",
            [] {
                int calls = 0;
                const auto none = None<int>();
                none.GetOrElse([&] { return ++calls; });
                // The second call gives 2, so the first result was not remembered.
                EXPECT_EQ(none.GetOrElse([&] { return ++calls; }), 2);
            }},
        {"Exists on None skips the predicate",
            [] {
                bool called = false;
                // The lambda assigns and returns true, so a call would show both in the flag and
                // in the result.
                EXPECT_FALSE(None<int>().Exists([&](int) { return called = true; }));
                EXPECT_FALSE(called);
            }},
        {"Filter on None is the same object",
            [] {
                const auto none = None<int>();
                // An empty option is handed back as it is, whatever the predicate would say.
                EXPECT_TRUE(none.Filter([](int) { return true; }).IsSameObject(none));
            }},
        {"every None is a new object", [] { EXPECT_FALSE(None<int>().IsSameObject(None<int>())); }},
        {"GetOrElse value on Some 7", [] { EXPECT_EQ(Some(7).GetOrElse(0), 7); }},
        {"int form on Some 7 never calls its function",
            [] {
                bool called = false;
                // The function returns a wrapped int, which selects the form that converts the
                // stored value to int. On a Some the value is already there, so the function is
                // not needed.
                EXPECT_EQ(Some(7).GetOrElse([&] {
                    called = true;
                    return StructUtil::Wrap(0);
                }),
                    7);
                EXPECT_FALSE(called);
            }},
        {"int form on None unwraps the function's result",
            [] { EXPECT_EQ(None<int>().GetOrElse([] { return StructUtil::Wrap(3); }), 3); }},
        {"Filter false on Some gives a new None",
            [] {
                const auto some = Some(7);
                const auto filtered = some.Filter([](int v) { return v > 7; });
                // A rejected value leads to a new empty option, and the original stays defined.
                EXPECT_FALSE(filtered.IsDefined());
                EXPECT_FALSE(filtered.IsSameObject(some));
            }},
        {"Filter true on Some is the very object",
            [] {
                const auto some = Some(7);
                EXPECT_TRUE(some.Filter([](int v) { return v == 7; }).IsSameObject(some));
            }},
        {"Some true through the int form is a format error",
            [] { EXPECT_THROW(Some(true).GetOrElse([] { return StructUtil::Wrap(0); }), FormatException); }},
        {"typed forms parse through text",
            [] {
                // The type wrapped by the function decides how the stored value's text is parsed.
                // A bool is readable as bool but, as the case above shows, not as int.
                EXPECT_TRUE(Some(true).GetOrElse([] { return StructUtil::Wrap(false); }));
                // 2 to the power of 40 does not fit into 32 bits, so this fails if the value
                // passes through an int on the way.
                EXPECT_EQ(Some(std::int64_t {1} << 40).GetOrElse([] { return StructUtil::Wrap(std::int64_t {0}); }),
                    std::int64_t {1} << 40);
                EXPECT_FLOAT_EQ(Some(2.5f).GetOrElse([] { return StructUtil::Wrap(0.0f); }), 2.5f);
                // Spaces around the number are accepted when text is parsed.
                EXPECT_EQ(Some<std::u16string>(u" 12 ").GetOrElse([] { return StructUtil::Wrap(0); }), 12);
            }},
        {"Some of null is defined and gives null",
            [] {
                const auto some = Some(std::shared_ptr<Record>());
                // Being defined depends on how the option was made, not on the value, so a null
                // pointer inside still counts.
                EXPECT_TRUE(some.IsDefined());
                EXPECT_EQ(some.Get(), nullptr);
            }},
        {"GetOrException without argument on None",
            [] {
                try {
                    // Caught by hand because the message matters too; FAIL is reached only if
                    // nothing was thrown.
                    None<int>().GetOrException();
                    FAIL();
                } catch (const InvalidOperationException& e) {
                    EXPECT_STREQ(e.what(), "Option is Empty");
                }
            }},
        {"GetOrException with an exception throws that one",
            [] {
                EXPECT_THROW(None<int>().GetOrException(FormatException("given")), FormatException);
                // An exception pointer is rethrown with its own type, just like an exception
                // object.
                EXPECT_THROW(None<int>().GetOrException(std::make_exception_ptr(FormatException())), FormatException);
                // On a Some the given exception is ignored.
                EXPECT_EQ(Some(4).GetOrException(FormatException()), 4);
            }},
        {"Map on Some is Some even of null",
            [] {
                // A null result from the function is kept as a defined value and does not become
                // None.
                const auto mapped = Some(1).Map([](int) { return std::shared_ptr<Record>(); });
                EXPECT_TRUE(mapped.IsDefined());
                EXPECT_EQ(mapped.Get(), nullptr);
            }},
        {"Map on None skips the function",
            [] {
                bool called = false;
                EXPECT_FALSE(None<int>()
                                 .Map([&](int v) {
                                     called = true;
                                     return v;
                                 })
                                 .IsDefined());
                EXPECT_FALSE(called);
            }},
        {"Map to a wrapper unwraps",
            [] { EXPECT_EQ(Some(2).Map([](int v) { return StructUtil::Wrap(v * 3); }).Get(), 6); }},
        {"FlatMap on Some is the function's object",
            [] {
                const auto inner = Some<std::u16string>(u"x");
                // The function's option is returned as it is, without wrapping it again or copying
                // it into a new object.
                EXPECT_TRUE(Some(1).FlatMap([&](int) { return inner; }).IsSameObject(inner));
                EXPECT_FALSE(None<int>().FlatMap([&](int) { return inner; }).IsDefined());
            }},
        {"Each calls once on Some, never on None",
            [] {
                int calls = 0;
                Some(1).Each([&](int) { ++calls; });
                // Adds nothing to the count, because None holds no value to pass on.
                None<int>().ForEach([&](int) { ++calls; });
                EXPECT_EQ(calls, 1);
            }},
    };
    for (const Case& c : cases) {
        // Adds the case name to each failure message inside this round of the loop.
        SCOPED_TRACE(c.name);
        c.check();
    }
}

TEST(OptionTest, RecordsAreShared)
{
    const auto record = std::make_shared<Record>();
    const auto some = Some(record);
    some.Get()->point = 9;
    // The write went through the option's pointer, yet the outer pointer sees the 9, so both lead
    // to one record.
    EXPECT_EQ(record->point, 9);
}

} // namespace
} // namespace game
