#pragma once

#include "models/ListOptions.h"
#include "support/Value.h"

#include <QWidget>

namespace qv {

class Label;
class QVPagination;
class QVTable;
struct ListResult;

/// One page of an object's list over its pager, or a text when there are no rows. A tap on a row opens the
/// record with the row's `id`.
class QVListTable : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* defaultNoResults = "There are no results to display.";

    explicit QVListTable(QString obj);

    const QString& obj() const { return _obj; }

    /// Holds for the rows that are set afterwards.
    void setOpt(const ListOptions& opt);
    void setDataProvider(const Rows& records);
    /// An `rpp` of 0 and a negative `numResults` leave those as they are.
    void setPage(int page, int rpp = 5, qint64 numResults = -1);
    /// Options, rows and paging state in one.
    void showResult(const ListResult& result);

    void setNoResults(const QString& text);

signals:
    /// The user wants that page. The owner loads it and hands it in.
    void pageChange(int page);

private:
    void _openRecord(const Value& record) const;

    const QString _obj;
    Label* _noResultsLbl;
    QWidget* _noResultsPicture;
    QWidget* _noResults;
    QVTable* _list;
    QVPagination* _pagination;
};

} // namespace qv
