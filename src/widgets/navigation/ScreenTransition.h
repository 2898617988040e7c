#pragma once

#include <QPixmap>
#include <QWidget>

namespace qv {

enum class Transition { None, Forward, Back, Fade };

/// A picture of the screen that is leaving, which slides and fades away over the new one. It takes no
/// input, so the new screen works from its first frame, and it deletes itself.
class ScreenTransition : public QWidget {
public:
    ScreenTransition(QWidget* navigator, QPixmap picture, Transition transition);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap _picture;
    int _travel;
    double _progress = 0;
};

} // namespace qv
