/*
 * Writes a player record straight into a msgpack buffer as one map of named fields. Pack fixes the
 * order of the fields, and small helpers write each key followed by its value. Msgpack puts counts
 * ahead of contents, so every map or array header here must agree with what is written after it.
 * Nothing is kept between calls; the bytes go to the caller's buffer.
 */
#pragma once
// The player record packed with msgpack-cxx into the same map shape, for comparison with our packer.
#include <msgpack.hpp>

#include <string>

#include "Entities/User/UserData2.h"
#include "Text/Utf.h"

namespace bench {

class MsgpackCxxPacker final {
public:
    static void Pack(msgpack::sbuffer& buffer, const game::UserData2& record)
    {
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        // Must equal the number of keys written below: eleven plain fields and two lists. If a
        // field is added without raising it, a reader ends the map early and takes the rest for
        // something else.
        packer.pack_map(13);
        Int(packer, "saveDataVersion", record.saveDataVersion);
        Text(packer, "userName", record.userName);
        Int(packer, "coin", record.coin);
        Int(packer, "completeCoin", record.completeCoin);
        Int(packer, "mile", record.mile);
        Text(packer, "lastNetworkAvailableTimeString", record.lastNetworkAvailableTimeString);
        Text(packer, "lastStartedTimeString", record.lastStartedTimeString);
        Text(packer, "beforeStartedTimeString", record.beforeStartedTimeString);
        Int(packer, "playingDays", record.playingDays);
        Int(packer, "loginRewardGotPlayingDays", record.loginRewardGotPlayingDays);
        Text(packer, "adHideLimitTimeString", record.adHideLimitTimeString);
        Key(packer, "keyIntValuePairKeyList");
        ListOf(packer, record.keyIntValuePairKeyList, [&](const std::u16string& text) { Raw(packer, text); });
        Key(packer, "keyIntValuePairValueList");
        ListOf(packer, record.keyIntValuePairValueList, [&](int value) { packer.pack_int32(value); });
    }

private:
    using Packer = msgpack::packer<msgpack::sbuffer>;

    // The length is in bytes and must precede the body, hence the two calls.
    static void Key(Packer& packer, const char* name)
    {
        const std::string key(name);
        packer.pack_str(static_cast<std::uint32_t>(key.size()));
        packer.pack_str_body(key.data(), static_cast<std::uint32_t>(key.size()));
    }
    // Converts to UTF-8 first, as msgpack strings require, and takes the length from the converted
    // bytes: two kanji of one UTF-16 unit each give a length of 6.
    static void Raw(Packer& packer, const std::u16string& text)
    {
        const std::string utf8 = engine::ToUtf8(text);
        packer.pack_str(static_cast<std::uint32_t>(utf8.size()));
        packer.pack_str_body(utf8.data(), static_cast<std::uint32_t>(utf8.size()));
    }
    // The library picks the shortest encoding for the value, so 1 takes one byte and 1250 takes
    // three.
    static void Int(Packer& packer, const char* name, int value)
    {
        Key(packer, name);
        packer.pack_int32(value);
    }
    static void Text(Packer& packer, const char* name, const std::u16string& value)
    {
        Key(packer, name);
        Raw(packer, value);
    }
    // Writes a list as a map of four entries, not as a bare array. The element callback must pack
    // exactly one value per call, since the array header has already promised that many.
    template <class T, class Element>
    static void ListOf(Packer& packer, const game::List<T>& list, Element&& element)
    {
        packer.pack_map(4);
        Key(packer, "_items");
        packer.pack_array(static_cast<std::uint32_t>(list.Items().size()));
        for (const T& item : list.Items())
            element(item);
        // The count is stored again beside the array, whose own length comes from Items().
        Key(packer, "_size");
        packer.pack_int32(list.Count());
        Key(packer, "_version");
        packer.pack_int32(list.Version());
        Key(packer, "_syncRoot");
        packer.pack_nil();
    }
};

} // namespace bench
