#include "components/TutoButton.h"
