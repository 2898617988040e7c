#pragma once

#include "widgets/controls/ChoiceList.h"
#include "widgets/controls/ISelectBox.h"

namespace qv {

class Label;
class QVOverlayBox;

/// A box that shows the chosen item. A tap opens the list of items at the top of the window; a pick or the
/// back key closes it.
class MobileSelectBox2 : public ISelectBox {
    Q_OBJECT
public:
    explicit MobileSelectBox2(int selected = 0, const QString& title = {}, bool autoSize = true,
                              int offsetX = 0, int offsetY = 0);

    void setDataProvider(const Choices& items) override;
    int selectedIndex() const override { return _selectedItem; }
    void setSelectedIndex(int index) override;
    Choice selectedItem() const override;
    void setSelectedValue(const Value& value) override;
    void setTextWidth(const QString& text) override;
    void setWidthFromData() override;
    void open() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    /// Opens the list in a box of its own, which a subclass may dress further.
    QVOverlayBox* _showList(ChoiceList::Marks marks);
    /// The user tapped that item, and the list has closed. Chooses it and announces the change.
    virtual void selectBox_itemClick(int index);

    const Choices& dataProvider() const { return _dataProvider; }

private:
    const QString _title;
    const bool _autoSize;
    const QPoint _offset;
    Choices _dataProvider;
    int _selectedItem;
    int _textWidth = 0;
    Label* _label;
};

} // namespace qv
