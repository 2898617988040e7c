#pragma once

#include <QString>

namespace qv {

/// Every assets/*.qss as one sheet for the current density class. In the sources `@brand` stands for a
/// colour of the theme, `12dp` for a size in 160-dpi units and `art(name)` for a picture.
QString loadStyleSheet();

} // namespace qv
