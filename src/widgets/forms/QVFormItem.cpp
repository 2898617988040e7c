/*
 * Shows one field as a label and a value, and edits it in an overlay. A tap opens the editor,
 * builds its input and buttons, and sets the focus a little later; saving validates, takes over
 * the input, closes the overlay and announces the change. The item holds the value twice, as shown
 * and as stored, and the two can differ. The label on screen is refreshed from the shown one
 * whenever either is set.
 */
#include "widgets/forms/QVFormItem.h"

#include "database/Dbhandler.h"
#include "models/MainDm.h"
#include "models/StandardModel.h"
#include "support/Guard.h"
#include "support/Values.h"
#include "widgets/Context.h"
#include "widgets/controls/Label.h"
#include "widgets/controls/SimpleTextInput.h"
#include "widgets/forms/CharacterFilter.h"
#include "widgets/forms/QuickNoteList.h"
#include "widgets/popups/PopupService.h"
#include "widgets/style/Art.h"
#include "widgets/style/Painting.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace qv {
namespace {

// Stretch factors: the name gets two fifths of the room and the value three.
constexpr int labelShare = 2;
constexpr int valueShare = 3;

// A field that the models don't know still gets a definition, of a type that counts as display
// only. Its name serves as its label, unless it starts with an underscore: "Notes" is labelled
// "Notes", "_notes" has no label.
FieldDefinition definitionOf(const Dbhandler& db, const QString& obj, const QString& field)
{
    if (const FieldDefinition* definition = db.models().field(obj, field))
        return *definition;
    FieldDefinition standAlone;
    standAlone.name = field;
    standAlone.label = field.startsWith('_') ? QString() : field;
    standAlone.type = "None";
    return standAlone;
}

} // namespace

// A field missing from the data starts as empty text. Shown and stored value begin equal, and the
// value label stays blank until the item is first polished.
QVFormItem::QVFormItem(const QString& obj, const QString& field, const Value& data)
    : context(injectContext()), _definition(definitionOf(context.db, obj, field)),
      _value(data[field].exists() ? data[field] : ""), _dbvalue(_value), _row(new QHBoxLayout(this)),
      _nameLabel(new Label({}, Text::Small)), _valueLabel(new Label), _obj(obj)
{
    setObjectName(field);
    setLabel(_definition.label);
    setMinimumHeight(metric::row);
    theme::setStyleName(this, "formItem");
    theme::setStyleName(_nameLabel, _definition.required ? "requiredViewLabel" : "viewLabel");
    theme::setStyleName(_valueLabel, "viewVal");

    _row->setSizeConstraint(QLayout::SetNoConstraint);
    _row->setContentsMargins(space::m, space::s, space::xl, space::s);
    _row->setSpacing(space::s);
    _row->addWidget(_nameLabel, labelShare);
    _row->addWidget(_valueLabel, valueShare);
    // The halves keep their shares whatever their texts, so that the values of a group line up.
    for (Label* half : {_nameLabel, _valueLabel}) {
        QSizePolicy policy = half->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        half->setSizePolicy(policy);
    }
    connect(this, &Tappable::clicked, this, &QVFormItem::_clickHandler);
}

void QVFormItem::setLabel(const QString& label)
{
    _definition.label = label;
    _nameLabel->setText(label);
    setAccessibleName(label);
}

// Judges the stored value, not the shown one.
bool QVFormItem::isValid() const
{
    return !_definition.required || !empty(dbvalue());
}

void QVFormItem::disable(bool disabled)
{
    _disabled = disabled;
    update();
}

bool QVFormItem::isOpen() const
{
    return _editor && _editor->isOpen();
}

// Does nothing when no editor is open, so a second Save or Return has no effect. Failed validation
// leaves the editor open.
void QVFormItem::saveEdit()
{
    if (!isOpen() || !validateEdit())
        return;
    // The input is read while its editor is still up, and the change is announced last, so that
    // listeners find the new value in place.
    _getEditValue();
    context.popups.hideOverlay(_editor);
    _announceChange();
}

bool QVFormItem::isDisplayOnly() const
{
    const QString& type = _definition.type;
    return type == u"None" || type == u"View" || type == u"Plain";
}

void QVFormItem::_clickHandler()
{
    if (!_allowClick() || isOpen())
        return;
    // _addInput keeps only the first input it meets, so the one of the previous editor must be
    // forgotten before _build.
    _input = nullptr;
    _editor = _openEditor();
    _build(*_editor);
    _addButtons(*_editor);
    // The editor may be closed again before this runs, hence the second look at isOpen.
    callLater(this, [this] {
        if (isOpen())
            _afterOpen();
    });
}

