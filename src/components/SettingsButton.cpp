#include "components/SettingsButton.h"
