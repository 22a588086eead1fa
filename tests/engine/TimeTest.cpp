#include "playtest/Session.h"
