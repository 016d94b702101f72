/*
 * Runs the save file cipher both ways over bytes, UTF-16 text and Base64, using the IV and key of
 * SaveFileCipherSettings. The local Encrypt and Decrypt helpers fix those settings and both sizes
 * of 256, so a test that uses them varies just the data. Tests that change a setting call
 * CryptUtils directly. Damaged ciphertext and other settings must end in CryptographicError,
 * malformed Base64 in FormatException.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Framework/FormatException.h"
#include "SaveFileCipherSettings.h"
#include "Utility/CryptUtils.h"
#include "Utility/CryptographicError.h"

namespace {

using namespace game;
using Bytes = std::vector<std::uint8_t>;

Bytes Encrypt(const Bytes& plain)
{
    return CryptUtils::Encrypt(plain, SaveFileCipherSettings::IV, SaveFileCipherSettings::Key, 256, 256);
}

Bytes Decrypt(const Bytes& cipher)
{
    return CryptUtils::Decrypt(cipher, SaveFileCipherSettings::IV, SaveFileCipherSettings::Key, 256, 256);
}

// Fills the buffer with multiples of 7 cut to a byte, so neighbours differ and a lost or swapped
// byte shows up; a count of 4 gives 0, 7, 14, 21.
Bytes Counting(std::size_t count)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    return bytes;
}

TEST(CryptUtils, PaddingAlwaysAddsOneToThirtyTwoBytes)
{
    // Padding is added even when the length already fits a block, so it can be told from data: 31
    // bytes gain 1 and make 32, while 32 bytes gain a whole block and make 64.
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 32}, {1, 32}, {31, 32}, {32, 64}, {37, 64}, {64, 96}};
    for (const auto& [plainLength, cipherLength] : cases) {
        const Bytes plain = Counting(plainLength);
        const Bytes cipher = Encrypt(plain);
        EXPECT_EQ(cipher.size(), cipherLength) << plainLength;
        EXPECT_EQ(Decrypt(cipher), plain) << plainLength;
    }
}

TEST(CryptUtils, EmptyInputIsOneBlockOfPadding)
{
    const Bytes cipher = Encrypt({});
    const Bytes raw = CryptUtils::Decrypt(cipher, SaveFileCipherSettings::IV, SaveFileCipherSettings::Key, 256, 256);
    EXPECT_TRUE(raw.empty());
    // The same block enciphered as 32 bytes of value 32 followed by its own pad block.
    const Bytes padBlock(32, 32);
    // A block does not depend on what comes after it, so the first 32 bytes here must equal the
    // result for empty input.
    const Bytes withPad = Encrypt(padBlock);
    EXPECT_EQ(Bytes(withPad.begin(), withPad.begin() + 32), cipher);
}

TEST(CryptUtils, SameInputGivesIdenticalBytesAndKeyFormsAgree)
{
    const Bytes plain = Counting(100);
    EXPECT_EQ(Encrypt(plain), Encrypt(plain));
    const std::string_view keyText = SaveFileCipherSettings::Key;
    const Bytes keyBytes(keyText.begin(), keyText.end());
    EXPECT_EQ(CryptUtils::Encrypt(plain, SaveFileCipherSettings::IV, keyBytes, 256, 256), Encrypt(plain));
    EXPECT_NE(Encrypt(plain), plain);
}

TEST(CryptUtils, DamagedCiphertextIsRefused)
{
    const Bytes cipher = Encrypt(Counting(40));
    Bytes truncated(cipher.begin(), cipher.end() - 1);
    EXPECT_THROW(Decrypt(truncated), CryptographicError);
    EXPECT_THROW(Decrypt({}), CryptographicError);
    Bytes altered = cipher;
    // The 40 bytes leave 24 bytes of padding in the second block. Changing the last byte garbles
    // that block, and the padding no longer checks out.
    altered.back() ^= 0x01;
    EXPECT_THROW(Decrypt(altered), CryptographicError);
    EXPECT_THROW(CryptUtils::Decrypt(cipher, SaveFileCipherSettings::IV, "0123456789abcdef0123456789abcdef", 256, 256),
        CryptographicError);
}

TEST(CryptUtils, OnlyTheSaveFileSettingsAreAccepted)
{
    const Bytes plain = Counting(3);
    // Each of the three calls departs from the accepted settings in one argument: one size, then
    // the other, then the IV.
    EXPECT_THROW(CryptUtils::Encrypt(plain, SaveFileCipherSettings::IV, SaveFileCipherSettings::Key, 128, 256),
        CryptographicError);
    EXPECT_THROW(CryptUtils::Encrypt(plain, SaveFileCipherSettings::IV, SaveFileCipherSettings::Key, 256, 128),
        CryptographicError);
    EXPECT_THROW(CryptUtils::Encrypt(plain, "short", SaveFileCipherSettings::Key, 256, 256), CryptographicError);
}

TEST(CryptUtils, TextAndBase64FormsRoundTrip)
{
    const auto& iv = SaveFileCipherSettings::IV;
    const auto& key = SaveFileCipherSettings::Key;
    const std::u16string text = u"漢字力 test";
    const Bytes cipher = CryptUtils::EncryptString(text, iv, key, 256, 256);
    EXPECT_EQ(cipher.size(), 32U);
    EXPECT_EQ(CryptUtils::DecryptString(cipher, iv, key, 256, 256), text);
    // Lengths up to 31 give 32 cipher bytes, which is 44 Base64 characters with one "=" at the
    // end; 32 and 33 give 64 bytes, which is 88 characters with two.
    for (std::size_t length : {0, 1, 2, 3, 31, 32, 33}) {
        const Bytes plain = Counting(length);
        const std::u16string base64 = CryptUtils::EncryptToBase64(plain, iv, key, 256, 256);
        EXPECT_EQ(base64.size() % 4, 0U);
        EXPECT_EQ(CryptUtils::DecryptFromBase64(base64, iv, key, 256, 256), plain) << length;
    }
    const std::u16string base64Text = CryptUtils::EncryptStringToBase64(text, iv, key, 256, 256);
    EXPECT_EQ(CryptUtils::DecryptStringFromBase64(base64Text, iv, key, 256, 256), text);
    EXPECT_THROW(CryptUtils::DecryptFromBase64(u"abc", iv, key, 256, 256), FormatException);
    EXPECT_THROW(CryptUtils::DecryptFromBase64(u"ab!d", iv, key, 256, 256), FormatException);
}

} // namespace
