#include "screens/lists/QVListView.h"

#include "app/QVApp.h"
#include "app/controllers/Controllers.h"
#include "database/Dbhandler.h"
#include "models/MainDm.h"
#include "widgets/controls/ScrollArea.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"
#include "widgets/popups/PopupService.h"
#include "widgets/tables/QVListTable.h"
#include "widgets/tables/QVListViewSelector.h"

#include <QBoxLayout>

namespace qv {
namespace {

constexpr auto loadingText = "Loading...";

/// The list view with the user's own records, on which a list opens whenever there is one.
std::optional<LocalId> ownRecordsView(const QString& obj, const QList<ListViewEntry>& views)
{
    static const QHash<QString, QString> labels{{"contact_accounts", "My Accounts"},
                                                {"contacts", "My Contacts"}};
    const auto view = std::ranges::find(views, labels.value(obj), &ListViewEntry::label);
    return view == views.end() ? std::nullopt : std::optional(view->value);
}

} // namespace

QVListView::QVListView(const QString& object, const QString& title) : QVView(ScreenKind::List)
{
    obj = object;
    searchVisible = true;
    setTitle(title);
}

void QVListView::createChildren()
{
    QVView::createChildren();
    if (editable)
        _addQuickCreateAndBookmarksButtons();
    if (data.has("contact_accounts_id") || data.has("contacts_id"))
        hasViews = false;
    _selectedViewId = _openingViewId();

    if (hasViews) {
        _viewSelector = new QVListViewSelector;
        _viewSelector->setObjectName("listBox");
        connect(_viewSelector, &QVListViewSelector::change, this, &QVListView::_listViewChosen);
        contentArea()->addWidget(_viewSelector);
    }
    _listTable = new QVListTable(obj);
    _listTable->setNoResults(loadingText);
    connect(_listTable, &QVListTable::pageChange, this, &QVListView::_pageChange);
    contentArea()->addWidget(_listTable);
}

LocalId QVListView::_openingViewId() const
{
    if (data.has("list_views_id"))
        return data["list_views_id"].integer();
    const Session& session = App.session();
    return session.listViewSelected.value(obj, session.defaultListViews.value(obj));
}

void QVListView::_creationComplete()
{
    QVView::_creationComplete();
    _open();
}

/// The first request. It waits for a later refresh while the object's field definitions are missing.
void QVListView::_open()
{
    _opened = db.models().contains(obj);
    if (!_opened)
        return;
    if (!_viewSelector)
        return triggerGetList(_selectedViewId);

    const QList<ListViewEntry> views = dm.listViewData(obj);
    _viewSelector->setDataProvider(views);
    _viewSelector->setValue(ownRecordsView(obj, views).value_or(_selectedViewId));
    _listViewChosen();
}

void QVListView::refreshPage()
{
    if (_opened)
        triggerGetList(_listViewInForce());
    else
        _open();
}

LocalId QVListView::_listViewInForce() const
{
    return _viewSelector ? _viewSelector->selectedItem().value : _selectedViewId;
}

StandardModel& QVListView::_model() const
{
    return *dm.model(obj);
}

void QVListView::_listViewChosen()
{
    App.session().listViewSelected[obj] = _listViewInForce();
    _showFirstPage();
}

void QVListView::_showFirstPage()
{
    _model().input.page = 1;
    triggerGetList(_listViewInForce());
}

void QVListView::_pageChange(int page)
{
    if (!_loading)
        _loading = context.popups.showLoadingScreen(loadingText);
    _model().input.page = page;
    triggerGetList(_listViewInForce());
}

void QVListView::triggerGetList(LocalId listViewId)
{
    const auto answered = [this, listViewId](const auto& answer) { _showAnswer(listViewId, answer); };
    context.controllers.callControl<GetListDataAction>(ListViewEvent{listViewId}, obj, data, _asker,
                                                       answered);
}

void QVListView::_showAnswer(LocalId listView, const ResponseOf<ListResult>& answer)
{
    _hideLoadingScreen();
    if (_viewSelector) {
        // A download may have brought the first list views, or taken the chosen one away. They are read just
        // before the list, so they are in by now.
        const LocalId chosen = _listViewInForce();
        _viewSelector->setDataProvider(dm.listViewData(obj));
        if (chosen != _listViewInForce())
            return _open();
    }
    if (answer.error)
        _showFailure(listView, answer.msg);
    else
        _showResult(listView, answer.data);
}

void QVListView::_showResult(LocalId listView, const ListResult& result)
{
    // A new page is read from its first row, not from the pager at its foot.
    const bool turned = _shown && _shown->listView == listView && _shown->paging.page != result.input.page;
    _shown = Shown{listView, result.input};
    _listTable->setNoResults(QVListTable::defaultNoResults);
    _listTable->showResult(result);
    if (turned)
        scroller()->vscrollTo(0);
}

/// The rows stay, with their own page number, unless they would pass for those of another list view.
void QVListView::_showFailure(LocalId listView, const QString& message)
{
    if (_shown && _shown->listView == listView) {
        _model().input.page = _shown->paging.page;
        _listTable->setPage(_shown->paging.page, _shown->paging.rpp);
        return;
    }
    _shown.reset();
    _listTable->setNoResults(message);
    _listTable->setDataProvider({});
}

void QVListView::_hideLoadingScreen()
{
    if (const LoadingHandle loading = std::exchange(_loading, nullptr))
        loading->hide();
}

/// The page is the model's, and a list of the same object in another tab may have turned it.
void QVListView::_resumed()
{
    if (_shown)
        _model().input.page = _shown->paging.page;
    QVView::_resumed();
}

void QVListView::_removed()
{
    _asker.cancel();
    _hideLoadingScreen();
    QVView::_removed();
}

void QVListView::_determineBackButton()
{
    _addBackButton("BACK");
}

void QVListView::_backButtonClick()
{
    if (context.tabs.selectedNavigator().length() > 1)
        QVView::_backButtonClick();
    else
        context.tabs.selectTab(Tab::Home);
}

} // namespace qv
