#pragma once

#include "widgets/controls/MobileSelectBox2.h"

namespace qv {

/// A select box that is never seen. Its owner opens its list, and a pick runs an action instead of making a
/// choice.
class OverlayMenu : public MobileSelectBox2 {
    Q_OBJECT
public:
    /// Gets the `value` of the picked item, once the list has closed.
    using Handler = std::function<void(const QString& object)>;

    void open() override;

protected:
    OverlayMenu(QWidget* owner, const QString& title, const Choices& items, Handler handler);

    void selectBox_itemClick(int index) override;

private:
    Handler _handler;
};

/// Opens the screen of a new record, which takes its context from the data of the active screen.
class QuickCreateMenu : public OverlayMenu {
public:
    explicit QuickCreateMenu(QWidget* owner);
};

/// The filters of the dashboard's recent items.
class FilterOptionMenu : public OverlayMenu {
public:
    FilterOptionMenu(QWidget* owner, Handler handler);
};

} // namespace qv
