#pragma once

#include "support/Guard.h"
#include "support/Profile.h"

namespace qv {

/// The credentials of a sign-in. The password as typed is never held.
struct Credentials {
    /// In lower case.
    QString email;
    /// The password's MD5 digest, the form that the server takes.
    QString password2;
};

/// Who is using the application. There is one, shared by all services; sign-in and sign-out write it.
struct Identity {
    Credentials globals;
    Profile profile;
    /// The name of the user's database. It stays after sign-out.
    QString udb;
    /// Drops its callbacks at sign-out. A service that works for the user makes it the scope of its own:
    /// `CallbackOwner(&identity.signIn)`.
    CallbackOwner signIn;
};

} // namespace qv
