#pragma once

#include "widgets/controls/IconRow.h"

/// The rows of the dashboard and of the settings screen.

namespace qv {

struct RecentItem;

/// An option of the dashboard, with its figure.
class DashboardItemRenderer : public IconRow {
public:
    enum class Figure { Badge, Text };

    DashboardItemRenderer(const QString& label, const QString& icon, Figure figure);

    void setMessage(const QString& message);

private:
    Label* _figure;
};

class RecentItemRenderer : public IconRow {
public:
    /// `unlabelled` is shown, greyed, for a record that has no label.
    RecentItemRenderer(const RecentItem& item, const QString& unlabelled);
};

/// A row that either opens something, or shows a value.
class SettingsItemRenderer : public IconRow {
public:
    SettingsItemRenderer(const QString& label, Leads leads);

    void setMessage(const QString& message);

private:
    Label* _value;
};

} // namespace qv
