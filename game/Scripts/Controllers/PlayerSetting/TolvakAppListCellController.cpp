/*
 * Fills a cell's texts and icon from the entry its index selects and opens that entry's store page
 * on a tap, both behind the same index check.
 */
#include "Controllers/PlayerSetting/TolvakAppListCellController.h"

#include "Managers/Resources/ResourcesManager.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UrlOpener.h"

namespace game {

const std::vector<TolvakAppListCellController::Entry>& TolvakAppListCellController::Entries()
{
    static const std::vector<Entry> entries;
    return entries;
}

bool TolvakAppListCellController::HasEntry() const
{
    // With the list empty, index 0 already fails, since 0 < 0 is false.
    return cellIndex >= 0 && static_cast<std::size_t>(cellIndex) < Entries().size();
}

// cellIndex must be set before this runs; a later change alters the tap's target but not the texts
// already shown.
void TolvakAppListCellController::Start()
{
    if (!HasEntry())
        return;
    const Entry& entry = Entries()[static_cast<std::size_t>(cellIndex)];
    if (titleText)
        titleText->SetText(entry.title);
    if (descriptionText)
        descriptionText->SetText(entry.description);
    if (iconImage)
        iconImage->SetSprite(ResourcesManager::Instance().Load<engine::Sprite>(entry.iconPath));
}

void TolvakAppListCellController::OnClickCell()
{
    if (HasEntry())
        platform::UrlOpener::OpenURL(Entries()[static_cast<std::size_t>(cellIndex)].storeUrl);
}

} // namespace game
