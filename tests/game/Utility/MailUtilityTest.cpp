/*
 * Checks the support mail link by catching the URL handed to the opener: percent escaping first,
 * then the address, subject and body put together by OpenMailer.
 */
#include "Utility/MailUtility.h"
#include "Text/Utf.h"
#include "UrlOpener.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(MailUtilityTest, EscapesEverythingButTheUnreserved)
{
    EXPECT_EQ(MailUtility::EscapeDataString(u"aZ09-_.~ &?=\n"), "aZ09-_.~%20%26%3F%3D%0A");
    // The full-width digit is one UTF-16 unit but three UTF-8 bytes, and each byte gets its own
    // escape.
    EXPECT_EQ(MailUtility::EscapeDataString(u"２"), "%EF%BC%92");
}

TEST(MailUtilityTest, OpensTheMailLinkWithSubjectAndBody)
{
    std::string opened;
    platform::UrlOpener::SetHandler([&opened](const std::string& url) {
        opened = url;
        return true;
    });
    MailUtility::OpenMailer();
    // The handler holds a reference to the local string, so it is removed before that string goes
    // away.
    platform::UrlOpener::SetHandler({});

    const std::string prefix = "mailto:" + engine::ToUtf8(MailUtility::supportMailAddress) +
        "?subject=" + MailUtility::EscapeDataString(MailUtility::subject) + "&body=";
    // Stops the test on a mismatch, because substr below throws when the URL is shorter than the
    // prefix.
    ASSERT_EQ(opened.rfind(prefix, 0), 0u);
    const std::u16string body = MailUtility::CreateMailBody();
    EXPECT_EQ(opened.substr(prefix.size()), MailUtility::EscapeDataString(body));
    EXPECT_EQ(body.rfind(u"・お使いの機種：", 0), 0u);
    EXPECT_NE(body.find(u"\n・お問い合わせ内容：詳しい内容をお書きください\n\n\n\n※「" +
                  MailUtility::supportMailDomain + u"」 からのメールを受信できるよう設定してください"),
        std::u16string::npos);
}

} // namespace
} // namespace game
