/*
 * Opens a box with a busy indicator and an empty list, then asks the model for its notes, which
 * replace the indicator when they arrive.
 */
#include "widgets/forms/QuickNoteList.h"

#include "models/StandardModel.h"
#include "support/Guard.h"
#include "widgets/Context.h"
#include "widgets/controls/BusyIndicator.h"
#include "widgets/controls/ChoiceList.h"
#include "widgets/popups/PopupService.h"

namespace qv {

void showQuickNotes(StandardModel& model, std::function<void(const QString& note)> insert)
{
    PopupService& popups = injectContext().popups;
    QVOverlayBox* box = popups.showEditor("Insert Quick Note");
    box->closeOnBackKey = false; // On a record screen the key would take the editor beneath with it.
    auto* busy = box->addElement(new BusyIndicator);
    auto* list = box->addElement(new ChoiceList(ChoiceList::Marks::Radio));

    box->addButton("Insert Note", Button::Look::Primary, [&popups, box, list, insert = std::move(insert)] {
        // Without a chosen row the index is -1, for which `value` gives a default choice with an
        // empty label.
        const QString note = list->choices().value(list->chosenRows().value(0, -1)).label;
        popups.hideOverlay(box);
        insert(note);
    });
    box->addButton("Cancel", Button::Look::Secondary, [&popups, box] { popups.hideOverlay(box); });

    // The user may cancel before the notes arrive, so the callback is tied to the box that holds
    // its widgets.
    model.loadQuickNotes(guarded(box, [busy, list](const QStringList& notes) {
        busy->hide();
        list->setChoices(choicesOf(notes));
    }));
}

} // namespace qv
