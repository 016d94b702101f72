/*
 * Queues screenshot requests by full path and writes them from the drawn frame when WritePending
 * runs. Each goes through a temporary file, so the final name appears only with a complete image.
 */
#include "Render/ScreenCapture.h"

#include "Log/Debug.h"
#include "Render/RenderDevice.h"

#include <filesystem>
#include <string>

namespace engine {

void ScreenCapture::SetBaseFolder(std::string folder) { baseFolder = std::move(folder); }

void ScreenCapture::CaptureScreenshot(const std::string& fileName)
{
    if (fileName.empty()) {
        Debug::LogWarning("[ScreenCapture] empty file name; nothing captured");
        return;
    }
    // Resolved now, so a later change of base folder does not move requests already queued.
    pending.push_back(Resolve(fileName));
}

std::string ScreenCapture::Resolve(const std::string& fileName)
{
    const std::filesystem::path path(fileName);
    if (path.is_absolute() || baseFolder.empty())
        return fileName;
    return (std::filesystem::path(baseFolder) / path).string();
}

int ScreenCapture::WritePending(const RenderDevice& device)
{
    int written = 0;
    std::vector<std::string> requests;
    // Emptying the queue first means a failed request is logged and dropped, not retried on the
    // next frame.
    requests.swap(pending);
    for (const std::string& path : requests)
        written += Save(device, path) ? 1 : 0;
    return written;
}

bool ScreenCapture::Save(const RenderDevice& device, const std::string& path)
{
    // Kept beside the target so that the rename stays within one folder.
    const std::string temporary = path + ".tmp";
    if (!device.SavePng(temporary))
        return false;
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Debug::LogError("[ScreenCapture] cannot write " + path + ": " + error.message());
        // This call overwrites error, so the message has to be logged before it.
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace engine
