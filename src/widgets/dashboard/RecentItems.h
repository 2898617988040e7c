#pragma once

#include "app/session/RecentItem.h"
#include "support/Guard.h"
#include "widgets/controls/Card.h"

namespace qv {

struct Context;

/// The dashboard's panel of the ten records viewed last. A tap opens the record.
class RecentItems : public Card {
    Q_OBJECT
public:
    static constexpr char noFilter[] = "none";

    /// `header` becomes the panel's first row.
    explicit RecentItems(QWidget* header);

    /// Lists only the records of that object. When they cannot be read, the panel stays as it is.
    void setFilter(const QString& object);
    void reload();

private:
    void _lookUp(const QList<RecentItem>& items);
    void _remember(const QList<RecentItem>& labelled);
    void _show(const QList<RecentItem>& items);

    Context& _context;
    QString _filter = noFilter;
    QList<QWidget*> _rows;
    CallbackOwner _request;
};

} // namespace qv
