#pragma once

// The response codes of org.freedesktop.portal.Request's Response signal.
// A backend that cannot tell the user's cancel from a failure answers
// Other for both.
enum class TPortalResponse : unsigned { Success = 0, Cancelled = 1, Other = 2 };
