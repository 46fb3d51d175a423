#pragma once

#include <QString>

// What this desktop needs for the portal's colour pick, from the session's
// XDG_CURRENT_DESKTOP: a clause that names its backend's packages.
QString Portal_Backend_Hint();
