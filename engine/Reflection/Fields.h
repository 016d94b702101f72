#pragma once
// Field tables: a record lists its fields once, in declaration order, with their access and its base
// class. The JSON mapper and the save-file codec both walk this one table.
//
//   class Row : public RowBase {
//   public:
//       using Base = RowBase;                       // engine::NoBase when there is none
//       static constexpr auto Fields()
//       {
//           return std::tuple{engine::Field{"point", &Row::point, engine::Access::Protected}};
//       }
//   ...
//   };
#include <tuple>
#include <type_traits>

namespace engine {

enum class Access { Public, Protected, Private };

template <class Owner, class Member>
struct Field {
    using OwnerType = Owner;
    using MemberType = Member;

    const char* name;
    Member Owner::*pointer;
    Access access;

    Member& Of(Owner& owner) const { return owner.*pointer; }
    const Member& Of(const Owner& owner) const { return owner.*pointer; }
};

template <class Owner, class Member>
Field(const char*, Member Owner::*, Access) -> Field<Owner, Member>;

struct NoBase {};

template <class T>
concept Reflected = requires
{
    T::Fields();
    typename T::Base;
};

template <class T>
inline constexpr bool HasReflectedBase = Reflected<T> && !std::is_same_v<typename T::Base, NoBase>;

// Calls visit(field) for each field T itself declares, in declaration order.
template <Reflected T, class Visit>
constexpr void ForEachOwnField(Visit&& visit)
{
    std::apply([&](const auto&... field) { (visit(field), ...); }, T::Fields());
}

// Calls visitClass.template operator()<C>() for T, then for each base from the nearest upwards.
template <Reflected T, class VisitClass>
constexpr void ForEachClassUpwards(VisitClass&& visitClass)
{
    visitClass.template operator()<T>();
    if constexpr (HasReflectedBase<T>)
        ForEachClassUpwards<typename T::Base>(visitClass);
}

} // namespace engine
