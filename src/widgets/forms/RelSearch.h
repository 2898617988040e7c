#pragma once

#include "app/controllers/Asker.h"
#include "support/Response.h"

#include <QWidget>

namespace qv {

class Button;
class ChoiceList;
class Label;
class SimpleTextInput;
struct Context;

/// The inside of a relationship picker: a search of the device as the user types, which a button carries on
/// to the server. Its rows are {value, qv_id, label}; `value` is empty in a row that only the server has.
/// In a multiple choice the ticks belong to the records, so they outlast the searches that showed them.
class RelSearch : public QWidget {
    Q_OBJECT

public:
    RelSearch(QString obj, bool multiSelect);

    /// Stores those chosen records that the device lacks, then emits `chosen`, also when that fails. The rows
    /// of a multiple choice come in the order in which they were ticked.
    void choose();

signals:
    void chosen(const qv::Rows& rows);

private:
    void _layOut();
    void _searchDevice();
    void _searchServer();
    void _addServerRows(const Response& answer);
    void _setProvider(Rows rows);
    void _tapped(int index);
    void _fetch(Rows marked, const QList<ServerId>& missing);

    Context& _context;
    QString _obj;
    Rows _rows;
    /// Multiple choice only: the ticked records, whichever rows show.
    Rows _ticked;
    const bool _multiSelect;
    Asker _asker;
    bool _searchedOnServer = false;
    bool _choosing = false;

    SimpleTextInput* _term;
    ChoiceList* _list;
    Label* _results;
    Button* _searchMore;
    QWidget* _searching;
};

} // namespace qv
