#pragma once

#include "widgets/Context.h"
#include "widgets/navigation/Screen.h"

namespace qv {

class FlowLayout;
class ScrollArea;

/// The base of every screen: the services, a scrolling content column, the back control, the button bar, the
/// bookmark and new-item icons, and the user's right to edit. A subclass sets its title, `obj` and flags in
/// its constructor and fills `contentArea` in `createChildren`.
class QVView : public Screen {
    Q_OBJECT
public:
    explicit QVView(ScreenKind kind = ScreenKind::Other);

    /// Whether the user's level reaches `baseLevel` for `obj`. Known once the base's `createChildren` has
    /// run.
    bool editable = true;
    int baseLevel = 2;

    /// The content column; what is added to it gathers at the top.
    QVBoxLayout* contentArea() const { return _vgrp; }
    ScrollArea* scroller() const { return _scroller; }
    /// What the scroller moves.
    QWidget* mainContent() const;

    /// Appends to the right end of the action bar.
    void addActionButton(QWidget* element);
    /// Appends to the button bar, a wrapping row at the top of the content column.
    void addButton(QWidget* element);

    /// Swallows the key while an overlay is open, closing the overlay if that allows it.
    bool handleBackKey() override;

protected:
    void createChildren() override;
    void _creationComplete() override;
    void resizeEvent(QResizeEvent* event) override;

    /// Names the back control after the screen the user came from; adds none when that has no name.
    virtual void _determineBackButton();
    void _addBackButton(const QString& label);
    virtual void _backButtonClick();
    void _addQuickCreateAndBookmarksButtons();
    virtual void bookmarksClickHandler();

    /// Keeps the content column centred and no wider than this, for screens that would sprawl on a tablet.
    void _limitContentWidth(int width);
    /// Lets the content column take the whole height, for content that stretches.
    void _stretchContent();

    Context& context;
    QVApp& App;
    Dbhandler& db;
    MainDm& dm;

private:
    void _determineEditLevel();
    void _insetContent();

    ScrollArea* _scroller;
    QVBoxLayout* _vgrp;
    FlowLayout* _buttonBar = nullptr;
    int _contentWidth = QWIDGETSIZE_MAX;
};

} // namespace qv
