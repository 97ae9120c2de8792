#include "state/monster.h"
