/*
 * Shows a record's label and, when tapped, opens a full-size box around a `RelSearch`. Save only
 * asks the search to choose; its `chosen` signal then brings the rows to `_finishSaveEdit`, which
 * updates the picker, closes the box and emits `saved`. Cancel hides the box and leaves the picker
 * as it was.
 */
#include "widgets/forms/RelPicker.h"

#include "models/MainDm.h"
#include "models/StandardModel.h"
#include "support/Guard.h"
#include "support/Values.h"
#include "widgets/Context.h"
#include "widgets/controls/Label.h"
#include "widgets/forms/RelSearch.h"
#include "widgets/popups/PopupService.h"

#include <QHBoxLayout>

namespace qv {

RelPicker::RelPicker(QString obj, const QString& field, const QString& label, const Value& data,
                     FieldType fieldType, bool multiSelect)
    : Tappable(label), _obj(std::move(obj)), _label(label), _multiSelect(multiSelect), _id(toId(data[field])),
      _fieldObj(new Label(data[field + "_value"].text()))
{
    setObjectName(field);
    theme::setStyleName(_fieldObj, "viewVal");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(_fieldObj);
    if (fieldType == FieldType::Input) {
        _fieldObj->setMaxLines(1);
        row->setContentsMargins(margins(space::s, 0));
        setFixedHeight(metric::control);
        setCornerRadius(metric::controlRadius);
        setFill(color::card, color::fill, color::outline);
    }
    connect(this, &Tappable::clicked, this, &RelPicker::open);
    _lookUpLabel();
}

QString RelPicker::text() const
{
    return _fieldObj->text();
}

void RelPicker::setText(const QString& text)
{
    _fieldObj->setText(text);
}

void RelPicker::open()
{
    // Checked here as well as in `hitButton`, because code can call `open` directly. The second
    // test keeps another call from stacking a second search on the first.
    if (_disabled || (_box && _box->isOpen()))
        return;
    PopupService& popups = injectContext().popups;
    _box = popups.showOverlay({.sizeType = QVOverlayBox::SIZE_PERCENT,
                               .width = 100,
                               .height = 100,
                               .positionType = QVOverlayBox::POS_TOP,
                               .closeOnBackKey = true});
    _box->setTitle(_label);
    auto* search = _box->addElement(new RelSearch(_obj, _multiSelect));
    connect(search, &RelSearch::chosen, this, &RelPicker::_finishSaveEdit);
    _box->addButton("Save", Button::Look::Primary, [search] { search->choose(); });
    _box->addButton("Cancel", Button::Look::Secondary, [&popups, box = _box] { popups.hideOverlay(box); });
}

bool RelPicker::hitButton(const QPoint& position) const
{
    return !_disabled && Tappable::hitButton(position);
}

void RelPicker::_lookUpLabel()
{
    StandardModel* model = injectContext().dm.model(_obj);
    // Without an id there is nothing to look up, and a label that came with the data is kept.
    if (!model || _id == 0 || !text().isEmpty())
        return;
    // The user may pick another record before the answer comes: a label found for 7 is dropped
    // when the id is 9 by then.
    model->getLabelOf(_id, guarded(this, [this, id = _id](const ResponseOf<QString>& found) {
                          if (!found.error && id == _id)
                              setText(found.data);
                      }));
}

void RelPicker::_finishSaveEdit(const Rows& chosen)
{
    // Stays empty for a multiple choice, whose rows travel in `items` alone, and when nothing was
    // chosen. In a single choice the latter clears the relation.
    const Value single = _multiSelect || chosen.empty() ? Value() : chosen.front();
    // Updated before `saved` is emitted, so that its receivers already read the new id and text
    // from the picker.
    if (!_multiSelect) {
        _id = toId(single["value"]);
        setText(single["label"].text());
    }
    const Value choice = Value::record(
        {{"id", toId(single["value"])}, {"value", single["label"].text()}, {"items", Value::list(chosen)}});
    injectContext().popups.hideOverlay(_box, guarded(this, [this, choice] {
                                           emit saved({ACEvent::SAVE, choice});
                                       }));
}

} // namespace qv
