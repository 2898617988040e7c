#pragma once

#include "platform/Clock.h"

#include <QWidget>

namespace qv {

/// A percentage bar that can creep toward a target by itself, so that a long step never looks frozen.
class ProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBar(Clock& clock);

    double value() const { return _value; }
    /// Stops a creep. The value is rounded to whole percent and held within 0 to 100.
    void setValue(double value);
    /// Covers the way to `target` in about `usualTime` seconds, or by `step` a tick when that is not
    /// negative. A creep never passes 99.
    void setTimedAmount(double target, double usualTime = 6, double step = -1);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _show(double value);

    double _value = 0;
    Timer _timedInt;
};

} // namespace qv
