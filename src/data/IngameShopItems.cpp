/*
 * Maps a shop offer to its battle item through one switch that keeps no state.
 */
#include "data/IngameShopItems.h"

namespace Korvane {

ItemBlockType IngameShopItems::ToItemBlockType(IngameShopItemType type) {
    switch (type) {
    case IngameShopItemType::회복포션: return ItemBlockType::HP_Restore;
    case IngameShopItemType::회복포션_대: return ItemBlockType::HP_Restore_Great;
    case IngameShopItemType::스크롤_화염: return ItemBlockType::Fire;
    case IngameShopItemType::스크롤_번개: return ItemBlockType::Thunder;
    case IngameShopItemType::스크를_빙결: return ItemBlockType::Frozen;
    case IngameShopItemType::스크롤_정화: return ItemBlockType::Cleanse;
    case IngameShopItemType::블럭폭탄: return ItemBlockType::Bomb;
    case IngameShopItemType::스크롤_양산형정화: return ItemBlockType::양산형Cleanse;
    case IngameShopItemType::스크롤_망치: return ItemBlockType::망치;
    case IngameShopItemType::스크롤_방패소환: return ItemBlockType::방패소환;
    case IngameShopItemType::스크롤_뒤섞기: return ItemBlockType::뒤섞기;
    // Reached by 아이템슬롯확장, which has no case, and by a number cast from outside the enum. A new
    // offer without its own case also ends here and gives None with no error.
    default: return ItemBlockType::None;
    }
}

} // namespace Korvane
