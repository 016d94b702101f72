#pragma once
// A template ("prefab"): a named builder that fills a fresh root object with components and children.
// Object::Instantiate(template, parent) runs it under the parent; templates can be registered by path.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class Template final {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    bool IsValid() const { return static_cast<bool>(builder_); }
    void Build(GameObject& root) const;

    // Templates by resource path ("Prefabs/Popup/OkPopup"), for code that loads them by path.
    static void Register(std::string path, Template prefab);
    // The registered template, or null when none has that path.
    static std::shared_ptr<const Template> Find(std::string_view path);
    static void ClearRegistry();

private:
    std::string name_;
    Builder builder_;
};

} // namespace engine
