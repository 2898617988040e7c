#pragma once

#include "widgets/controls/Tappable.h"

namespace qv {

class Picture;

/// A folder's line in the bookmarks tree. It is checked while the folder is open, and a tap toggles it.
class FolderButton : public Tappable {
public:
    /// `level` is the folder's depth, 0 at the top.
    FolderButton(const QString& name, int level);

    /// How far a line at that depth is set in.
    static int indent(int level);

private:
    Picture* _image;
};

} // namespace qv
