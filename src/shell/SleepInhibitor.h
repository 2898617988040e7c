#pragma once

#include <QObject>

#include <optional>

namespace qv {

/// Asks the desktop's screen saver not to let the machine go idle. Where there is none, nothing happens.
class SleepInhibitor : public QObject {
public:
    void setInhibited(bool inhibited);

private:
    void _reconcile();

    bool _wanted = false;
    bool _asking = false;
    std::optional<uint> _cookie;
};

} // namespace qv
