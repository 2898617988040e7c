#pragma once

#include <QLayout>

#include <memory>
#include <vector>

namespace qv {

/// Lays its items out left to right and starts a new line when one does not fit.
class FlowLayout : public QLayout {
public:
    enum class Fill {
        Natural,   ///< Items keep their own widths.
        Justified, ///< Items share the whole line, equally where they can.
    };

    explicit FlowLayout(QWidget* parent = nullptr, Fill fill = Fill::Natural);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& area) override;

private:
    struct Line {
        std::vector<QLayoutItem*> items;
        QSize size{0, 0};
        int widestItem = 0;
    };

    std::vector<Line> _breakLines(int width) const;
    QSize _sizeFor(int width) const;
    void _place(const Line& line, const QRect& area) const;

    Fill _fill;
    std::vector<std::unique_ptr<QLayoutItem>> _items;
};

} // namespace qv
