#pragma once

#include "models/ListRequest.h"
#include "models/ListResult.h"
#include "models/QuickNotes.h"
#include "support/Guard.h"

#include <atomic>

namespace qv {

class Dbhandler;
class Profile;
struct Identity;
struct ListQuery;

/// The failure for an object without a model or without field definitions.
QString noModelMessage(const QString& obj);

/// Answers the list, record, default-value, autocomplete and quick-note requests for one object from the
/// user's database. Main thread only. Callbacks are dropped at sign-out; the caller guards them against its
/// own end.
class StandardModel {
public:
    /// Rows of {value, qv_id, label}. `value` is what a relation stores: the local id, for users the server
    /// id.
    using Suggestions = Rows;

    StandardModel(QString obj, Dbhandler& db, Identity& identity);
    virtual ~StandardModel() = default;

    const QString& obj() const { return _obj; }

    // Lists

    /// The page `input` of the list, with its total. Fails when the statement cannot be built, as for a view
    /// that is not JSON. A statement that the database refuses is logged and gives an empty list.
    virtual void getList(ListRequest request, CallbackOf<ListResult> done);
    /// Whether the object's lists use saved list views.
    bool hasViews() const { return _hasViews; }

    /// The page that the next list or search reads. Screens write it.
    Paging input;
    /// The saved views that the user may choose from, by name.
    QList<ListViewEntry> listViewData;

    // Records

    /// The record as `Dbhandler::get` gives it.
    virtual void getRecord(LocalId id, Callback done);
    /// The values that a new record starts with; may answer at once. `pushData` is the caller's preset data.
    virtual void getDefaultData(Callback done, const Value& pushData = {});

    // Relationship pickers

    /// At most 1,000 live records whose label, or one of its fields, begins with `term`. A request that still
    /// waits for the database when the next one is made fails without being run.
    void autocomplete(const QString& term, CallbackOf<Suggestions> done);
    /// The label of the record that a relation's `value` points at; empty when there is none.
    void getLabelOf(qint64 value, CallbackOf<QString> done);

    // Quick notes

    /// The fields that offer quick notes; empty until `getQuickNoteFields` has answered.
    QStringList quickNoteFields() const { return _quickNotes.fields(); }
    void getQuickNoteFields(QuickNotes::Texts done) { _quickNotes.loadFields(std::move(done)); }
    /// The texts that each of those fields offers. Answers at once when they are held already.
    void loadQuickNotes(QuickNotes::Texts done) { _quickNotes.loadNotes(std::move(done)); }
    void clearQuickNotes() { _quickNotes.clear(); }

protected:
    /// The statements of the page `input`, and the options that go with them.
    virtual void buildListQuery(const ListRequest& request, CallbackOf<ListQuery> done);
    const Profile& profile() const;

    Dbhandler& _db;
    CallbackOwner _callbacks;
    ListOptions _opt;
    bool _hasViews = true;
    /// The columns whose texts make a record's label.
    QStringList _autoCompleteFields{"first_name", "last_name"};

private:
    void _getViewOrDefault(LocalId asked, std::function<void(LocalId)> chosen);
    void _buildListQuery2(std::optional<LocalId> viewId, const ListConfig& config, Paging page,
                          CallbackOf<ListQuery> done);
    void _runList(const ListQuery& query, CallbackOf<ListResult> done);
    QString _listContext() const;

    const QString _obj;
    const Identity& _identity;
    QuickNotes _quickNotes;
    /// The number of the latest autocomplete request, which the database's thread reads.
    std::shared_ptr<std::atomic<int>> _latestAutocomplete = std::make_shared<std::atomic<int>>(0);
};

} // namespace qv
