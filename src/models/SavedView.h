#pragma once

#include "models/Condition.h"
#include "models/DateRanges.h"

#include <optional>

namespace qv {

/// The configuration of a saved list view.
struct SavedView {
    /// Whose records the view lists.
    enum class Type { Everyones, OwnAndShared, ListedUsers };

    /// The users of a view of the type ListedUsers, and how a record must relate to them.
    struct ListedUsers {
        Value::Items users;
        /// The users of these count as listed too.
        Value::Items regions;
        Value::Items offices;
        Value::Items businessLines;
        /// Whether the view names any user or group at all, ids or not.
        bool namesAnyone = false;
        bool testsOwner = false;
        bool testsSharing = false;
        bool negated = false;
        /// One of the two tests is enough.
        bool either = false;
    };

    /// A comparison with a column of the target lists.
    struct TargetTest {
        /// As the server sent it, unchecked.
        QString op;
        Value value;
    };

    /// The columns, in order.
    QStringList fields;
    QList<SortKey> order;
    /// The conditions that apply, in the order in which they are combined.
    Conditions conditions;
    Type type = Type::Everyones;
    ListedUsers listed;
    std::optional<ViewRange> range;
    std::optional<TargetTest> targetName;
    std::optional<TargetTest> targetPriority;

    /// Accepts any value; what it cannot use is left out.
    static SavedView decode(const Value& config);
};

} // namespace qv