QVOverlayBox* QVFormItem::_openEditor()
{
    return context.popups.showEditor(label());
}

void QVFormItem::_build(QVOverlayBox& editor)
{
    _addInput(editor, label(), _value.text(), _maxLength());
}

void QVFormItem::_addButtons(QVOverlayBox& editor)
{
    editor.addButton("Save", Button::Look::Primary, guarded(this, [this] { saveEdit(); }));
    const StandardModel* model = context.dm.model(_obj);
    if (model && model->quickNoteFields().contains(field()))
        editor.addButton("Quick Note", Button::Look::Tinted, guarded(this, [this] { _quickNoteOpen(); }));
    // Captures the overlay and the popups instead of the item, so closing does not depend on the
    // item.
    editor.addButton("Cancel", Button::Look::Secondary,
                     [&popups = context.popups, &editor] { popups.hideOverlay(&editor); });
}

void QVFormItem::_afterOpen()
{
    if (!_input)
        return;
    _input->setFocus();
    // With everything selected, typing replaces the old text.
    _input->selectAll();
}

void QVFormItem::_getEditValue()
{
    setValue(_input->text());
}

void QVFormItem::_setEditText(const QString& text)
{
    if (_input)
        _input->setText(text);
}

void QVFormItem::_setUIValue()
{
    _valueLabel->setText(value());
}

// For a changed value: marks the item as touched, which _fillIn does not. A missing stored value
// becomes empty text.
void QVFormItem::_setValues(const Value& shown, const Value& stored)
{
    _value = shown;
    _dbvalue = stored.exists() ? stored : "";
    _touched = true;
    _setUIValue();
}

// Sets both values alike and leaves the touched mark as it is.
void QVFormItem::_fillIn(const Value& value)
{
    _value = value;
    _dbvalue = value;
    _setUIValue();
}

// The event names the object and the field but is given no value here.
void QVFormItem::_announceChange()
{
    ViewEvent change;
    change.type = ViewEvent::FIELD_CHANGED;
    change.obj = _obj;
    change.field = field();
    emit fieldChanged(change);
}

// The first input of an editor becomes _input, which the focus and the default reading of the
// value rely on. Later ones are known only to the caller. Return saves from any of them.
SimpleTextInput* QVFormItem::_addInput(QVOverlayBox& editor, const QString& name, const QString& text,
                                       int maxLength)
{
    auto* input = editor.addItem(new SimpleTextInput(name));
    // A stored text that is over the limit must not be cut by merely being opened.
    input->setMaxLength(maxLength > 0 ? std::max(maxLength, int(text.size()))
                                      : std::numeric_limits<int>::max());
    // Set after the limit, because a line edit cuts text to the limit in force. With a limit of 10
    // and 14 stored characters the limit is 14; with a limit of 0 there is practically none.
    input->setText(text);
    connect(input, &QLineEdit::returnPressed, this, &QVFormItem::saveEdit);
    if (!_input)
        _input = input;
    return input;
}

// Call it after _addInput, as it needs _input. The filter is a child of the input and goes with
// it.
void QVFormItem::_restrictInput(const QString& characters, Qt::InputMethodHints keyboard)
{
    _input->setValidator(new CharacterFilter(characters, _input));
    _input->setInputMethodHints(keyboard);
}

int QVFormItem::_maxLength() const
{
    // Text that is no number converts to 0 and falls back to maxlength. A negative maxlength
    // becomes 0, which _addInput takes as no limit.
    const int length = _definition.length.toInt();
    return length > 0 ? length : std::max(_definition.maxlength, 0);
}

bool QVFormItem::event(QEvent* event)
{
    // The first showing: only now are a subclass's steps in force.
    if (event->type() == QEvent::Polish)
        _setUIValue();
    return Tappable::event(event);
}

// A press that hits nothing yields no click, so an item that allows none does not react to taps.
bool QVFormItem::hitButton(const QPoint& position) const
{
    return _allowClick() && Tappable::hitButton(position);
}

void QVFormItem::paintEvent(QPaintEvent* event)
{
    Tappable::paintEvent(event);
    if (!_allowClick())
        return;
    QPainter painter(this);
    // The mark sits in the wide right margin that the constructor keeps free of text.
    paintCentered(painter, {width() - space::xl, 0, space::xl - space::xs, height()},
                  Art::pixmap("decorator"));
}

// The model is there, since the button leading here is added only when it was found. An empty note
// inserts nothing, yet the edit is saved.
void QVFormItem::_quickNoteOpen()
{
    showQuickNotes(*context.dm.model(_obj), guarded(this, [this](const QString& note) {
        if (!note.isEmpty())
            _insertQuickNote(note);
        saveEdit();
    }));
}

} // namespace qv
