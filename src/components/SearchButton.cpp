#include "components/SearchButton.h"
