#include "app/settings/app_version.h"
