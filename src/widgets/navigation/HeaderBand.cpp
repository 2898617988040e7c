/*
 * Arranges a logo, a search row and a name band in one grid, and moves the search row between the
 * first line and a second one as the width changes. The two groups are built once and afterwards
 * only shown, hidden or moved. Searches leave through searchRequested, whether they start from the
 * button or the Return key. Visibility has to be set before resizeTop(), which reads it to choose
 * the logo.
 */
#include "widgets/navigation/HeaderBand.h"

#include "widgets/controls/Button.h"
#include "widgets/controls/Label.h"
#include "widgets/controls/Picture.h"
#include "widgets/controls/SimpleTextInput.h"

#include <QGridLayout>

namespace qv {
namespace {
constexpr double statusFontShare = 0.7;
constexpr Dp widestSearchRow{440};
constexpr Dp phoneEdge{5};
} // namespace

// The two build methods use the labels and the input, so those members must stay declared ahead of
// _cgroup and _sgroup: members are initialised in order of declaration.
HeaderBand::HeaderBand()
    : _grid(new QGridLayout(this)), _logo(new Picture("qv_icon_mobile_<dpi>")),
      _userName(new ElidedLabel({}, Text::BodyStrong, color::accent)), _offlineStatus(new ElidedLabel),
      _searchInput(new SimpleTextInput("Search Term")), _cgroup(_buildNameBand()), _sgroup(_buildSearchRow())
{
    theme::setStyleName(this, "topBox");
    // The width hint is ignored, so a long name or a wide logo does not dictate how wide the band
    // must be.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    _logo->setAccessibleName("QuorVane");
    _grid->setHorizontalSpacing(space::m);
    _grid->setVerticalSpacing(phoneEdge);
    _grid->addWidget(_logo, 0, 0, Qt::AlignLeft);
    _grid->addWidget(_sgroup, 0, 1);
    _grid->addWidget(_cgroup, 0, 2);
    _grid->setColumnStretch(0, 1);
    _grid->setColumnStretch(2, 1);
}

QWidget* HeaderBand::_buildNameBand()
{
    QFont statusFont = theme::font(Text::Tab);
    // A name of 20 pixels gives a status of 14. This needs a font sized in pixels, since
    // pixelSize() is -1 for one sized in points.
    statusFont.setPixelSize(qRound(_userName->font().pixelSize() * statusFontShare));
    _offlineStatus->setFont(statusFont);

    auto* band = new QWidget;
    auto* column = new QVBoxLayout(band);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (Label* line : {_userName, _offlineStatus}) {
        line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        column->addWidget(line);
    }
    return band;
}

QWidget* HeaderBand::_buildSearchRow()
{
    theme::setStyleName(_searchInput, "searchInput");
    _searchInput->setPlaceholderText("Search Term");
    _searchInput->setFixedHeight(metric::compactControl);
    auto* search = new Button("Search", Button::Look::Tinted);
    search->setArt("icon_search");
    search->setCompact();
    connect(search, &Button::clicked, this, [this] { emit searchRequested(_searchInput->text()); });
    // Return goes through the button's click, so both ways of searching share one path.
    connect(_searchInput, &QLineEdit::returnPressed, search, &Button::click);

    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins({});
    line->setSpacing(space::s);
    line->addWidget(_searchInput, 1);
    line->addWidget(search);
    return row;
}

void HeaderBand::setUserName(const QString& name)
{
    _userName->setText(name);
}

void HeaderBand::setOffline(bool offline)
{
    _offlineStatus->setText(offline ? "Working Offline" : "Working Online");
    _offlineStatus->setColor(offline ? color::muted : color::positive);
}

void HeaderBand::setNameVisible(bool visible)
{
    _cgroup->setVisible(visible);
}

void HeaderBand::setSearchVisible(bool visible)
{
    _sgroup->setVisible(visible);
}

void HeaderBand::resizeTop(bool isPhone)
{
    // isHidden() below tells whether the name band was itself hidden. isVisible() would also be
    // false while a parent is not yet shown, and would pick the wrong logo then.
    const bool oneLine = width() >= metric::wideWindow;
    // On a phone the whole logo has room only while it has the band to itself.
    _logo->setArt(isPhone && !_cgroup->isHidden() ? "qv_icon_mobile_<dpi>" : "qv_logo_mobile_<dpi>_header");
    _grid->setContentsMargins(margins(isPhone ? space::page : space::l, isPhone ? phoneEdge : space::m));
    // On one line, a device other than a phone gets stretches of 1, 2 and 1, which hold the search
    // row near the middle. Otherwise the logo column takes no stretch and the name is pushed to
    // the right.
    _grid->setColumnStretch(0, oneLine && !isPhone ? 1 : 0);
    _grid->setColumnStretch(1, oneLine ? 2 : 0);
    // The row leaves its old cell before it takes the new one: column 1 of the first line, or all
    // three columns of the second.
    _grid->removeWidget(_sgroup);
    _grid->addWidget(_sgroup, oneLine ? 0 : 1, oneLine ? 1 : 0, 1, oneLine ? 1 : 3);
    // The maximum has to be lifted again, or the limit from a wide window would remain on the
    // second line.
    _sgroup->setMaximumWidth(oneLine ? int(widestSearchRow) : QWIDGETSIZE_MAX);
}

void HeaderBand::focusSearch()
{
    _searchInput->setFocus();
    _searchInput->selectAll();
}

void HeaderBand::clearSearch()
{
    _searchInput->clear();
}

} // namespace qv
