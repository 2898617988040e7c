#pragma once

#include "support/Value.h"

namespace qv {

class QVFormItem;

namespace QVFormItemFactory {

/// The kind of item that suits the field's definition; a line of text when nothing else does.
QVFormItem* newItem(const QString& obj, const QString& field, const Value& data = {});

} // namespace QVFormItemFactory

} // namespace qv
