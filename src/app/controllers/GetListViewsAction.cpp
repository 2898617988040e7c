/*
 * Reads the user's saved views and default view of two objects, each in a transaction of its own.
 * The answers may come in any order, because each writes a different place in a model or the
 * session.
 */
#include "app/controllers/GetListViewsAction.h"

#include "app/QVApp.h"
#include "database/Dbhandler.h"
#include "models/ListViews.h"
#include "models/MainDm.h"
#include "support/Identity.h"

namespace qv {

void GetListViewsAction::process()
{
    for (const QString obj : {"contacts", "contact_accounts"}) {
        // Taken once, so that both reads are for the user of this call.
        const ServerId user = _services.identity.profile.id();
        // The error is not looked at: the answer's data replaces the old views either way.
        const auto keepViews = [=, this](const ResponseOf<QList<ListViewEntry>>& views) {
            _services.dm.model(obj)->listViewData = views.data;
        };
        const auto keepDefault = [=, this](const ResponseOf<LocalId>& view) {
            _services.app.session().defaultListViews[obj] = view.data;
        };
        _services.db.transact([=](Transaction& tx) { return readListViews(tx, obj, user); },
                              guarded(&_callbacks, keepViews), "GetListViewsAction");
        _services.db.transact([=](Transaction& tx) { return readDefaultView(tx, obj, user); },
                              guarded(&_callbacks, keepDefault), "GetListViewsAction");
    }
}

} // namespace qv
