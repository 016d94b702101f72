#pragma once
// Behind a share button: saves a screenshot of the screen into the data folder and hands it, with the
// share text and the store page link, to the share sheet. Touches are blocked from the capture
// request until the screenshot is there, or until the wait gives up.
#include "Framework/CustomBehaviour.h"
#include "Routines/Routine.h"

#include <functional>
#include <string>

namespace game {

class ShareController : public CustomBehaviour {
public:
    static inline const std::string ShareText = "#Quorrin2";
    static inline const std::string ImageFileName = "ShareImage.png";
    // Real seconds after which a screenshot that has not appeared counts as failed.
    static constexpr float ScreenshotTimeoutSeconds = 5.0f;

    // What the share reaches outside the game; the platform's by default.
    struct Services {
        std::function<std::string()> persistentDataPath;
        std::function<bool(const std::string& path)> fileExists;
        std::function<void(const std::string& path)> deleteFile;
        // Captures the screen at the end of the frame into a file relative to the data folder.
        std::function<void(const std::string& fileName)> captureScreenshot;
        std::function<void(const std::string& text, const std::string& link, const std::string& imagePath)> shareSheet;
    };
    static Services PlatformServices();
    // The store page of this program: "/store/apps/details" with its package identifier as "id".
    static std::string StoreLink();

    Services services = PlatformServices();

    // The button's handler.
    void Share();

protected:
    void OnDisable() override;

private:
    engine::Routine ShareRoutine();
    void Unblock();

    bool blocking = false;
};

} // namespace game
