/*
 * Adds a map button to the line editor; it opens a link for an address put together once, when the
 * item is made.
 */
#include "widgets/forms/QVFormItemMappableAddress.h"

#include "models/AddressText.h"
#include "platform/Device.h"
#include "support/Guard.h"
#include "widgets/Context.h"
#include "widgets/controls/Links.h"
#include "widgets/popups/QVOverlayBox.h"

namespace qv {

QVFormItemMappableAddress::QVFormItemMappableAddress(const QString& obj, const QString& field,
                                                     const Value& data)
    : QVFormItem(obj, field, data), _address(buildAddressString(data))
{}

void QVFormItemMappableAddress::_addButtons(QVOverlayBox& editor)
{
    QVFormItem::_addButtons(editor);
    // Uses `_address` and not the input, so text typed or saved since then does not move the map.
    const auto showMap = [this] {
        context.device.openUrl(mapsLink(_address, context.device, context.settings));
    };
    editor.addButton("Map", Button::Look::Tinted, guarded(this, showMap))->setArt("icon_map_pin");
}

} // namespace qv
