#pragma once

#include "kit/RecordingPopups.h"
#include "kit/TestClient.h"
#include "kit/TestWindow.h"

namespace qv {

/// A whole client without widgets, on a temporary folder, started and at its sign-in form. Several can share
/// one backend. Every step settles before it returns.
///
///     Backend backend;
///     Installation client(backend);
///     client.signIn();
///     EXPECT_EQ(client.scalar("SELECT COUNT(*) FROM contacts"), 14);
class Installation : public TestClient {
public:
    /// Keeps its files in `folder`, where an earlier installation may have left them, or in a temporary
    /// folder when that is empty.
    explicit Installation(Backend& backend, TestDevice device = {}, const QString& folder = {});
    ~Installation() override;

    TestWindow window;
    RecordingPopups popups;

    /// Signs in through to the end of the sync, and fails the test when that doesn't work. The PIN offer is
    /// taken if `window.newPin` is set. What was shown on the way stays in `popups`.
    void signIn(const QString& email = qvservice::managerEmail,
                const QString& password = qvservice::samplePassword);
    /// As `signIn`, for an attempt that may fail.
    void trySignIn(const QString& email, const QString& password, const std::optional<PinData>& pinData = {});

private:
    Core& _open(HttpClient& http) override;
    void _close() override;

    std::unique_ptr<Core> _ownCore;
};

} // namespace qv
