#pragma once

#include "database/FieldSelect.h"
#include "models/ListQuery.h"
#include "models/ListRequest.h"
#include "models/SavedView.h"

namespace qv {

class Profile;
struct FieldDefinition;
struct TableModel;

/// Turns an object's field definitions, a saved view and the caller's wishes into one list statement, clause
/// by clause. Names in it come from the definitions alone and values are parameters, so neither a view nor a
/// search text can change what it does. It lives for one `build`, inside a database job.
class ListQueryBuilder {
public:
    ListQueryBuilder(Transaction& tx, const TableModel& table, const Profile& profile,
                     const ListConfig& config, std::optional<SavedView> view);

    /// `opt` keeps its renderers, and its headers when neither a view nor the caller names columns.
    ListQuery build(Paging input, ListOptions opt) &&;

private:
    void _addColumns();
    bool _isSelected(const FieldDefinition& field) const;
    void _addHeaders();
    void _addFilters();
    Sql _accountTest(const Conditions& conditions) const;
    Sql _searchTest(const QString& pattern) const;
    Sql _fieldSearchTest(const FieldDefinition& field, const QString& pattern) const;
    void _addViewTests();
    Sql _viewConditionsTest() const;
    void _addTargetFilter();
    void _addOrder();

    QString _displayKey(const FieldDefinition& field) const;
    const FieldDefinition* _field(const QString& name) const;
    Sql _column(const QString& name) const;

    Transaction& _tx;
    const TableModel& _table;
    const Profile& _profile;
    const ListConfig& _config;
    const std::optional<SavedView> _view;
    ListQuery _query;
};

} // namespace qv
