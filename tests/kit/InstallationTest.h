#pragma once

#include "kit/Installation.h"

namespace qv {

/// One client and its backend.
struct InstallationTest : testing::Test {
    static inline const QString email = qvservice::managerEmail;
    static inline const QString password = qvservice::samplePassword;

    Backend backend;
    qvservice::Service& service = backend.service;
    Installation client{backend};
    RecordingPopups& popups = client.popups;
};

/// For texts: `EXPECT_THAT(popups.lastAlert(), Says("locked"))`.
MATCHER_P(Says, part, std::string("says \"") + part + "\"")
{
    return QString(arg).contains(part);
}

} // namespace qv
