#include "state/monster_master.h"
