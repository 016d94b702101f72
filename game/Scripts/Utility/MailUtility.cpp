/*
 * Assembles the support mail in stages: CreateMailBody fills the template with device and version
 * details, CreateMailLink escapes subject and body into a link, and OpenMailer passes that link to
 * the platform. The body is built anew on each call.
 */
#include "Utility/MailUtility.h"

#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"
#include "Plugins/VersionPlugin.h"
#include "SystemInfo.h"
#include "Text/Utf.h"
#include "UrlOpener.h"

#include <cstdio>

#ifndef QUORRIN_SUPPORT_MAIL_ADDRESS
// Takes effect only when the build has not defined the macro itself.
#define QUORRIN_SUPPORT_MAIL_ADDRESS "support@quorrin2.example"
#endif
#ifndef QUORRIN_SUPPORT_MAIL_DOMAIN
#define QUORRIN_SUPPORT_MAIL_DOMAIN "@quorrin2.example"
#endif

namespace game {

// Both texts are set by a call during start-up, so static initialisers in other source files
// cannot rely on them being filled.
const std::u16string MailUtility::supportMailAddress = engine::ToUtf16(QUORRIN_SUPPORT_MAIL_ADDRESS);
const std::u16string MailUtility::supportMailDomain = engine::ToUtf16(QUORRIN_SUPPORT_MAIL_DOMAIN);

std::string MailUtility::EscapeDataString(std::u16string_view text)
{
    std::string escaped;
    // The bytes are taken as unsigned, so that those above 0x7F are not sign-extended when
    // printed: "あ" is E3 81 82 and becomes "%E3%81%82".
    for (unsigned char c : engine::ToUtf8(text)) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            escaped += static_cast<char>(c);
        } else {
            // Room for "%", two hex digits and the terminator.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    return escaped;
}

std::u16string MailUtility::CreateMailBody()
{
    const std::u16string model = engine::ToUtf16(platform::SystemInfo::DeviceModel());
    const std::u16string system = engine::ToUtf16(platform::SystemInfo::OperatingSystem());
    GameLog::Log(u"@@@ SysInfo_DeviceModel:[{0}]", model);
    return TextFormat::Format(u"・お使いの機種：{0}\n"
                              u"・OSバージョン：{1}\n"
                              u"・アプリバージョン：{2}\n"
                              u"・お問い合わせ内容：詳しい内容をお書きください\n"
                              u"\n\n\n"
                              u"※「{3}」 からのメールを受信できるよう設定してください",
        model, system, VersionPlugin::GetBundleVersion(), supportMailDomain);
}

std::string MailUtility::CreateMailLink()
{
    // The address goes in unescaped, so the build setting must already suit a link. Subject and
    // body are escaped so that a "&" or a line break in them cannot end or split a field; a line
    // break becomes "%0A".
    return "mailto:" + engine::ToUtf8(supportMailAddress) + "?subject=" + EscapeDataString(subject) +
        "&body=" + EscapeDataString(CreateMailBody());
}

void MailUtility::OpenMailer() { platform::UrlOpener::OpenURL(CreateMailLink()); }

} // namespace game
