#pragma once

#include "Meters.h"
#include "ServiceProcess.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "shell/Main.h"
#include "shell/SystemDevice.h"

#include <QTemporaryDir>

namespace qv::bench {

/// What one first sign-in cost.
struct SyncFigures {
    /// From the sign-in to the end of the first download, with its index building.
    double seconds = 0;
    /// The part of it spent waiting for the service.
    double waitedSeconds = 0;
    double peakMiB = 0;
    double longestStallMs = 0;
};

/// The real application in its window, on a folder of its own, against a running service.
class Client {
public:
    explicit Client(const ServiceProcess& service);
    ~Client();

    Main& window() { return *_main; }
    Core& core() { return _main->core(); }

    /// Signs in, declines a PIN and waits until the first sync has ended.
    SyncFigures signIn();
    /// Runs the event loop until the database has nothing left to do and what it answered is shown.
    void settle();

private:
    const ServiceProcess& _service;
    QTemporaryDir _folder;
    Storage _storage;
    Settings _settings;
    SystemClock _clock;
    TimedHttp _http;
    SystemDevice _device;
    std::unique_ptr<Main> _main;
};

} // namespace qv::bench
