#include "app/settings/url_opener.h"
