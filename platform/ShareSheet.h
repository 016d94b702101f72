#pragma once

#include <string>

namespace platform {

// Stand-in for the phone's share sheet: puts the text and the link on the
// clipboard and reports what it did with the three values.
class ShareSheet final {
public:
    struct Report {
        bool copied = false; // the clipboard now holds clipboardText
        std::string clipboardText; // text and link, separated by a space
        bool imageFound = false; // the screenshot file exists
        std::string message; // one line for the player or the log
    };

    static Report Share(const std::string& text, const std::string& link, const std::string& imagePath);
};

} // namespace platform
