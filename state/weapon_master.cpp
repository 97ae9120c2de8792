#include "state/weapon_master.h"
