#include "app/settings/settings_page.h"
