/*
 * Checks a block cipher in CBC mode whose block, key and IV are 32 bytes each: against a known
 * vector, against the chaining rule worked out by hand, and with wrong sizes. No padding is added,
 * so the output is as long as the input. Both directions return an optional, which is empty when a
 * size is wrong.
 */
#include <gtest/gtest.h>

#include <string>

#include "Rijndael256.h"

namespace platform {
namespace {

using Bytes = Rijndael256::Bytes;

// Reads two digits for each byte; an odd digit at the end is dropped.
Bytes FromHex(const std::string& hex)
{
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

Bytes Filled(std::size_t size, std::uint8_t seed)
{
    Bytes out(size);
    for (std::size_t i = 0; i < size; ++i) {
        // Wraps at 256 through the cast: with seed 42, byte 31 is 42 + 217 = 259, stored as 3. The
        // blocks differ from each other, so mixing them up would show.
        out[i] = static_cast<std::uint8_t>(seed + i * 7);
    }
    return out;
}

// Published Rijndael-256/256 test vector: key 80 00 .. 00, zero plaintext.
// With a zero IV, the first CBC block equals the ECB block.
TEST(Rijndael256Test, PassesKnownAnswerVector)
{
    Bytes key(32, 0);
    key[0] = 0x80;
    const Bytes zeroIv(32, 0);
    const Bytes plain(32, 0);
    const auto cipher = Rijndael256::EncryptCbc(plain, key, zeroIv);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(*cipher, FromHex("E62ABCE069837B65309BE4EDA2C0E149FE56C07B7082D3287F592C4A4927A277"));
    EXPECT_EQ(Rijndael256::DecryptCbc(*cipher, key, zeroIv), plain);
}

TEST(Rijndael256Test, ChainsBlocksAndRoundTrips)
{
    const Bytes key = Filled(32, 3);
    const Bytes iv = Filled(32, 101);
    const Bytes plain = Filled(96, 42);
    const auto cipher = Rijndael256::EncryptCbc(plain, key, iv);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), plain.size());

    // Block two is block one's ciphertext used as the IV of a one-block pass.
    const Bytes firstBlock(cipher->begin(), cipher->begin() + 32);
    const auto second = Rijndael256::EncryptCbc(std::span(plain).subspan(32, 32), key, firstBlock);
    ASSERT_TRUE(second);
    EXPECT_TRUE(std::equal(second->begin(), second->end(), cipher->begin() + 32));

    EXPECT_EQ(Rijndael256::DecryptCbc(*cipher, key, iv), plain);
    EXPECT_EQ(Rijndael256::EncryptCbc(plain, key, iv), cipher) << "deterministic";
}

TEST(Rijndael256Test, RejectsWrongSizes)
{
    struct Case {
        std::size_t data, key, iv;
    };
    // Data has to be a multiple of 32 bytes. Keys of 16 and 24 bytes, usual for AES, are refused
    // here, and so is a 16-byte IV.
    const Case cases[] = {{31, 32, 32}, {33, 32, 32}, {32, 16, 32}, {32, 24, 32}, {32, 32, 16}};
    for (const Case& c : cases) {
        const Bytes data(c.data), key(c.key), iv(c.iv);
        EXPECT_FALSE(Rijndael256::EncryptCbc(data, key, iv)) << c.data << "/" << c.key << "/" << c.iv;
        EXPECT_FALSE(Rijndael256::DecryptCbc(data, key, iv)) << c.data << "/" << c.key << "/" << c.iv;
    }
    // Zero is a valid multiple, so the result is an optional holding an empty vector, not an empty
    // optional.
    EXPECT_EQ(Rijndael256::EncryptCbc({}, Bytes(32), Bytes(32)), Bytes {}) << "no blocks, no bytes";
}

} // namespace
} // namespace platform
