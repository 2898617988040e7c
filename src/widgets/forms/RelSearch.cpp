/*
 * Keeps the found records in `_rows`, parallel to the lines of the list, so that a list index is
 * also a row index. Typing replaces the rows with those from the device; the server search adds
 * its own to them, and both end in `_setProvider`. On `choose`, rows without a local id are first
 * fetched through the sync service, then `chosen` hands all of them to the owner.
 */
#include "widgets/forms/RelSearch.h"

#include "app/QVApp.h"
#include "app/controllers/Controllers.h"
#include "support/Values.h"
#include "sync/QVAPI.h"
#include "sync/QVSync.h"
#include "widgets/Context.h"
#include "widgets/controls/BusyIndicator.h"
#include "widgets/controls/ChoiceList.h"
#include "widgets/controls/Label.h"
#include "widgets/controls/SimpleTextInput.h"
#include "widgets/popups/PopupService.h"

#include <QVBoxLayout>

namespace qv {
namespace {

/// The same record, whether the device or only the server listed it.
bool sameRecord(const Value& one, const Value& other)
{
    // Server ids decide as soon as either row has one, because a row from the server has no local
    // id. A device row with `value` 12 and `qv_id` 900 thus matches a server row with an empty
    // `value` and `qv_id` 900. Local ids count only when neither record has a server id.
    if (!empty(one["qv_id"]) || !empty(other["qv_id"]))
        return one["qv_id"].integer() == other["qv_id"].integer();
    return one["value"].integer() == other["value"].integer();
}

} // namespace

RelSearch::RelSearch(QString obj, bool multiSelect)
    : _context(injectContext()), _obj(std::move(obj)), _multiSelect(multiSelect),
      _term(new SimpleTextInput("Search")),
      _list(new ChoiceList(multiSelect ? ChoiceList::Marks::Multiple : ChoiceList::Marks::Radio)),
      _results(new Label({}, Text::Small, color::muted)),
      _searchMore(new TextButton("Continue search on server")), _searching(new BusyIndicator("Searching..."))
{
    _term->setPlaceholderText("Search");
    theme::setStyleName(_term, "searchInput");
    theme::setStyleName(_list, "acList");
    _results->setAlignment(Qt::AlignCenter);
    _layOut();
    _searching->hide();

    connect(_term, &QLineEdit::textChanged, this, &RelSearch::_searchDevice);
    connect(_searchMore, &Button::clicked, this, &RelSearch::_searchServer);
    // A single choice needs no record of its ticks: `choose` reads it from the list.
    if (_multiSelect)
        connect(_list, &ChoiceList::tapped, this, &RelSearch::_tapped);
    // Fills the list at once, with an empty term.
    _searchDevice();
}

void RelSearch::choose()
{
    // A second press while records are being fetched must not emit `chosen` twice. The flag is
    // never reset, so one instance serves one choice; the picker creates a new search each time it
    // opens.
    if (std::exchange(_choosing, true))
        return;
    Rows marked = _ticked;
    if (!_multiSelect) {
        for (const int index : _list->chosenRows())
            marked.push_back(_rows[size_t(index)]);
    }
    // These rows came from the server and have no local id yet, so they are asked for by their
    // server ids.
    QList<ServerId> missing;
    for (const Value& row : marked) {
        if (!isId(row["value"]))
            missing.append(row["qv_id"].integer());
    }
    if (missing.isEmpty())
        emit chosen(marked);
    else
        _fetch(std::move(marked), missing);
}

void RelSearch::_layOut()
{
    auto* top = new QVBoxLayout;
    top->setContentsMargins(margins(space::l, space::xs));
    top->addWidget(_term);

    auto* bottom = new QVBoxLayout;
    bottom->setContentsMargins(margins(space::l, space::xs));
    bottom->addWidget(_results);
    bottom->addWidget(_searchMore);
    bottom->addWidget(_searching);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(space::xs);
    column->addLayout(top);
    column->addWidget(_list);
    column->addLayout(bottom);
    column->addStretch(1);
}

void RelSearch::_searchDevice()
{
    // The device's rows are about to replace those of the server, so the summary must stop
    // mentioning it.
    _searchedOnServer = false;
    _searchMore->setVisible(!_term->text().isEmpty());

    ViewEvent request;
    request.type = ViewEvent::AC_SEARCH;
    request.obj = _obj;
    request.value = _term->text();
    _context.controllers.callControl<GetAutoCompleteData>(request, _asker,
                                                          [this](const Rows& rows) { _setProvider(rows); });
}

void RelSearch::_searchServer()
{
    _searchMore->hide();
    if (_context.App.isOffline()) {
        _context.popups.alert("You must be connected to the internet to search on the server.");
        return;
    }
    _searchedOnServer = true;
    _searching->show();

    Value hasIds = Value::list();
    // Tells the server which records are listed already. Rows without a server id are unknown to
    // it and are left out.
    for (const Value& row : _rows) {
        if (!empty(row["qv_id"]))
            hasIds.append(row["qv_id"]);
    }
    _context.qvapi.run("autocomplete",
                       Value::record({{"obj", _obj}, {"term", _term->text()}, {"hasIds", hasIds}}),
                       guarded(this, [this](const Response& answer) { _addServerRows(answer); }));
}

void RelSearch::_addServerRows(const Response& answer)
{
    _searching->hide();
    if (answer.error) {
        _context.popups.alert(answer.msg);
        return;
    }
    // The user may have typed on since asking, so the list can hold records that the server was not told of.
    QSet<ServerId> listed;
    for (const Value& row : _rows)
        listed.insert(row["qv_id"].integer());

    Rows rows;
    // The empty `value` marks a record that the device lacks, which is how `choose` knows that it
    // must be fetched.
    for (const Value& found : answer.data["rows"].items()) {
        if (isId(found["id"]) && !listed.contains(found["id"].integer()))
            rows.push_back(Value::record({{"value", ""}, {"qv_id", found["id"]}, {"label", found["label"]}}));
    }
    // New finds go above the rows that were there, where the user sees them without scrolling.
    rows.insert(rows.end(), _rows.begin(), _rows.end());
    _setProvider(std::move(rows));
}

void RelSearch::_setProvider(Rows rows)
{
    _rows = std::move(rows);
    QStringList labels;
    for (const Value& row : _rows)
        labels.append(row["label"].text());
    _list->setChoices(choicesOf(labels));
    // Ticks are matched by record, as the same record can stand at another index after each
    // search. `_ticked` is empty in a single choice, so nothing is marked again there.
    for (size_t index = 0; index < _rows.size(); ++index) {
        const auto ticked =
            std::ranges::find_if(_ticked, [&](const Value& row) { return sameRecord(row, _rows[index]); });
        if (ticked != _ticked.end())
            _list->setChosen(int(index));
    }
    _list->setVisible(!_rows.empty());
    // One row gives "1 result found on device."; three after a server search give "3 results found
    // on device and server."
    _results->setText(QString("%1 result%2 found on device%3.")
                          .arg(_rows.size())
                          .arg(_rows.size() == 1 ? "" : "s", _searchedOnServer ? " and server" : ""));
}

void RelSearch::_tapped(int index)
{
    const Value& row = _rows[size_t(index)];
    // Removing the record first serves both cases: an unticked one is gone, and one ticked again
    // moves to the end without being listed twice.
    std::erase_if(_ticked, [&](const Value& earlier) { return sameRecord(earlier, row); });
    if (_list->chosenRows().contains(index))
        _ticked.push_back(row);
}

void RelSearch::_fetch(Rows marked, const QList<ServerId>& missing)
{
    auto fetched = [this, marked = std::move(marked)](const ResponseOf<LocalIds>& answer) mutable {
        if (answer.error) {
            // The rows are passed on unchanged, so those that could not be fetched still have an
            // empty `value`.
            _context.popups.alert(answer.msg, "Error",
                                  guarded(this, [this, marked] { emit chosen(marked); }));
            return;
        }
        for (Value& row : marked) {
            const ServerId serverId = row["qv_id"].integer();
            // A record missing from the answer gives 0 and keeps its empty `value`. For users the
            // server id is stored even though a local one was found, since relations to users hold
            // server ids.
            if (const LocalId localId = answer.data.value(serverId))
                row.set("value", _obj == u"users" ? serverId : localId);
        }
        emit chosen(marked);
    };
    _context.qvsync.getOne(_obj, missing, guarded(this, std::move(fetched)));
}

} // namespace qv
