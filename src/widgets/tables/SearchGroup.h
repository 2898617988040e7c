#pragma once

#include "app/controllers/Asker.h"
#include "models/ListResult.h"

#include <QWidget>

namespace qv {

class GroupHeaderBtn;
class QVListTable;
struct Context;

/// One object's share of the search results: a header that counts them over a paged table. It opens when
/// there is something to show, unless the user has closed it, which is remembered until sign-out.
class SearchGroup : public QWidget {
public:
    explicit SearchGroup(const QString& obj);

    /// Shows the first page of the records that start with `term`.
    void search(const QString& term);

private:
    void _ask(int page);
    void _setTableData(const ResponseOf<ListResult>& answer);
    void _setCount(qint64 results);
    void _setOpen(bool open);
    void _toggleGroup();

    Context& _context;
    const QString _obj;
    QString _term;
    GroupHeaderBtn* _header;
    QWidget* _loader;
    QVListTable* _table;
    Asker _asker;
};

} // namespace qv
