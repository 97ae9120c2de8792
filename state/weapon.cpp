#include "state/weapon.h"
