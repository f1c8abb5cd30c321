// The scripted events an event room can run; Count marks none chosen.
#pragma once
#include "engine/EnumNames.h"

namespace Korvane {

// Numbers the events from 0 to 19 without gaps, so a loop from 0 up to but excluding Count visits
// each event once. The values are written out, so moving a line does not change an event's number.
enum class EventRoomType : int {
    보따리상인 = 0,
    미지와의조우 = 1,
    여관 = 2,
    대장간 = 3,
    정화의샘 = 4,
    패잔병의시체 = 5,
    도박꾼 = 6,
    헌혈 = 7,
    소원연못 = 8,
    늪속의제단 = 9,
    야바위1 = 10,
    야바위2 = 11,
    야바위3 = 12,
    야바위4 = 13,
    야바위5 = 14,
    대장간잃은대장장이1 = 15,
    대장간잃은대장장이2 = 16,
    대장간잃은대장장이3 = 17,
    칠흑의벌레 = 18,
    방패공격술 = 19,
    // Equals the number of events above. Its value is explicit too, so a new event takes 20 and
    // Count must be raised to 21.
    Count = 20,
};

} // namespace Korvane

// Pairs each enumerator with its text name. It stands outside the namespace, hence the full
// qualification, and a new event needs its own pair here as well.
KORVANE_ENUM_NAMES(Korvane::EventRoomType,
                   {"보따리상인", Korvane::EventRoomType::보따리상인},
                   {"미지와의조우", Korvane::EventRoomType::미지와의조우},
                   {"여관", Korvane::EventRoomType::여관},
                   {"대장간", Korvane::EventRoomType::대장간},
                   {"정화의샘", Korvane::EventRoomType::정화의샘},
                   {"패잔병의시체", Korvane::EventRoomType::패잔병의시체},
                   {"도박꾼", Korvane::EventRoomType::도박꾼},
                   {"헌혈", Korvane::EventRoomType::헌혈},
                   {"소원연못", Korvane::EventRoomType::소원연못},
                   {"늪속의제단", Korvane::EventRoomType::늪속의제단},
                   {"야바위1", Korvane::EventRoomType::야바위1},
                   {"야바위2", Korvane::EventRoomType::야바위2},
                   {"야바위3", Korvane::EventRoomType::야바위3},
                   {"야바위4", Korvane::EventRoomType::야바위4},
                   {"야바위5", Korvane::EventRoomType::야바위5},
                   {"대장간잃은대장장이1", Korvane::EventRoomType::대장간잃은대장장이1},
                   {"대장간잃은대장장이2", Korvane::EventRoomType::대장간잃은대장장이2},
                   {"대장간잃은대장장이3", Korvane::EventRoomType::대장간잃은대장장이3},
                   {"칠흑의벌레", Korvane::EventRoomType::칠흑의벌레},
                   {"방패공격술", Korvane::EventRoomType::방패공격술},
                   {"Count", Korvane::EventRoomType::Count})
