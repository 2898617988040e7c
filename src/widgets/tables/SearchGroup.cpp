/*
 * Runs a prefix search for one object and shows the answer as a collapsible, paged table. Both a
 * new term and a page change go through _ask(), and its answer comes back to _setTableData(),
 * which fills the header and table and decides whether the group opens. The user's choice to close
 * it lives in the session, not in the widget.
 */
#include "widgets/tables/SearchGroup.h"

#include "app/QVApp.h"
#include "app/controllers/Controllers.h"
#include "database/Dbhandler.h"
#include "support/Numbers.h"
#include "widgets/Context.h"
#include "widgets/controls/BusyIndicator.h"
#include "widgets/controls/GroupHeaderBtn.h"
#include "widgets/tables/QVListTable.h"

#include <QVBoxLayout>

namespace qv {
namespace {

constexpr int rowsPerPage = 10;

} // namespace

SearchGroup::SearchGroup(const QString& obj)
    : _context(injectContext()), _obj(obj), _header(new GroupHeaderBtn),
      _loader(new BusyIndicator("Searching...")), _table(new QVListTable(obj))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(space::s);
    for (QWidget* part : QList<QWidget*>{_header, _loader, _table})
        column->addWidget(part);

    connect(_header, &GroupHeaderBtn::clicked, this, &SearchGroup::_toggleGroup);
    connect(_table, &QVListTable::pageChange, this, &SearchGroup::_ask);
}

void SearchGroup::search(const QString& term)
{
    _term = term;
    // The group is emptied and closed first, so that results of the previous term don't stand
    // under the new one while the answer is awaited.
    _setCount(0);
    _setOpen(false);
    _loader->show();
    _ask(1);
}

void SearchGroup::_ask(int page)
{
    // The trailing '%' makes the term match as a prefix. The term is kept in _term because a page
    // change brings only a page number.
    _context.controllers.callControl<SearchAction>(SearchEvent{_obj, _term + '%', page, rowsPerPage}, _asker,
                                                   [this](const auto& answer) { _setTableData(answer); });
}

void SearchGroup::_setTableData(const ResponseOf<ListResult>& answer)
{
    _loader->hide();
    _setCount(answer.data.numresults);
    // On an error the message takes the place of the usual text for an empty table.
    _table->setNoResults(answer.error ? answer.msg : QVListTable::defaultNoResults);
    _table->showResult(answer.data);

    const bool closedByUser = _context.App.session().searchGroupsClosed.value(_obj);
    // An error opens the group even if the user closed it, or its message would go unseen. Without
    // an error, 0 results keep it closed.
    _setOpen(answer.error || (answer.data.numresults > 0 && !closedByUser));
}

void SearchGroup::_setCount(qint64 results)
{
    _header->setLabel(_context.db.models().getLabelPlural(_obj) + " [" + number_format(results)
                      + (results == 1 ? " result]" : " results]"));
}

void SearchGroup::_setOpen(bool open)
{
    _header->setOpen(open);
    _table->setVisible(open);
}

void SearchGroup::_toggleGroup()
{
    _setOpen(!_header->isOpen());
    // Written only on a tap, so the closing done by search() isn't taken for the user's wish.
    _context.App.session().searchGroupsClosed[_obj] = !_header->isOpen();
}

} // namespace qv
