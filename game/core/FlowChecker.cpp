#include "game/core/FlowChecker.h"
