#pragma once

#include <QBasicTimer>
#include <QPixmap>
#include <QWidget>

namespace qv {

/// The busy animation. It runs only while it is on screen.
class QVRunningMan : public QWidget {
public:
    QVRunningMan();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QList<QPixmap> _frames;
    qsizetype _shown = 0;
    QBasicTimer _timer;
};

} // namespace qv
