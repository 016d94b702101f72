/*
 * Runs one share as a coroutine: it removes the old image, requests a capture, blocks touches,
 * polls for the new file and opens the share sheet. All file, capture and sheet calls go through
 * the replaceable services table. The blocking flag records whether this object holds the touch
 * block, so each way out can call Unblock.
 */
#include "Controllers/Commons/ShareController.h"

#include "Controllers/Overlay/ImageFadeController.h"
#include "DataFolder.h"
#include "Managers/OverlayUIManager.h"
#include "PackageManager.h"
#include "Render/ScreenCapture.h"
#include "Routines/Wait.h"
#include "ShareSheet.h"
#include "Time/Time.h"

#include <filesystem>

#ifndef QUORRIN_STORE_HOST
// Only a default: a build that defines the macro itself keeps its own host.
#define QUORRIN_STORE_HOST "store.quorrin2.example"
#endif

namespace game {

ShareController::Services ShareController::PlatformServices()
{
    Services services;
    services.persistentDataPath = [] { return platform::DataFolder::Path().string(); };
    services.fileExists = [](const std::string& path) {
        // The error_code overloads do not throw on file system errors. Here an error reads as "no
        // such file", and in deleteFile it is ignored.
        std::error_code error;
        return std::filesystem::is_regular_file(path, error);
    };
    services.deleteFile = [](const std::string& path) {
        std::error_code error;
        std::filesystem::remove(path, error);
    };
    services.captureScreenshot = [](const std::string& fileName) {
        engine::ScreenCapture::CaptureScreenshot(fileName);
    };
    services.shareSheet = [](const std::string& text, const std::string& link, const std::string& imagePath) {
        platform::ShareSheet::Share(text, link, imagePath);
    };
    return services;
}

std::string ShareController::StoreLink()
{
    return std::string("https://") + QUORRIN_STORE_HOST +
        "/store/apps/details?id=" + platform::PackageManager::getPackageName();
}

void ShareController::Share() { StartRoutine(ShareRoutine()); }

engine::Routine ShareController::ShareRoutine()
{
    // The capture takes only the file name while the polling uses the full path, so both must lead
    // to the same file in the data folder.
    const std::string path = services.persistentDataPath() + "/" + ImageFileName;
    GameLog::Log(u"@@@ Share: {0}", engine::ToUtf16(path));
    // An image left from an earlier share would satisfy the loop below at once, and the old
    // picture would be shared.
    services.deleteFile(path);
    services.captureScreenshot(ImageFileName);
    OverlayUIManager::Instance().F().Fade().BlockAlpha();
    blocking = true;

    // The screenshot writer renames a finished file into place, so a file that exists is complete.
    const float start = engine::Time::unscaledTime();
    while (!services.fileExists(path)) {
        // Unscaled time keeps running when the game's time scale is 0, so the wait also ends on a
        // paused screen.
        if (engine::Time::unscaledTime() - start >= ScreenshotTimeoutSeconds) {
            Unblock();
            GameLog::Error(
                u"@@@ Share: no screenshot after {0} seconds: {1}", ScreenshotTimeoutSeconds, engine::ToUtf16(path));
            co_return;
        }
        co_await engine::Wait::NextFrame();
    }
    GameLog::Log(u"@@@ Share: screenshot saved");
    // Touches are released before the sheet opens, since nothing later in the routine would do it.
    Unblock();
    services.shareSheet(ShareText, StoreLink(), path);
}

void ShareController::Unblock()
{
    // Makes repeated calls harmless: OnDisable after a finished share must not lift a block that
    // something else has put on since.
    if (!blocking)
        return;
    blocking = false;
    // The overlay may already be gone when this is called from OnDisable, so it is looked up
    // without being assumed to exist.
    if (OverlayUIManager* overlay = OverlayUIManager::LastInstance(); overlay != nullptr && overlay->FOrNull())
        overlay->F().Fade().UnblockAlpha();
}

// A share stopped half-way (its object disabled or destroyed) lets go of the touches it held.
void ShareController::OnDisable() { Unblock(); }

} // namespace game
