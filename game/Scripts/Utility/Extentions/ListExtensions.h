/*
 * Builds its queries from a few primitives: the yes-or-no tests rest on FindOption, the end
 * lookups on ElementAtOption, and FlatMap on Map and Flatten, so a change to one of these reaches
 * the methods above it. Callbacks go through std::invoke, so member pointers work as well as
 * lambdas. Source order is kept throughout, and no state is held between calls.
 */
#pragma once
// The functional list toolkit: finders that answer an Option, and maps, filters and folds that
// leave their source alone and give new lists. (The mutating toolkit is game::framework's.)
#include "Framework/List.h"
#include "Framework/Option.h"
#include "Framework/StructUtil.h"
#include "Framework/ValueText.h"

#include <functional>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>

namespace game::utility {

class ListExtensions final {
public:
    // Stops at the first match, so finder is not called for the elements after it.
    template <class T, class Predicate>
    static Option<T> FindOption(const List<T>& values, Predicate&& finder)
    {
        for (const T& value : values)
            if (std::invoke(finder, value))
                return Some(value);
        // The qualification is needed: inside this class a plain None names the predicate test
        // below, which hides the namespace's function.
        return game::None<T>();
    }

    template <class T>
    static Option<T> ElementAtOption(const List<T>& values, int idx)
    {
        // Both bounds are tested before the list is indexed, so a negative idx or one equal to
        // Count gives None.
        return idx >= 0 && idx < values.Count() ? Some(values[idx]) : game::None<T>();
    }

    template <class T, class Predicate>
    static List<T> Filter(const List<T>& values, Predicate&& filter)
    {
        List<T> kept;
        for (const T& value : values)
            if (std::invoke(filter, value))
                kept.Add(value);
        return kept;
    }

    template <class T, class Predicate>
    static List<T> FilterNot(const List<T>& values, Predicate&& filter)
    {
        return Filter(values, [&](const T& value) { return !std::invoke(filter, value); });
    }

    // A mapper to WrappedInt (and the other wrappers) gives a list of the wrapped primitive.
    template <class T, class Mapper>
    static auto Map(const List<T>& values, Mapper&& mapper)
    {
        using Result = std::invoke_result_t<Mapper&, const T&>;
        // Unwrapped gives the element type and Unwrap the value, so the two must agree for each
        // wrapper.
        List<typename Unwrapped<Result>::Type> mapped;
        for (const T& value : values)
            mapped.Add(Unwrap(std::invoke(mapper, value)));
        return mapped;
    }

    template <class T>
    static List<std::pair<T, int>> ZipWithIndex(const List<T>& values)
    {
        // Positions count from zero: a, b becomes (a, 0), (b, 1).
        List<std::pair<T, int>> zipped;
        int index = 0;
        for (const T& value : values)
            zipped.Add({value, index++});
        return zipped;
    }

    // A folder answering a wrapper folds over its Value.
    template <class T, class E, class Folder>
    static E FoldLeft(const List<T>& values, E seed, Folder&& folder)
    {
        // The seed's type fixes the type of the whole fold, because each answer is cast back to E
        // before the next step. With an int seed, a folder that answers 2.7 carries on with 2. An
        // empty list gives the seed back.
        E accumulator = std::move(seed);
        for (const T& value : values)
            accumulator = static_cast<E>(Unwrap(std::invoke(folder, accumulator, value)));
        return accumulator;
    }

    // The first element serves as the seed and the rest are folded onto it from the left: 5, 3, 1
    // under subtraction gives (5 - 3) - 1 = 1.
    template <class T, class Reducer>
    static Option<T> ReduceLeftOption(const List<T>& values, Reducer&& reducer)
    {
        // Must come before values[0] is read; an empty list has no seed to offer.
        if (values.Count() == 0)
            return game::None<T>();
        // A single element is the answer as it stands, and the reducer is not called.
        if (values.Count() == 1)
            return Some(values[0]);
        return Some(FoldLeft(values.GetRange(1, values.Count() - 1), values[0], reducer));
    }

    template <class T>
    static Option<T> FirstOption(const List<T>& values)
    {
        return ElementAtOption(values, 0);
    }

    template <class T>
    static Option<T> LastOption(const List<T>& values)
    {
        // For an empty list the index is -1, which ElementAtOption answers with None.
        return ElementAtOption(values, values.Count() - 1);
    }

