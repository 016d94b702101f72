#pragma once
// A type-keyed registry: Get<T> gives the one object of class T, made with its parameterless
// constructor on first request.
#include "Framework/GameLog.h"
#include "Framework/TypeName.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace game {

class ComponentManager final {
public:
    void Initialize()
    {
        GameLog::Log(u"[ComponentManager] Initialize.");
        map.clear();
    }

    template <class T>
    std::shared_ptr<T> Get()
    {
        if (const auto found = map.find(typeid(T)); found != map.end())
            return std::static_pointer_cast<T>(found->second);
        GameLog::Log(u"[ComponentManager] Create new component: {0}", TypeName16<T>());
        auto created = std::make_shared<T>();
        map[typeid(T)] = created;
        return created;
    }

    // Stores value under T, replacing an earlier one.
    template <class T>
    void Add(std::shared_ptr<T> value)
    {
        map[typeid(T)] = std::move(value);
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> map;
};

} // namespace game
