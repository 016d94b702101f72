/*
 * Runs stored builders on root objects and keeps a shared table of templates by path.
 */
#include "Core/Template.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Registry()
{
    // Created on first use, so registering from another static initializer works in any order.
    static std::map<std::string, std::shared_ptr<const Template>, std::less<>> registry;
    return registry;
}

} // namespace

void Template::Build(GameObject& root) const
{
    if (builder_)
        builder_(root);
}

void Template::Register(std::string path, Template prefab)
{
    // Registering a path again replaces its entry; holders of the old pointer keep their template.
    Registry()[std::move(path)] = std::make_shared<const Template>(std::move(prefab));
}

std::shared_ptr<const Template> Template::Find(std::string_view path)
{
    const auto found = Registry().find(path);
    return found == Registry().end() ? nullptr : found->second;
}

void Template::ClearRegistry() { Registry().clear(); }

} // namespace engine
