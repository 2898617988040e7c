#pragma once

#include "support/Response.h"

#include <QSize>

#include <optional>

namespace qv {

/// The screen of a device that a desktop window stands in for.
struct DevicePreset {
    QSize size;
    double dpi = 0;
};

inline constexpr DevicePreset phonePreset{{480, 800}, 240};
inline constexpr DevicePreset tabletPreset{{1024, 768}, 160};

struct CommandLine {
    /// Empty paths stand for the user's standard ones.
    QString settingsFile;
    QString storageDirectory;
    /// Without one, the facts come from the real screen.
    std::optional<DevicePreset> device;
    bool help = false;
    bool version = false;

    /// `arguments` begins with the program's name. Fails with one line that says what is wrong.
    static ResponseOf<CommandLine> parse(const QStringList& arguments);
    static QString usage();
};

} // namespace qv
