/*
 * Builds the completion and notes cells of an events list and connects them to the store of event
 * edits. An event that is not the user's own gets a blank cell. The check box changes at once and
 * goes back if storing fails. The notes icon first reads the notes and then opens an editor, which
 * closes on saving and reopens with the typed text if that fails.
 */
#include "widgets/tables/EventCells.h"

#include "models/MainDm.h"
#include "support/Values.h"
#include "widgets/Context.h"
#include "widgets/controls/IconButton.h"
#include "widgets/controls/ScrollArea.h"
#include "widgets/popups/PopupService.h"

#include <QPlainTextEdit>

namespace qv {
namespace {

constexpr Dp columnWidth{44};
constexpr Dp notesHeight{150};
constexpr auto notesTitle = "Call/Visit Notes";

EventListEdits& edits()
{
    return injectContext().dm.eventListEdits();
}

// Has the same minimum width as iconCell(), so the column measures alike for own and foreign
// events.
QWidget* blankCell()
{
    auto* blank = new QWidget;
    blank->setMinimumWidth(columnWidth);
    return blank;
}

/// Fills its cell, so that a near miss does not open the event instead.
IconButton* iconCell(const QString& art, const QString& name)
{
    auto* button = new IconButton(art, name);
    button->setMinimumSize(columnWidth, 0);
    button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    button->setCornerRadius(metric::controlRadius);
    return button;
}

QString checkBoxArt(bool ticked)
{
    return ticked ? "checkbox_on" : "checkbox_off";
}

// `stored` is the text as it was read and `draft` is what the editor shows. They are equal at
// first and differ when a failed save reopens the box.
void editNotes(LocalId event, const QString& stored, const QString& draft)
{
    PopupService& popups = injectContext().popups;
    QVOverlayBox* box = popups.showEditor(notesTitle);
    box->setPositionType(QVOverlayBox::POS_TOP);
    // The back key must not discard typed text; the box's own buttons close it.
    box->closeOnBackKey = false;

    auto* input = box->addItem(new QPlainTextEdit(draft));
    input->setAccessibleName(notesTitle);
    input->setFixedHeight(notesHeight);
    input->moveCursor(QTextCursor::End);
    makeKinetic(input);
    input->setFocus();

    box->addButton("Save", Button::Look::Primary, [=, &popups] {
        // Read the text before hiding the box, because the input belongs to it.
        const QString text = input->toPlainText();
        popups.hideOverlay(box);
        // Notes that could not be stored come back, instead of being lost.
        edits().saveNotes(event, stored, text, [=](const Response& saved) {
            // The retry passes on the same `stored`, since the failed save did not replace it, and
            // the new text as the draft.
            if (saved.error)
                editNotes(event, stored, text);
        });
    });
    box->addButton("Cancel", Button::Look::Secondary, [&popups, box] { popups.hideOverlay(box); });
}

} // namespace

QWidget* eventCompleteCell(const Value& event)
{
    if (!edits().isOwnEvent(event))
        return blankCell();
    const bool complete = event["complete"].text() == "Yes";
    IconButton* box = iconCell(checkBoxArt(complete), "Complete");
    box->setCheckable(true);
    box->setChecked(complete);
    // The picture follows `toggled`, which is also emitted when code changes the state, so undoing
    // a failed save restores the picture too.
    QObject::connect(box, &IconButton::toggled, box,
                     [box](bool ticked) { box->setArt(checkBoxArt(ticked)); });
    // Saving hangs on `clicked`, which comes from the user's taps and not from setChecked(). The
    // undo below therefore does not start another save.
    QObject::connect(box, &IconButton::clicked, box, [box, id = toId(event["id"])](bool ticked) {
        edits().setComplete(id, ticked, guarded(box, [box, ticked](const Response& stored) {
                                if (stored.error)
                                    box->setChecked(!ticked);
                            }));
    });
    return box;
}

QWidget* eventNotesCell(const Value& event)
{
    if (!edits().isOwnEvent(event))
        return blankCell();
    IconButton* icon = iconCell("icon_note", "Notes");
    // The id is taken out now, so the handler does not depend on the `event` reference after this
    // function returns.
    QObject::connect(icon, &IconButton::clicked, icon, [icon, id = toId(event["id"])] {
        edits().readNotes(id, guarded(icon, [id](const ResponseOf<QString>& notes) {
                              // A second tap, made before this answer came, must not open a second editor.
                              if (!notes.error && !injectContext().popups.activeOverlay())
                                  editNotes(id, notes.data, notes.data);
                          }));
    });
    return icon;
}

} // namespace qv
