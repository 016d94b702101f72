#pragma once
// The prepared support mail: a "mailto:" link with subject and a body quoting the machine and the
// app version, handed to the platform's link opener. The address and the domain named in the body
// are build settings (QUORRIN_SUPPORT_MAIL_ADDRESS, QUORRIN_SUPPORT_MAIL_DOMAIN).
#include <string>
#include <string_view>

namespace game {

class MailUtility final {
public:
    MailUtility() = delete;

    static const std::u16string supportMailAddress;
    static const std::u16string supportMailDomain; // with its leading "@"
    static inline const std::u16string subject = u"お問い合わせメール【Quorrin２】";

    static void OpenMailer();
    static std::u16string CreateMailBody();
    // The "mailto:" link OpenMailer opens.
    static std::string CreateMailLink();
    // Percent-encoding of every UTF-8 byte outside the unreserved characters of URIs.
    static std::string EscapeDataString(std::u16string_view text);
};

} // namespace game
