#pragma once

#include <QObject>

class QKeyEvent;

namespace qv {

struct Context;

/// The back, menu and search keys, with Escape and Ctrl+F standing in on a desktop. They are taken before any
/// widget sees them, so one press has one outcome. It lives as long as the window, which must have its
/// handle.
class HardwareKeys : public QObject {
public:
    explicit HardwareKeys(const Context& context);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Key { None, Back, Menu, Search };

    static Key _keyOf(const QKeyEvent& event);
    void _handleButtons(Key key);
    void _back();
    void _search();

    const Context& _context;
    Key _held = Key::None;
    int _heldCode = 0;
};

} // namespace qv
