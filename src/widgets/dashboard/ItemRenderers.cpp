/*
 * Rows for the dashboard and the settings, built on IconRow. The dashboard and settings rows
 * append a label at the end, and their setMessage writes the same text to that label and to the
 * accessible description. The row for a recent item only chooses its label, icon and colour.
 */
#include "widgets/dashboard/ItemRenderers.h"

#include "app/session/RecentItem.h"
#include "widgets/Context.h"
#include "widgets/controls/Label.h"

namespace qv {
namespace {

constexpr Dp badgeWidth{34};
constexpr Dp badgeHeight{22};

/// Referrals and mileage have no icons of their own.
QString recentIcon(const QString& object)
{
    // Here "referrals" becomes "icon_phone_contacts_red", while "events" passes through unchanged
    // as "icon_phone_events_red".
    const QString pictured = object == "referrals" ? "contacts" : object == "mileage" ? "expenses" : object;
    return "icon_phone_" + pictured + "_red";
}

} // namespace

DashboardItemRenderer::DashboardItemRenderer(const QString& label, const QString& icon, Figure figure)
    : IconRow(label, icon), _figure(figure == Figure::Badge ? new ElidedLabel({}, Text::SmallStrong)
                                                            : new ElidedLabel({}, Text::Caption))
{
    if (figure == Figure::Badge) {
        theme::setStyleName(_figure, "badge");
        _figure->setAlignment(Qt::AlignCenter);
        // The width is only a minimum, so a longer figure can widen the badge while its height
        // stays the same.
        _figure->setMinimumWidth(badgeWidth);
        _figure->setFixedHeight(badgeHeight);
    }
    addTrailing(_figure);
}

void DashboardItemRenderer::setMessage(const QString& message)
{
    _figure->setText(message);
    setAccessibleDescription(message);
}

RecentItemRenderer::RecentItemRenderer(const RecentItem& item, const QString& unlabelled)
    : IconRow(item.label.isEmpty() ? unlabelled : item.label, recentIcon(item.object))
{
    // This repeats the test made in the initializer, so that only the substitute text is greyed.
    if (item.label.isEmpty())
        label()->setColor(color::muted);
}

SettingsItemRenderer::SettingsItemRenderer(const QString& label, Leads leads)
    : IconRow(label, {}, leads),
      _value(new ElidedLabel({}, injectContext().isPhone() ? Text::Caption : Text::Small, color::muted))
{
    // The explicit this is needed because the parameter hides the method of the same name.
    if (leads == Leads::Somewhere)
        this->label()->setColor(color::brand);
    addTrailing(_value);
}

void SettingsItemRenderer::setMessage(const QString& message)
{
    _value->setText(message);
    setAccessibleDescription(message);
}

} // namespace qv
