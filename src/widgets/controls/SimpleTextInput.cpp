/*
 * A line edit with the shared body font, control height and an accessible name.
 */
#include "widgets/controls/SimpleTextInput.h"

#include "widgets/style/Theme.h"

namespace qv {

SimpleTextInput::SimpleTextInput(const QString& name)
{
    setAccessibleName(name);
    setFont(theme::font(Text::Body));
    setFixedHeight(metric::control);
}

} // namespace qv
