/*
 * A section bar whose title takes the spare width, with an optional compact button after it.
 * Without a button text the constructor returns early, and an action passed along is dropped.
 */
#include "widgets/dashboard/ListSubHeader.h"

#include "widgets/controls/Button.h"
#include "widgets/controls/Label.h"

#include <QHBoxLayout>

namespace qv {

ListSubHeader::ListSubHeader(const QString& label, const QString& actionText, Action action)
    : _label(new ElidedLabel(label, Text::Overline, color::onBrand))
{
    theme::setStyleName(this, "subHeader");
    setFixedHeight(metric::control);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(space::m, 0, space::xs, 0);
    line->addWidget(_label, 1);
    if (actionText.isEmpty())
        return;

    auto* button = new Button(actionText, Button::Look::BarLink);
    button->setCompact();
    button->setFont(theme::font(Text::Overline));
    // A button with a text but an empty action is still shown; it just has nothing connected to
    // its click.
    if (action)
        connect(button, &Button::clicked, this, std::move(action));
    line->addWidget(button);
}

QString ListSubHeader::label() const
{
    return _label->text();
}

void ListSubHeader::setLabel(const QString& label)
{
    _label->setText(label);
}

} // namespace qv
