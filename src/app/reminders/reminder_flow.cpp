#include "app/reminders/reminder_flow.h"
