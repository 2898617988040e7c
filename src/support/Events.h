#pragma once

#include "support/Value.h"

/// What screens and controls tell each other and the controllers. Widgets carry these in their signals.

namespace qv {

struct ViewEvent {
    enum Type { RECORD_VIEW, LIST_CLICK, PAGE_CHANGE, FIELD_CHANGED, AC_SEARCH, LOGOUT };

    Type type = RECORD_VIEW;
    QString obj;
    LocalId id = 0;
    QString field;
    int page = 0;
    Value value;
};

/// A saved list view was chosen.
struct ListViewEvent {
    /// No particular view: the list query picks one.
    static constexpr LocalId anyView = -1;

    LocalId selectedId = 0;
};

/// One object's share of a search.
struct SearchEvent {
    QString obj;
    QString term;
    int page = 1;
    /// Rows per page.
    int rpp = 1;
};

struct DatePickerEvent {
    enum Type { CHANGE, SAVE };

    Type type = CHANGE;
    /// As shown: month/day/year.
    QString value;
    /// As stored: "Y-m-d".
    QString dbvalue;
};

/// A choice in the relationship picker: a tapped row (SELECT) or the saved {id, value, items} (SAVE).
struct ACEvent {
    enum Type { SELECT, SAVE };

    Type type = SELECT;
    Value selectedItem;
};

} // namespace qv
