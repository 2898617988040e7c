#pragma once

#include "support/Response.h"

namespace qv {

/// What the synchroniser needs of the application around it. Called on the main thread.
class SyncHost {
public:
    virtual ~SyncHost() = default;

    // The session

    virtual bool isOffline() const = 0;
    virtual bool signedIn() const = 0;
    /// Counts as something the user did, so that the inactivity sign-out waits.
    virtual void setActivity() = 0;
    /// Keeps the device awake, or lets it sleep again.
    virtual void keepAwake(bool awake) = 0;
    /// Marks the session signed in and loads the list views.
    virtual void dispatchLoginEvent() = 0;
    /// Signs out, deletes the user's database and then shows the message under the title "Error".
    virtual void abandonFirstSync(const QString& message) = 0;
    /// Arms the watchdog that runs `callback` should a stop never be answered.
    virtual void setCallbackTimeoutCheck(Action callback, const QString& context) = 0;
    /// The session's note of when the user was last told of uncommitted changes: seconds since 1970, or 0.
    virtual double& lastNCAlert() = 0;

    // The installation

    virtual QString installationId() const = 0;
    virtual QString browserString() const = 0;
    virtual bool needsSetInstallation() const = 0;
    /// The server has registered this installation: clears the flag, in the core database too.
    virtual void installationWasSet() = 0;
    /// A download that began at this server date is complete: the user database's lifetime counts from it.
    virtual void renewDatabaseLifetime(const QString& syncDate) = 0;
    /// Shows the update prompt if one was held back for the run.
    virtual void showDeferredUpdatePrompt() = 0;

    // What the user sees

    virtual bool overlayIsOpen() const = 0;
    /// The object type that the active screen shows; empty when there is none.
    virtual QString activeObject() const = 0;
    /// Asks the active screen, if there is one, to reload.
    virtual void refreshPage() = 0;
    /// Refreshes the dashboard's counts if the dashboard is the active screen.
    virtual void updateDBCounts() = 0;
    virtual void reloadListViews() = 0;
    virtual void clearQuickNotes() = 0;
    virtual void removeRecentItem(const QString& obj, LocalId recordId) = 0;
};

} // namespace qv
