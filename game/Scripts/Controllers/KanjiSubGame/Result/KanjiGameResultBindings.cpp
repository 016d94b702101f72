/*
 * Keeps one map from game type to factory; Create calls the factory, so each result screen gets
 * its own binding.
 */
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBindings.h"

#include <map>

namespace game {

namespace {

using Type = Enums::KanjiGameType;

std::map<Type, KanjiGameResultBindings::Factory>& Table()
{
    // Built on the first call, so registering works whatever the order of static initialization.
    static std::map<Type, KanjiGameResultBindings::Factory> table {};
    return table;
}

} // namespace

void KanjiGameResultBindings::Register(Type type, Factory factory) { Table()[type] = std::move(factory); }

void KanjiGameResultBindings::Unregister(Type type) { Table().erase(type); }

bool KanjiGameResultBindings::Contains(Type type) { return Table().contains(type); }

std::unique_ptr<KanjiGameResultBinding> KanjiGameResultBindings::Create(Type type)
{
    const auto found = Table().find(type);
    // An empty factory counts as no entry, since calling it would throw.
    return found == Table().end() || !found->second ? nullptr : found->second();
}

} // namespace game
