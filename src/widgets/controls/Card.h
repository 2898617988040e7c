#pragma once

#include <QWidget>

class QVBoxLayout;

namespace qv {

/// A white rounded panel holding a column of widgets.
class Card : public QWidget {
    Q_OBJECT
public:
    enum class Content {
        Rows,   ///< Edge to edge, with a hairline between neighbours.
        Padded, ///< Inset and evenly spaced.
    };

    explicit Card(Content content = Content::Rows);

    QVBoxLayout* column() const { return _column; }

    template <class Widget>
    Widget* add(Widget* widget)
    {
        _add(widget);
        return widget;
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _add(QWidget* widget);

    Content _content;
    QVBoxLayout* _column;
};

/// Empties a layout and its nested layouts. The widgets vanish at once and are deleted later, so one of
/// them may be the sender of the signal being handled.
void clearLayout(QLayout* layout);

} // namespace qv
