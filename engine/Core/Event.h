#pragma once
// A list of handlers called in the order added. A handler added for an owner object is dropped once the
// owner is destroyed, so it never touches a dead object.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event final {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) { return AddEntry(std::move(handler), nullptr); }
    template <class Owner>
    int Add(const Owner& owner, Handler handler)
    {
        return AddEntry(std::move(handler), owner.lifeline());
    }
    void Remove(int id)
    {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { entries_.clear(); }
    std::size_t count() const { return entries_.size(); }

    // Calls the handlers present when the call begins; one removed meanwhile is skipped.
    void Invoke(Args... args)
    {
        std::erase_if(entries_, [](const Entry& entry) { return entry.owner && !*entry.owner; });
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot)
            if (IsRegistered(entry.id) && (!entry.owner || *entry.owner))
                entry.handler(args...);
    }

private:
    struct Entry {
        int id = 0;
        Handler handler;
        std::shared_ptr<const bool> owner;
    };

    int AddEntry(Handler handler, std::shared_ptr<const bool> owner)
    {
        entries_.push_back({nextId_, std::move(handler), std::move(owner)});
        return nextId_++;
    }
    bool IsRegistered(int id) const
    {
        return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
};

} // namespace engine
