#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace qv {

/// A small turning ring, centred, with an optional caption beside it. It turns only while it is on screen.
class BusyIndicator : public QWidget {
public:
    explicit BusyIndicator(const QString& caption = {});

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* _ring;
    QVariantAnimation _angle;
};

} // namespace qv
