#pragma once

#include "database/FieldDefinition.h"
#include "support/Events.h"
#include "widgets/controls/Tappable.h"

#include <QPointer>

class QHBoxLayout;

namespace qv {

class Label;
class QVOverlayBox;
class SimpleTextInput;
struct Context;

/// One field of a record: its label beside its value, and on a tap an editor with Save and Cancel.
/// This class is the item for a line of text; other kinds of field replace some of the protected steps.
class QVFormItem : public Tappable {
    Q_OBJECT

public:
    /// `data` is the record. A field that `obj` does not define shows its name and never opens.
    QVFormItem(const QString& obj, const QString& field, const Value& data = {});

    const QString& field() const { return _definition.name; }
    QString label() const { return _definition.label; }
    void setLabel(const QString& label);

    /// The value as the user reads it.
    virtual QString value() const { return _value.text(); }
    /// Fills the item from code; emits nothing.
    void setValue(const Value& value) { _setValues(value, value); }
    /// The value as it is stored.
    virtual Value dbvalue() const { return _dbvalue; }
    /// Whether the editor or a setter has given it a value since it was made from the record.
    bool isTouched() const { return _touched; }
    /// False when the field is required and has no value.
    virtual bool isValid() const;

    /// A disabled item is as readable as any other, but opens no editor.
    bool disabled() const { return _disabled; }
    void disable(bool disabled = true);
    /// No user may edit such a field, and its text is for reading: it must never be stored back.
    virtual bool isDisplayOnly() const;
    virtual bool takesWholeRow() const { return false; }

    bool isOpen() const;
    /// Takes the open editor's value and closes it, unless `validateEdit` objects.
    void saveEdit();

signals:
    /// After every Save of the editor, also when the value is the same.
    void fieldChanged(const qv::ViewEvent& event);

protected:
    virtual bool _allowClick() const { return !_disabled && !isDisplayOnly(); }
    virtual void _clickHandler();
    /// Shows the empty box.
    virtual QVOverlayBox* _openEditor();
    /// Puts the editing controls into the box.
    virtual void _build(QVOverlayBox& editor);
    virtual void _addButtons(QVOverlayBox& editor);
    /// On the frame after the editor has opened.
    virtual void _afterOpen();
    /// Tells the user what is wrong, if anything is.
    virtual bool validateEdit() { return true; }
    /// Hands the controls' value to a setter.
    virtual void _getEditValue();
    /// Replaces the text being edited.
    virtual void _setEditText(const QString& text);
    /// Puts a quick note into the text being edited: on one line it takes the place of the text.
    virtual void _insertQuickNote(const QString& note) { _setEditText(note); }
    /// Brings the shown text up to date.
    virtual void _setUIValue();

    void _setValues(const Value& shown, const Value& stored);
    /// Puts a value of the item's own in place of the record's, as a first option fills an empty choice. The
    /// item stays untouched: a new record stores the value, while an update leaves the stored one alone.
    void _fillIn(const Value& value);
    void _announceChange();
    /// Adds a text input that saves on Enter. With a `maxLength` above 0 it takes no more characters.
    SimpleTextInput* _addInput(QVOverlayBox& editor, const QString& name, const QString& text, int maxLength);
    /// Lets only the `characters` into `_input`, written as within the brackets of a regular expression.
    void _restrictInput(const QString& characters, Qt::InputMethodHints keyboard);
    /// The definition's limit; 0 for none.
    int _maxLength() const;

    bool event(QEvent* event) override;
    bool hitButton(const QPoint& position) const override;
    void paintEvent(QPaintEvent* event) override;

    Context& context;
    FieldDefinition _definition;
    Value _value;
    Value _dbvalue;
    QHBoxLayout* _row;
    Label* _nameLabel;
    Label* _valueLabel;
    /// The editor's first text input, while there is one.
    QPointer<SimpleTextInput> _input;

private:
    void _quickNoteOpen();

    QString _obj;
    QPointer<QVOverlayBox> _editor;
    bool _disabled = false;
    bool _touched = false;
};

} // namespace qv
