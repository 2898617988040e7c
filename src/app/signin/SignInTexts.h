#pragma once

#include "platform/Settings.h"

/// What more than one step of the sign-in says.

namespace qv {

/// The user's database cannot be opened, or is somebody else's.
inline constexpr char databaseRefused[] = "I'm sorry, but an error has occurred. Please try again later. If "
                                          "the problem persists, please contact our "
                                          "customer service department. Error code 157309.";

/// What the user is told when their database cannot be opened: the key file's own message, which names the
/// file and what is wrong with it, or else `otherwise`.
inline QString openFailureText(const Outcome& opened, const char* otherwise)
{
    return opened.kind == FailureKind::Keys ? opened.msg : otherwise;
}

inline QString passNoChangeWarning(const Settings& settings)
{
    const QString warning =
        "If you have not changed your password, please contact customer service immediately";
    return warning + (settings.supportPhone.isEmpty() ? "." : " at " + settings.supportPhone);
}

} // namespace qv
