#pragma once

#include "widgets/controls/Tappable.h"

namespace qv {

class Label;
class Picture;

/// The bar above a section that opens and closes: a plus or a minus, and a title. What a tap does is up to
/// its owner.
class GroupHeaderBtn : public Tappable {
    Q_OBJECT

public:
    explicit GroupHeaderBtn(const QString& label = {}, int groupNum = 0, bool startOpen = true);

    const int groupNum;

    QString label() const;
    void setLabel(const QString& label);
    bool isOpen() const { return _open; }
    void setOpen(bool open = true);

private:
    Picture* _icon;
    Label* _title;
    bool _open = false;
};

} // namespace qv
