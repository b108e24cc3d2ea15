#include "components/BusyGroup.h"
