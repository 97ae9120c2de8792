#include "state/param_data.h"
