/*
 * Stacks an empty notice, a table and a pager, and shows either the notice or the other two.
 * showResult() takes a whole answer and passes on options, rows and paging state in that order;
 * the single setters can also be called alone. Row taps become a record view request for this
 * object's type, and page changes are sent on to the owner, as nothing is loaded here.
 */
#include "widgets/tables/QVListTable.h"

#include "app/controllers/Controllers.h"
#include "support/Values.h"
#include "widgets/Context.h"
#include "widgets/controls/Label.h"
#include "widgets/controls/Picture.h"
#include "widgets/tables/QVPagination.h"
#include "widgets/tables/QVTable.h"

#include <QBoxLayout>

namespace qv {
namespace {
/// One long note must not push the rest of the page out of sight.
constexpr int linesPerCell = 3;
} // namespace

QVListTable::QVListTable(QString obj)
    : _obj(std::move(obj)), _noResultsLbl(new Label(defaultNoResults, Text::Body, color::muted)),
      _noResultsPicture(new Picture("icon_empty")), _noResults(new QWidget),
      _list(new QVTable(QVTable::Columns::ShareWidth)), _pagination(new QVPagination)
{
    _noResultsLbl->setAlignment(Qt::AlignCenter);
    auto* notice = new QVBoxLayout(_noResults);
    notice->setContentsMargins(margins(space::xl));
    notice->addWidget(_noResultsPicture, 0, Qt::AlignCenter);
    notice->addWidget(_noResultsLbl);

    // The child widgets are created without a parent; adding them to this layout makes them
    // children of the table, which then deletes them.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(space::page);
    for (QWidget* part : QList<QWidget*>{_noResults, _list, _pagination})
        column->addWidget(part);
    // Before the first rows arrive the text stands alone, without the picture, table or pager.
    for (QWidget* part : QList<QWidget*>{_noResultsPicture, _list, _pagination})
        part->hide();

    _list->setMaxLines(linesPerCell);
    connect(_list, &QVTable::rowTapped, this, &QVListTable::_openRecord);
    connect(_pagination, &QVPagination::pageChange, this, &QVListTable::pageChange);
}

void QVListTable::setOpt(const ListOptions& opt)
{
    _list->setOpt(opt);
}

void QVListTable::setDataProvider(const Rows& records)
{
    const bool hasRows = !records.empty();
    // An empty result is not handed to the table, which keeps its former rows while hidden.
    if (hasRows)
        _list->setDataProvider(records);
    // Undoes the hiding in the constructor. With rows present the picture still stays out of
    // sight, because its parent is hidden next.
    _noResultsPicture->show();
    _noResults->setVisible(!hasRows);
    _list->setVisible(hasRows);
    _pagination->setVisible(hasRows);
}

void QVListTable::setPage(int page, int rpp, qint64 numResults)
{
    // Zero is a real total and is passed on; the default of -1 keeps the previous one, for a mere
    // change of page.
    if (numResults >= 0)
        _pagination->setNumResults(numResults);
    _pagination->setPage(page);
    _pagination->setRpp(rpp);
}

void QVListTable::showResult(const ListResult& result)
{
    // Options go first, because they apply to rows set afterwards; the other way round these rows
    // would be built with the old ones.
    setOpt(result.opt);
    setDataProvider(result.data);
    setPage(result.input.page, result.input.rpp, result.numresults);
}

void QVListTable::setNoResults(const QString& text)
{
    _noResultsLbl->setText(text);
}

void QVListTable::_openRecord(const Value& record) const
{
    // The request carries the object's type and the row's `id`, so rows need that field even if no
    // column shows it.
    injectContext().controllers.callControl<GetRecordViewData>(
        ViewEvent{.type = ViewEvent::LIST_CLICK, .obj = _obj, .id = toId(record["id"])});
}

} // namespace qv
