#pragma once

#include <QWidget>

namespace qv {

class Label;
class QVPaginationButton;

/// The pager under a list: first, back, next and last, over the number of results. It loads nothing itself.
class QVPagination : public QWidget {
    Q_OBJECT
public:
    QVPagination();

    int page() const { return _page; }
    void setPage(int page);
    /// Rows per page; 0 is ignored.
    void setRpp(int rpp);
    /// A negative count reads as 0 and leaves the text as it is.
    void setNumResults(qint64 numResults);

signals:
    /// The user wants that page.
    void pageChange(int page);

private:
    int _totalPages() const;
    void _turnTo(int page);
    void _updateState();

    int _page = 1;
    int _rpp = 10;
    qint64 _numResults = 0;
    QVPaginationButton* _start;
    QVPaginationButton* _back;
    QVPaginationButton* _next;
    QVPaginationButton* _end;
    Label* _positionLabel;
    Label* _numResultsLabel;
};

/// "0 results", "1 result", "1,250 results".
QString resultsText(qint64 numResults);

} // namespace qv
