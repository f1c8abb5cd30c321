#include "data/BlockTypes.h"
#include "data/RoomTypeUtil.h"
