#pragma once

#include <QWidget>

namespace qv {

class Label;

/// The dark red bar at the top of a screen: left-hand content, title, right-hand content. A centred title
/// stays in the middle of the bar while it fits there, and gives way to the controls when it does not.
class ActionBar : public QWidget {
    Q_OBJECT
public:
    ActionBar();

    QString title() const;
    void setTitle(const QString& title);
    /// Qt::AlignHCenter, which is the default, or Qt::AlignLeft.
    void setTitleAlign(Qt::AlignmentFlag alignment);
    /// Replaces the left-hand content.
    void setNavigationContent(QWidget* element);
    /// Appends to the right-hand content.
    void addActionContent(QWidget* element);

protected:
    bool event(QEvent* event) override;

private:
    void _place();

    QWidget* _left;
    Label* _title;
    QWidget* _right;
    Qt::AlignmentFlag _titleAlign = Qt::AlignHCenter;
};

} // namespace qv
