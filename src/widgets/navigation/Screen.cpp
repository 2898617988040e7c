#include "widgets/navigation/Screen.h"

#include "widgets/navigation/ActionBar.h"

#include <QVBoxLayout>

namespace qv {

Screen::Screen(ScreenKind kind) : kind(kind), _actionBar(new ActionBar)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(_actionBar, 0, Qt::AlignTop);
    // A tap beside an input takes the focus from it, which puts the soft keyboard away.
    setFocusPolicy(Qt::ClickFocus);
}

QString Screen::title() const
{
    return _actionBar->title();
}

void Screen::setTitle(const QString& title)
{
    _actionBar->setTitle(title);
}

QVBoxLayout* Screen::_frame() const
{
    return static_cast<QVBoxLayout*>(layout());
}

} // namespace qv
