#pragma once

#include "app/session/RecentItem.h"
#include "app/session/Session.h"
#include "app/signin/Pin.h"
#include "support/Response.h"

#include <memory>
#include <optional>

namespace qv {

class ApiHost;
class Log;
class SyncHost;
struct AppParts;
struct Services;

/// The application controller: the front door to start-up, sign-in and the session. Each concern behind it is
/// a class of its own (see AppParts). Every callback may be empty.
class QVApp {
public:
    /// Keeps the references, and uses none but the device and the settings before `start`.
    explicit QVApp(const Services& services);
    ~QVApp();

    /// Begins to watch the connection and, a moment later, checks the installation and builds the sign-in
    /// form.
    void start();
    /// Whether the installation has passed its check.
    bool verified() const;
    /// Checks the installation again after it failed, and builds the sign-in form if it passes now.
    void retryStart();
    static QString versionNo();
    void exit();

    // Signing in and out

    /// The PIN that the sign-in screen offers: the one set last.
    std::optional<PinData> latestPin() const;
    /// One whole sign-in, whose outcome is shown to the user. With `pinData`, `password` is the typed PIN.
    /// Ignored while another is under way.
    void loginAction(const QString& email, const QString& password,
                     const std::optional<PinData>& pinData = {});
    bool isSigningIn() const;
    bool signedIn() const;
    /// Lets the user choose a PIN. The answer's data is true when one was saved and false after "Cancel".
    void openSetupPin(Callback done = {});
    /// `signedOut` runs when the tabs have been emptied. Ignored, callback and all, while another is under
    /// way.
    void signOut(Action signedOut = {});

    // The session

    Session& session();
    /// True until the service has first been reached.
    bool isOffline() const;
    /// The user did something: the inactivity sign-out waits.
    void setActivity();

    /// Newest first. The dashboard writes the labels that it looks up into the entries.
    QList<RecentItem>& recentItems();
    /// Puts the record first. Does nothing for an id of 0.
    void setRecentItem(const QString& obj, LocalId recordId);
    void removeRecentItem(const QString& obj, LocalId recordId);

    // The application log

    void logEntry(const Value& entry);
    /// Sends the entries that could be neither sent nor stored so far.
    void sendAppLog();

    // For the layers beneath

    Log& log();
    ApiHost& apiHost();
    SyncHost& syncHost();

private:
    std::unique_ptr<AppParts> _parts;
};

} // namespace qv
