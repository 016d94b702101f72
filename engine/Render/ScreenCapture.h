#pragma once
// Screenshots as PNG files. A request is written once the current frame has been drawn; a relative
// name is placed in the base folder (the app's data folder).
#include <string>
#include <vector>

namespace engine {

class RenderDevice;

class ScreenCapture final {
public:
    static void SetBaseFolder(std::string folder);
    static void CaptureScreenshot(const std::string& fileName);
    // Called by the frame loop after drawing: writes every pending request. Returns how many were written.
    static int WritePending(const RenderDevice& device);
    static bool HasPending() { return !pending.empty(); }
    // Writes the frame now, replacing the file atomically (temporary file, then rename).
    static bool Save(const RenderDevice& device, const std::string& path);

private:
    static std::string Resolve(const std::string& fileName);

    static inline std::string baseFolder;
    static inline std::vector<std::string> pending;
};

} // namespace engine
