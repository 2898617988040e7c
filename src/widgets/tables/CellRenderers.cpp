/*
 * Builds the widgets that fill a table's header and body. renderCell() picks a builder by the
 * column's kind, the device and whether there is a value, and falls back to textCell(). Plain
 * cells end in cellLabel(), which sets the line limit and margins, while links and contacts wrap
 * such a label in a tappable area. The two event columns are passed on to their own builders with
 * the whole row.
 */
#include "widgets/tables/CellRenderers.h"

#include "app/controllers/Controllers.h"
#include "models/AddressText.h"
#include "platform/Device.h"
#include "support/Values.h"
#include "widgets/Context.h"
#include "widgets/controls/Label.h"
#include "widgets/controls/Links.h"
#include "widgets/popups/PopupService.h"
#include "widgets/tables/EventCells.h"

#include <QBoxLayout>

namespace qv {
namespace {

constexpr int headerLines = 2;
constexpr QChar noBreak(0x00A0);
constexpr QChar wordJoiner(0x2060);

/// A table narrows its columns down to their longest word, so this text becomes one word.
QString unbroken(QString text)
{
    return text.replace(u' ', noBreak);
}

/// "12/29/2026 9:00am - 10:00am" may break after the date. Texts of several days break as they are.
QString eventTimeText(const QString& when)
{
    // In the example above the space at index 10 stays breakable, and the rest becomes one word:
    // its spaces turn into no-break spaces and its dash gets a word joiner. A text with two full
    // dates has four slashes and is returned unchanged.
    const qsizetype date = when.indexOf(u' ');
    if (date < 0 || when.count(u'/') != 2 || !when.front().isDigit())
        return when;
    // A line may still end after a dash that is followed by a no-break space, unless a word joiner holds
    // them.
    return when.left(date + 1) + unbroken(when.mid(date + 1)).replace(u'-', QString(u'-') + wordJoiner);
}

Label* cellLabel(const QString& text, Text style, const QColor& color, int maxLines)
{
    auto* label = new Label(text, style, color);
    label->setMaxLines(maxLines);
    label->setContentsMargins(0, space::xs, space::xs, space::xs);
    return label;
}

Label* bodyLabel(const QString& text, const QColor& color, int maxLines)
{
    return cellLabel(text, injectContext().isPhone() ? Text::Small : Text::Body, color, maxLines);
}

QWidget* actionCell(const QString& text, int maxLines, Action tapped)
{
    auto* area = new Tappable(text);
    area->setFill(color::none, color::brandTintPressed);
    area->setCornerRadius(space::xs);
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins({});
    layout->addWidget(bodyLabel(text, color::accent, maxLines));
    // The area is sender and context at once, so the action is disconnected when the cell is
    // deleted.
    QObject::connect(area, &Tappable::clicked, area, std::move(tapped));
    return area;
}

QWidget* linkCell(const Cell& cell, const QUrl& link)
{
    // The cell's own value decides, not the link: with an empty value there is nothing to tap,
    // even if other fields of the row would make an address.
    if (empty(cell.row[cell.key]))
        return textCell(cell);
    return actionCell(cell.text(), cell.maxLines, [link] { injectContext().device.openUrl(link); });
}

void showAssociatedContacts(const Value& contacts)
{
    PopupService& popups = injectContext().popups;
    QVOverlayBox* box = popups.showEditor("Associated Contacts");
    for (const auto& [id, name] : contacts.members()) {
        // Keeps its own copy of the id, since the loop's variables are gone by the time of a tap.
        const auto open = [&popups, box, contact = toId(id)] {
            // The box is closed before the record opens, so it does not stay on top of the new
            // view.
            popups.hideOverlay(box);
            injectContext().controllers.dispatchRecordView("contacts", contact);
        };
        QObject::connect(box->addItem(new TextButton(name.text())), &Button::clicked, box, open);
    }
    box->addButton("Close", Button::Look::Secondary, [&popups, box] { popups.hideOverlay(box); });
}

QWidget* contactsCell(const Cell& cell)
{
    const Value contacts = cell.row[cell.key];
    if (contacts.members().empty())
        return textCell(cell);
    // One contact shows as "Ann", several as "Ann..."; the full list appears in the box that a tap
    // opens.
    const QString text = contacts.members().front().second.text() + (contacts.size() > 1 ? "..." : "");
    return actionCell(text, cell.maxLines, [contacts] { showAssociatedContacts(contacts); });
}

} // namespace

QWidget* headerCell(const QString& caption)
{
    return cellLabel(caption, Text::SmallStrong, color::ink, headerLines);
}

QWidget* textCell(const Cell& cell)
{
    return bodyLabel(cell.text(), color::ink, cell.maxLines);
}

QWidget* renderCell(CellKind kind, const Cell& cell)
{
    const Context& context = injectContext();
    switch (kind) {
    case CellKind::Telephone:
        if (context.isPhone())
            return linkCell(cell, telephoneLink(cell.text()));
        // Off the phone a number is plain text, kept in one piece so that it does not wrap at its
        // spaces.
        return bodyLabel(unbroken(cell.text()), color::ink, cell.maxLines);
    case CellKind::Maps:
        // Maps links are built from several fields of the row, while the label shows the cell's
        // own text.
        return linkCell(cell, mapsLink(buildAddressString(cell.row), context.device, context.settings));
    case CellKind::EventMaps:
        return linkCell(cell, webMapsLink(buildEventAddressString(cell.row), context.settings));
    case CellKind::ExpenseContacts: return contactsCell(cell);
    case CellKind::EventComplete: return eventCompleteCell(cell.row);
    case CellKind::EventNotes: return eventNotesCell(cell.row);
    case CellKind::EventTime: return bodyLabel(eventTimeText(cell.text()), color::ink, cell.maxLines);
    }
    // Reached by the kinds that have no case above.
    return textCell(cell);
}

} // namespace qv
