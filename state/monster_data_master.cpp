#include "state/monster_data_master.h"
