/*
 * Edits the field's value in a plain text widget, which `_build` creates and fills and the other
 * overrides rely on.
 */
#include "widgets/forms/QVFormItemTextarea.h"

#include "widgets/controls/ScrollArea.h"
#include "widgets/popups/QVOverlayBox.h"

#include <QPlainTextEdit>

namespace qv {

namespace {

constexpr Dp areaHeight{150};

} // namespace

void QVFormItemTextarea::_build(QVOverlayBox& editor)
{
    _area = editor.addItem(new QPlainTextEdit);
    _area->setAccessibleName(label());
    _area->setFont(theme::font(Text::Body));
    _area->setFixedHeight(areaHeight);
    _area->setTabChangesFocus(true);
    makeKinetic(_area);
    _setEditText(value());
}

void QVFormItemTextarea::_afterOpen()
{
    _area->setFocus();
}

void QVFormItemTextarea::_getEditValue()
{
    // The plain text of a document has lost its no-break spaces.
    QString text = _area->document()->toRawText();
    // The raw text marks line ends with Unicode separators, so two lines "a" and "b" are stored as
    // "a\nb".
    setValue(text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n'));
}

void QVFormItemTextarea::_setEditText(const QString& text)
{
    _area->setPlainText(text);
    // Setting the text leaves the cursor at the start; typing should go on after what is there.
    _area->moveCursor(QTextCursor::End);
}

void QVFormItemTextarea::_insertQuickNote(const QString& note)
{
    _area->textCursor().insertText(note);
}

} // namespace qv
