#pragma once

#include "models/Condition.h"
#include "support/Events.h"

#include <QHash>

#include <optional>

namespace qv {

/// What a caller asks of a list beyond its saved view.
struct ListConfig {
    /// Conditions by field. They take the place of the view's conditions on that field.
    QHash<QString, Conditions> filter;
    /// A LIKE pattern that carries its own wildcard.
    std::optional<QString> search;
    /// Limits the select list and, without a view, gives the columns.
    QStringList fields;
    /// Takes the place of the view's order.
    QList<SortKey> order;
};

struct ListRequest {
    /// The saved list view's local id; below 1, the user's default view.
    LocalId listViewsId = ListViewEvent::anyView;
    /// The asking screen's data, which holds its filters, such as `contact_accounts_id`.
    Value viewData;
    ListConfig config;
    bool useViews = true;
};

/// A saved list view as a selector offers it.
struct ListViewEntry {
    LocalId value = 0;
    QString label;

    bool operator==(const ListViewEntry&) const = default;
};

} // namespace qv
