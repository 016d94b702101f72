#pragma once
// The achievement list on a recycling list: one row per row of the achievement table, in table order,
// each with its first attain entry of the achievement record.
#include "Core/Ref.h"
#include "Entities/User/UserAchievement2.h"
#include "Framework/CustomBehaviour.h"
#include "Views/Scroll/IInfiniteScrollSetup.h"

#include <memory>

namespace game {

class InfiniteScroll;

class ChronologyListController final : public CustomBehaviour, public IInfiniteScrollSetup {
public:
    engine::Ref<InfiniteScroll> infiniteScroll;

    int Max() const { return max; }
    const std::shared_ptr<UserAchievement2>& UserAchievement() const { return userAchievement; }

    // The stored achievement record, or an empty one.
    void LoadUserAchievement();
    void SetEnableInfiniteScroll(bool value);
    void ResetList();
    // The first attain entry of the achievement at index, or null.
    const UserAchievement2::AttainData2* FindAttainData(int index) const;

    void OnPostSetupItems() override;
    void OnUpdateItem(int itemCount, engine::GameObject& item) override;

protected:
    void Awake() override;

private:
    int max = 0;
    int updateItemListener = 0; // the scroll's subscription, replaced when the list restarts
    std::shared_ptr<UserAchievement2> userAchievement = std::make_shared<UserAchievement2>();
};

} // namespace game
