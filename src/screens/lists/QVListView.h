#pragma once

#include "app/controllers/Asker.h"
#include "models/ListResult.h"
#include "screens/QVView.h"
#include "screens/lists/IListView.h"
#include "support/Popups.h"

namespace qv {

class QVListTable;
class QVListViewSelector;
class StandardModel;

/// The paged list of one object, under the selector of its saved list views. The screen's `data` is the
/// model's filter. A subclass inserts its own controls at the top of `contentArea` after the base's
/// `createChildren`, and may override `triggerGetList`, which every request passes, to copy them into `data`.
class QVListView : public QVView, public IListView {
    Q_OBJECT
public:
    /// `obj` must have a model.
    QVListView(const QString& obj, const QString& title);

    /// Whether the screen offers list views. The list of one account or contact never does.
    bool hasViews = true;

    void triggerGetList(LocalId listViewId = ListViewEvent::anyView) override;
    /// Reloads the page on display.
    void refreshPage() override;

protected:
    void createChildren() override;
    void _creationComplete() override;
    void _resumed() override;
    void _removed() override;
    void _determineBackButton() override;
    /// The first screen of a tab leads to the dashboard's tab; any other goes back.
    void _backButtonClick() override;

    StandardModel& _model() const;
    /// For a filter that has changed.
    void _showFirstPage();

private:
    /// What the table has on display.
    struct Shown {
        LocalId listView;
        Paging paging;
    };

    LocalId _openingViewId() const;
    LocalId _listViewInForce() const;
    void _open();
    void _listViewChosen();
    void _pageChange(int page);
    void _showAnswer(LocalId listView, const ResponseOf<ListResult>& answer);
    void _showResult(LocalId listView, const ListResult& result);
    void _showFailure(LocalId listView, const QString& message);
    void _hideLoadingScreen();

    QVListViewSelector* _viewSelector = nullptr;
    QVListTable* _listTable = nullptr;
    LocalId _selectedViewId = 0;
    bool _opened = false;
    std::optional<Shown> _shown;
    LoadingHandle _loading;
    Asker _asker;
};

class AccountsView : public QVListView {
    Q_OBJECT
public:
    AccountsView() : QVListView("contact_accounts", "ACCOUNTS") {}
};

/// With `contact_accounts_id` and `list_views_id` in its data, the contacts of that account.
class ContactsView : public QVListView {
    Q_OBJECT
public:
    ContactsView() : QVListView("contacts", "CONTACTS") {}
};

} // namespace qv
