/*
 * Lays out the frame that the screens share and works out what the user may do in it. The
 * constructor puts the content column into a scroller; `createChildren` then settles the edit
 * right, and `_creationComplete` adds the back control. Subclasses add their content to the column
 * and their icons to the action bar, while the side margins are computed anew whenever the width
 * or its limit changes.
 */
#include "screens/QVView.h"

#include "database/Dbhandler.h"
#include "screens/ScreenTable.h"
#include "support/Identity.h"
#include "widgets/controls/Button.h"
#include "widgets/controls/FlowLayout.h"
#include "widgets/controls/IconButton.h"
#include "widgets/controls/ScrollArea.h"
#include "widgets/dashboard/OverlayMenus.h"
#include "widgets/navigation/ActionBar.h"
#include "widgets/navigation/QVTabbedViewNavigator.h"
#include "widgets/popups/PopupService.h"

#include <QVBoxLayout>

namespace qv {
namespace {

constexpr int accountsEditLevel = 2;
constexpr int usualEditLevel = 1;

// An empty result means that no back control is added, as for screens reached from sign-in or
// settings.
QString backLabelFor(const FromView& from, const TableModels& models)
{
    switch (from.kind) {
    case ScreenKind::Record: return models.getLabel(from.obj);
    case ScreenKind::List: return models.getLabelPlural(from.obj);
    case ScreenKind::Bookmarks:
    case ScreenKind::Dashboard:
    case ScreenKind::SearchResults:
    case ScreenKind::Referrals: return "BACK";
    case ScreenKind::Login:
    case ScreenKind::Settings:
    case ScreenKind::Other: break;
    }
    return {};
}

} // namespace

QVView::QVView(ScreenKind kind)
    : Screen(kind), context(injectContext()), App(context.App), db(context.db), dm(context.dm),
      _scroller(new ScrollArea), _vgrp(new QVBoxLayout)
{
    _vgrp->setSpacing(space::page);
    _scroller->column()->setSpacing(0);
    // The content goes in at index 0 and the stretch at index 1; `_stretchContent` relies on these
    // positions.
    _scroller->column()->addLayout(_vgrp);
    _scroller->column()->addStretch(1);
    _frame()->addWidget(_scroller, 1);
    _insetContent();
}

QWidget* QVView::mainContent() const
{
    return _scroller->widget();
}

void QVView::createChildren()
{
    // Runs here and not in the constructor because it reads `obj` and `editable`, which subclasses
    // set in their own constructors.
    _determineEditLevel();
}

void QVView::_creationComplete()
{
    _determineBackButton();
}

void QVView::_determineEditLevel()
{
    const Profile& profile = context.identity.profile;
    // The registry may set a level per object. Without an entry, "contact_accounts" needs level 2
    // and everything else level 1.
    const Value& levels = profile.registry("level");
    if (levels.has(obj))
        baseLevel = levels[obj].toInt();
    else
        baseLevel = obj == "contact_accounts" ? accountsEditLevel : usualEditLevel;
    // Can only take the right away: a screen that has set `editable` to false stays read-only. A
    // user of level 1 meeting the default of 2 for accounts gets 1 against 2, and so no editing.
    editable = editable && baseLevel <= profile.level();
}

void QVView::addActionButton(QWidget* element)
{
    actionBar()->addActionContent(element);
}

void QVView::addButton(QWidget* element)
{
    // The bar is made with its first button, so screens without buttons have no empty row.
    // Inserting at 0 puts it above content that was added earlier.
    if (!_buttonBar) {
        _buttonBar = new FlowLayout;
        _vgrp->insertLayout(0, _buttonBar);
    }
    _buttonBar->addWidget(element);
}

bool QVView::handleBackKey()
{
    if (const QVOverlayBox* overlay = context.popups.activeOverlay()) {
        // An overlay that is no longer open but still active is hidden even if it does not close
        // on the back key. One that refuses to close stays, and the key is used up all the same.
        if (overlay->closeOnBackKey || !overlay->isOpen())
            context.popups.hideOverlay();
        return true;
    }
    // Beneath the dashboard lies the sign-in screen.
    return kind == ScreenKind::Dashboard;
}

void QVView::_determineBackButton()
{
    const QString label = fromView ? backLabelFor(*fromView, db.models()) : QString();
    if (!label.isEmpty())
        _addBackButton(label);
}

void QVView::_addBackButton(const QString& label)
{
    auto* back = new Button(label, Button::Look::BarLink);
    back->setArt("back_arrow");
    back->setFont(theme::font(Text::SmallStrong));
    connect(back, &Button::clicked, this, &QVView::_backButtonClick);
    actionBar()->setNavigationContent(back);
}

void QVView::_backButtonClick()
{
    context.tabs.popView();
}

void QVView::_addQuickCreateAndBookmarksButtons()
{
    auto* bookmarks = new HeaderButton("icon_bookmark", "Bookmarks");
    connect(bookmarks, &HeaderButton::clicked, this, &QVView::bookmarksClickHandler);
    addActionButton(bookmarks);

    auto* newItem = new HeaderButton("icon_new_item", "New Item");
    connect(newItem, &HeaderButton::clicked, new QuickCreateMenu(this), &QuickCreateMenu::open);
    addActionButton(newItem);
}

void QVView::bookmarksClickHandler()
{
    context.tabs.pushView(viewClassOf(ScreenId::Bookmarks));
}

void QVView::_limitContentWidth(int width)
{
    _contentWidth = width;
    _insetContent();
}

void QVView::_stretchContent()
{
    // Moves the stretch from the filler at index 1 to the content at index 0.
    _scroller->column()->setStretch(0, 1);
    _scroller->column()->setStretch(1, 0);
}

void QVView::resizeEvent(QResizeEvent*)
{
    _insetContent();
}

void QVView::_insetContent()
{
    // Halves the spare width: 1000 wide with a limit of 600 leaves 200 on each side, unless
    // `space::page` is more. With no limit set the difference is far below zero, so `space::page`
    // applies.
    const int side = std::max<int>(space::page, (width() - _contentWidth) / 2);
    _scroller->column()->setContentsMargins(margins(side, space::page));
}

} // namespace qv
