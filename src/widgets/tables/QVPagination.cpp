/*
 * Draws four round buttons around a position text and works out which of them lead anywhere. The
 * current page, the rows per page and the number of results are the whole state, and each setter
 * ends in _updateState(), so the setters can be called in any order. A tap goes through _turnTo(),
 * which updates the pager itself and then announces the page for the owner to load.
 */
#include "widgets/tables/QVPagination.h"

#include "support/Numbers.h"
#include "widgets/controls/Label.h"
#include "widgets/controls/Tappable.h"
#include "widgets/style/Art.h"
#include "widgets/style/Painting.h"

#include <QBoxLayout>
#include <QPainter>

namespace qv {
namespace {
constexpr Dp positionWidth{76};
}

/// A round button whose picture turns gray when there is no page to go to.
class QVPaginationButton : public Tappable {
public:
    QVPaginationButton(const QString& name, const QString& spokenName) : Tappable(spokenName)
    {
        setObjectName(name);
        setFixedSize(metric::control, metric::control);
        setCornerRadius(metric::control / 2);
        setFill(color::card, color::brandTintPressed, color::hairline);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Tappable::paintEvent(event);
        QPainter painter(this);
        // The object name doubles as part of the picture's name: "back" gives "page_back", or
        // "page_back_gray" while the button is disabled.
        paintCentered(painter, rect(), Art::pixmap("page_" + objectName() + (isEnabled() ? "" : "_gray")));
    }
};

QVPagination::QVPagination()
    : _start(new QVPaginationButton("start", "First page")),
      _back(new QVPaginationButton("back", "Previous page")),
      _next(new QVPaginationButton("next", "Next page")), _end(new QVPaginationButton("end", "Last page")),
      _positionLabel(new ElidedLabel({}, Text::SmallStrong, color::ink)),
      _numResultsLabel(new ElidedLabel({}, Text::Small, color::muted))
{
    _positionLabel->setAlignment(Qt::AlignCenter);
    // Keeps the buttons from shifting as the numbers between them change length.
    _positionLabel->setMinimumWidth(positionWidth);
    _numResultsLabel->setAlignment(Qt::AlignCenter);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(space::s);
    buttons->addStretch();
    for (QWidget* part : QList<QWidget*>{_start, _back, _positionLabel, _next, _end})
        buttons->addWidget(part);
    buttons->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(space::xs);
    column->addLayout(buttons);
    column->addWidget(_numResultsLabel);

    connect(_start, &Tappable::clicked, this, [this] { _turnTo(1); });
    connect(_back, &Tappable::clicked, this, [this] { _turnTo(_page - 1); });
    connect(_next, &Tappable::clicked, this, [this] { _turnTo(_page + 1); });
    connect(_end, &Tappable::clicked, this, [this] { _turnTo(_totalPages()); });
    _updateState();
}

void QVPagination::setPage(int page)
{
    _page = page;
    _updateState();
}

void QVPagination::setRpp(int rpp)
{
    if (rpp > 0)
        _rpp = rpp;
    _updateState();
}

void QVPagination::setNumResults(qint64 numResults)
{
    if (numResults >= 0 && numResults != _numResults)
        _numResultsLabel->setText(resultsText(numResults));
    // The stored count never goes below 0, so the page count stays at least 1 and the position
    // text stays sensible.
    _numResults = std::max<qint64>(numResults, 0);
    _updateState();
}

int QVPagination::_totalPages() const
{
    // Rounds up: 25 results at 10 rows give (25 + 9) / 10 = 3 pages, while 20 give 29 / 10 = 2. No
    // results still make one page, which reads "1 of 1". The division relies on _rpp staying above
    // 0, which setRpp() sees to.
    return std::max(int((_numResults + _rpp - 1) / _rpp), 1);
}

void QVPagination::_turnTo(int page)
{
    // Set before the signal, so that a listener that calls page() already gets the new page.
    setPage(page);
    emit pageChange(page);
}

void QVPagination::_updateState()
{
    for (auto* button : {_start, _back})
        button->setEnabled(_page > 1);
    for (auto* button : {_next, _end})
        button->setEnabled(_page < _totalPages());
    _positionLabel->setText(number_format(_page) + " of " + number_format(_totalPages()));
}

QString resultsText(qint64 numResults)
{
    return number_format(numResults) + (numResults == 1 ? " result" : " results");
}

} // namespace qv
