#pragma once

#include "widgets/style/Theme.h"

#include <QLabel>

class QTextLayout;

namespace qv {

/// Text that is never read as markup. It wraps, inside long words too, and never widens its layout.
class Label : public QLabel {
    Q_OBJECT
public:
    /// Without a colour the text takes the style sheet's, which is ink unless a style name says otherwise.
    explicit Label(const QString& text = {}, Text style = Text::Body, const QColor& color = {});

    void setColor(const QColor& color);
    /// The last of that many lines ends in an ellipsis when text is left over; 0 shows everything.
    void setMaxLines(int lines);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize _breakLines(QTextLayout& layout, int width) const;
    QSize _sizeFor(int width) const;

    QColor _color;
    int _maxLines = 0;
};

/// One line of plain text that ends in an ellipsis where it does not fit.
class ElidedLabel : public Label {
public:
    explicit ElidedLabel(const QString& text = {}, Text style = Text::Body, const QColor& color = {});
};

} // namespace qv
