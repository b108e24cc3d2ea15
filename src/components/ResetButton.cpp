#include "components/ResetButton.h"
