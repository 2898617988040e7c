#pragma once

#include "widgets/controls/Choice.h"
#include "widgets/controls/Tappable.h"

namespace qv {

/// A single-choice control. It keeps its choice as an index into its items.
class ISelectBox : public Tappable {
    Q_OBJECT
public:
    QString name() const { return objectName(); }
    void setName(const QString& name) { setObjectName(name); }

    /// Keeps the chosen index when the new items reach that far, else chooses the first.
    virtual void setDataProvider(const Choices& items) = 0;

    /// 0 when nothing has been chosen.
    virtual int selectedIndex() const = 0;
    /// An index outside the items chooses the first.
    virtual void setSelectedIndex(int index) = 0;
    /// An empty item when there are none.
    virtual Choice selectedItem() const = 0;
    /// The chosen item's value, or its label when it has none.
    Value selectedValue() const { return selectedItem().valueOrLabel(); }
    /// Chooses the first item with that value (5 equals "5"); no match changes nothing.
    virtual void setSelectedValue(const Value& value) = 0;
    /// The label shown in the box.
    QString text() const { return selectedItem().label; }

    /// Makes the box wide enough for `text`, as far as its layout has room.
    virtual void setTextWidth(const QString& text) = 0;
    /// The same for the longest label of the items.
    virtual void setWidthFromData() = 0;

    /// Shows the list of items, as a tap on the box does.
    virtual void open() = 0;

signals:
    /// After every pick by the user, also of the item that was chosen already. No setter emits it.
    void change();
};

namespace SelectBoxFactory {
/// `title` stands above the list. Without `autoSize` the box takes the width that its layout gives it.
ISelectBox* newItem(int selected = 0, const QString& title = {}, bool autoSize = true, int offsetX = 0,
                    int offsetY = 0);
} // namespace SelectBoxFactory

} // namespace qv
