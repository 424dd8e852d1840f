#include "app/settings/city_choices.h"