    template <class T>
    static List<T> Flatten(const List<List<T>>& lists)
    {
        List<T> flat;
        for (const List<T>& inner : lists)
            for (const T& value : inner)
                flat.Add(value);
        return flat;
    }

    // Undefined options are skipped, and IsDefined is asked before Get, so the result may be
    // shorter than the source.
    template <class T>
    static List<T> Flatten(const List<Option<T>>& options)
    {
        List<T> flat;
        for (const Option<T>& option : options)
            if (option.IsDefined())
                flat.Add(option.Get());
        return flat;
    }

    // The mapper may answer lists or Options, as Flatten has an overload for each; with Options
    // this maps and filters at once. The result is declared with the source's element type, so the
    // mapper's inner values must fit T.
    template <class T, class Mapper>
    static List<T> FlatMap(const List<T>& values, Mapper&& mapper)
    {
        return Flatten(Map(values, mapper));
    }

    static std::u16string Join(const List<std::u16string>& values, std::u16string_view separator)
    {
        std::u16string joined;
        // The separator goes before each element but the first, so empty elements keep their
        // place: "a", "", "b" with "," gives "a,,b".
        for (int i = 0; i < values.Count(); ++i) {
            if (i > 0)
                joined += separator;
            joined += values[i];
        }
        return joined;
    }

    template <class T>
    static bool NonEmpty(const List<T>& values)
    {
        return values.Count() > 0;
    }

    template <class T>
    static bool IsEmpty(const List<T>& values)
    {
        return !NonEmpty(values);
    }

    template <class Sequence>
    static std::u16string MkString(const Sequence& sequence)
    {
        return MkString(sequence, u"", u"", u"");
    }

    template <class Sequence>
    static std::u16string MkString(const Sequence& sequence, std::u16string_view sep)
    {
        return MkString(sequence, u"", sep, u"");
    }

    // left, the elements' default texts between separators (a null record shows nothing), right.
    template <class Sequence>
    static std::u16string MkString(
        const Sequence& sequence, std::u16string_view left, std::u16string_view sep, std::u16string_view right)
    {
        // Each element is written with sep in front, and the surplus first one, which sits right
        // after left, is cut at the end. For 1, 2 with "[", "," and "]" the text grows to "[,1,2]"
        // and ends as "[1,2]".
        std::u16string text(left);
        bool any = false;
        using Element = std::ranges::range_value_t<const Sequence>;
        // The cast hands DefaultText the sequence's value type even where the iterator yields a
        // proxy, as std::vector<bool> does.
        for (const auto& element : sequence) {
            text += sep;
            text += DefaultText(static_cast<const Element&>(element));
            any = true;
        }
        text += right;
        // Without this test an empty sequence would lose the start of right, since no separator
        // was written there to cut.
        if (any)
            text.erase(left.size(), sep.size());
        return text;
    }

    template <class T, class Predicate>
    static bool Any(const List<T>& values, Predicate&& matcher)
    {
        // An empty list gives false here, and therefore true from None.
        return FindOption(values, matcher).IsDefined();
    }

    template <class T, class Predicate>
    static bool None(const List<T>& values, Predicate&& matcher)
    {
        return !Any(values, matcher);
    }

    template <class T, class Predicate>
    static bool All(const List<T>& values, Predicate&& matcher)
    {
        // Looks for a counterexample, so the first failing element ends the search, and an empty
        // list gives true.
        return !FindOption(values, [&](const T& value) { return !std::invoke(matcher, value); }).IsDefined();
    }

    template <class T, class Predicate>
    static bool NotAll(const List<T>& values, Predicate&& matcher)
    {
        return !All(values, matcher);
    }

private:
    // Returns by value, so the result does not refer into the mapper's temporary.
    template <class V>
    static auto Unwrap(V&& value)
    {
        if constexpr (Wrapper<std::decay_t<V>>)
            return value.Value;
        else
            return std::forward<V>(value);
    }

    template <class V>
    static std::u16string DefaultText(const V& value)
    {
        // The comparison with nullptr is compiled just for types that allow it. A null element
        // still keeps its separators: a, null, b with "," reads "a,,b".
        if constexpr (NullablePointer<V>)
            return value == nullptr ? std::u16string() : ValueText::Of(value);
        else
            return ValueText::Of(value);
    }
};

} // namespace game::utility
