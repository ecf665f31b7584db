// Builds the app on whatever platform a backend provides.
#pragma once

#include "app/settings.h"
#include "platform/backend/context.h"

namespace hh {

AppFactory makeApp(const Settings& settings);

}  // namespace hh
