#pragma once

#include "models/ListRequest.h"

#include <QWidget>

namespace qv {

class ISelectBox;

/// The select box with an object's saved list views.
class QVListViewSelector : public QWidget {
    Q_OBJECT
public:
    QVListViewSelector();

    /// Keeps the chosen view when it is still among the entries.
    void setDataProvider(const QList<ListViewEntry>& entries);
    /// Chooses the view with that id, if there is one. Emits nothing.
    void setValue(LocalId listView);
    /// Id 0 when there are no entries.
    ListViewEntry selectedItem() const;

signals:
    /// After every pick by the user, also of the view that was chosen already.
    void change(const qv::ListViewEvent& event);

private:
    ISelectBox* _viewSelector;
};

} // namespace qv
