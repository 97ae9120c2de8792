#include "state/init_monsters_master.h"
