// What the expedition shop sells (member names are the designers' own Korean words).
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

// Each member has its number written out, so its place in the list doesn't decide its value. The
// slot expansion is 0, which also makes it what a value-initialized IngameShopItemType{} holds.
enum class IngameShopItemType : int {
    아이템슬롯확장 = 0,
    회복포션 = 1,
    회복포션_대 = 2,
    스크롤_화염 = 3,
    스크롤_번개 = 4,
    스크를_빙결 = 5,
    스크롤_정화 = 6,
    블럭폭탄 = 7,
    스크롤_양산형정화 = 8,
    스크롤_망치 = 9,
    스크롤_방패소환 = 10,
    스크롤_뒤섞기 = 11,
};

} // namespace Korvane

// Pairs each member with its own spelling as text. A new member needs its pair here and, if it is
// a battle item, its case in IngameShopItems::ToItemBlockType.
KORVANE_ENUM_NAMES(Korvane::IngameShopItemType,
                   {"아이템슬롯확장", Korvane::IngameShopItemType::아이템슬롯확장},
                   {"회복포션", Korvane::IngameShopItemType::회복포션},
                   {"회복포션_대", Korvane::IngameShopItemType::회복포션_대},
                   {"스크롤_화염", Korvane::IngameShopItemType::스크롤_화염},
                   {"스크롤_번개", Korvane::IngameShopItemType::스크롤_번개},
                   {"스크를_빙결", Korvane::IngameShopItemType::스크를_빙결},
                   {"스크롤_정화", Korvane::IngameShopItemType::스크롤_정화},
                   {"블럭폭탄", Korvane::IngameShopItemType::블럭폭탄},
                   {"스크롤_양산형정화", Korvane::IngameShopItemType::스크롤_양산형정화},
                   {"스크롤_망치", Korvane::IngameShopItemType::스크롤_망치},
                   {"스크롤_방패소환", Korvane::IngameShopItemType::스크롤_방패소환},
                   {"스크롤_뒤섞기", Korvane::IngameShopItemType::스크롤_뒤섞기})
