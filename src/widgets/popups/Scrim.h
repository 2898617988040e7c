#pragma once

#include <QWidget>

namespace qv {

/// The dark layer beneath a modal box. Whatever lands on it goes no further.
class Scrim : public QWidget {
    Q_OBJECT
public:
    explicit Scrim(QWidget* window);

    double opacity() const { return _opacity; }
    void setOpacity(double opacity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double _opacity = 0;
};

} // namespace qv
