/*
 * A checkable row with a folder picture and an elided name. The picture follows the toggled
 * signal, so it also changes when code calls setChecked.
 */
#include "widgets/dashboard/FolderButton.h"

#include "widgets/controls/Label.h"
#include "widgets/controls/Picture.h"

#include <QHBoxLayout>

namespace qv {
namespace {

constexpr Dp indentStep{24};
/// Deeper levels would leave a phone no room for their names.
constexpr int deepestIndent = 6;

} // namespace

FolderButton::FolderButton(const QString& name, int level)
    : Tappable(name), _image(new Picture("icon_folder_closed", {}, metric::icon))
{
    setCheckable(true);
    setFixedHeight(metric::row);
    // The indent is a margin of the widget, so it moves the layout's content while the background
    // still fills the full width.
    setContentsMargins(indent(level), 0, 0, 0);

    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(margins(space::m, 0));
    line->setSpacing(space::s);
    line->addWidget(_image);
    line->addWidget(new ElidedLabel(name, Text::BodyStrong), 1);

    connect(this, &Tappable::toggled, this,
            [this](bool open) { _image->setArt(open ? "icon_folder_open" : "icon_folder_closed"); });
}

int FolderButton::indent(int level)
{
    // Levels 6 and 9 both give six steps.
    return std::min(level, deepestIndent) * indentStep;
}

} // namespace qv
