#pragma once
// A handle to a loaded scene; invalid once the scene is unloaded.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class SceneData;

class Scene final {
public:
    Scene() = default;

    bool IsValid() const { return !data_.expired(); }
    bool isLoaded() const { return IsValid(); }
    // The name it was loaded by (kept after unloading).
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;
    bool operator==(const Scene& other) const { return handle_ == other.handle_; }

private:
    friend class SceneData;
    friend class SceneSystem;
    explicit Scene(const std::shared_ptr<SceneData>& data);
    SceneData* data() const { return data_.lock().get(); }

    std::weak_ptr<SceneData> data_;
    std::string name_;
    int handle_ = 0;
};

} // namespace engine
