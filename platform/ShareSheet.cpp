/*
 * Joins the text and the link, puts them on the clipboard through SDL and logs a summary of the
 * outcome; the image is only looked for, not copied.
 */
#include "ShareSheet.h"

#include <SDL.h>

#include <filesystem>

#include "PlatformLog.h"

namespace platform {

ShareSheet::Report ShareSheet::Share(const std::string& text, const std::string& link, const std::string& imagePath)
{
    Report report;
    // The space appears only when both parts are present, so a lone link carries no leading blank.
    report.clipboardText = link.empty() ? text : text.empty() ? link : text + " " + link;
    report.copied = SDL_SetClipboardText(report.clipboardText.c_str()) == 0;
    // With an error code the file test does not throw on a failed lookup; it just counts as no
    // image.
    std::error_code ignored;
    report.imageFound = !imagePath.empty() && std::filesystem::is_regular_file(imagePath, ignored);

    report.message = report.copied ? "Copied to the clipboard: " + report.clipboardText
                                   : std::string("Could not use the clipboard: ") + SDL_GetError();
    report.message += report.imageFound ? "; screenshot saved at " + imagePath : "; no screenshot";
    PlatformLog::Info("ShareSheet", report.message);
    return report;
}

} // namespace platform
