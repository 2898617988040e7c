/*
 * Fills the sign-in screen with one card at a time. `createChildren` puts up a busy mark, and
 * `_creationComplete` replaces it at once if the installation is already verified; otherwise it
 * stays until `setupChildren` or `showStartFailure` is called. Both swap the whole content through
 * `_showOnly`. `_pinData` decides which form is built, and later where `_logIn` finds the e-mail
 * address, so it and the two input pointers must match the card on show.
 */
#include "screens/signin/LoginView.h"

#include "app/QVApp.h"
#include "platform/Device.h"
#include "widgets/controls/BusyIndicator.h"
#include "widgets/controls/Button.h"
#include "widgets/controls/Card.h"
#include "widgets/controls/FlowLayout.h"
#include "widgets/controls/Label.h"
#include "widgets/controls/SimpleTextInput.h"
#include "widgets/navigation/ActionBar.h"

#include <QVBoxLayout>

namespace qv {
namespace {

/// Adds the field under its caption.
template <class Field>
Field* addField(Card* form, const QString& caption, Field* field)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(space::xs);
    column->addWidget(new Label(caption, Text::SmallStrong, color::muted));
    column->addWidget(field);
    form->column()->addLayout(column);
    return field;
}

FlowLayout* addButtonRow(Card* card)
{
    auto* row = new FlowLayout(nullptr, FlowLayout::Fill::Justified);
    // Sets the buttons apart from what the card holds so far, so the fields must be added first.
    card->column()->addSpacing(space::xs);
    card->column()->addLayout(row);
    return row;
}

} // namespace

LoginView::LoginView() : QVView(ScreenKind::Login)
{
    setTitle("CUSTOMER LOGIN");
    obj = "login";
    tabBarVisible = false;
    actionContentVisible = false;
    _limitContentWidth(metric::editorWidth);
}

void LoginView::createChildren()
{
    QVView::createChildren();
    _stretchContent();
    _showOnly(new BusyIndicator);
}

void LoginView::_creationComplete()
{
    QVView::_creationComplete();
    if (!App.isOffline())
        App.sendAppLog();
    if (App.verified())
        setupChildren();

    // An iOS app is not meant to quit itself, so it gets no "Exit" button. Code added below this
    // check would not run on those devices.
    const QString system = context.device.operatingSystem();
    if (system.contains(u"iPhone") || system.contains(u"iPad"))
        return;
    QVButton* exit = QVButtonFactory::newButton();
    exit->setLabel("Exit");
    connect(exit, &Button::clicked, this, [this] { App.exit(); });
    actionBar()->setNavigationContent(exit);
}

void LoginView::setupChildren(bool allowPin, const QString& email)
{
    // Settled before the card is built, because the helpers below read it. It is empty when there
    // is no latest PIN or `allowPin` is false, and only then is `email` used.
    _pinData = allowPin ? App.latestPin() : std::nullopt;

    Card* form = _newCard();
    if (_pinData)
        _addPinFields(form);
    else
        _addEmailFields(form, email);
    _addButtons(form);
    _showOnly(form);
}

void LoginView::showStartFailure(const QString& message)
{
    // The old form goes, and its inputs with it. With `_passInput` null, `focusPassword` does
    // nothing until a form is back.
    _pinData.reset();
    _emailInput = _passInput = nullptr;

    Card* failure = _newCard();
    failure->add(new Label(message, Text::BodyStrong));
    FlowLayout* row = addButtonRow(failure);
    auto* retry = new Button("Try Again", Button::Look::Primary);
    connect(retry, &Button::clicked, this, [this] { App.retryStart(); });
    row->addWidget(retry);
    _showOnly(failure);
}

void LoginView::focusPassword()
{
    if (_passInput)
        _passInput->setFocus();
}

Card* LoginView::_newCard() const
{
    auto* card = new Card(Card::Content::Padded);
    card->column()->setContentsMargins(margins(context.isPhone() ? space::l : space::xl));
    card->column()->setSpacing(space::m);
    return card;
}

// Above the middle, where the soft keyboard does not reach.
void LoginView::_showOnly(QWidget* content)
{
    clearLayout(contentArea());
    // The spare height is shared 1 to 3: of 400 pixels, 100 go above the content and 300 below.
    contentArea()->addStretch(1);
    contentArea()->addWidget(content);
    contentArea()->addStretch(3);
}

void LoginView::_addPinFields(Card* form)
{
    form->add(new Label("Please enter your pin code to log into your account.", Text::BodyStrong));
    addField(form, "Email:", new Label(_pinData->email, Text::BodyStrong))->setObjectName("loginEmail");
    // This form shows the address as text, so a pointer left from an e-mail form must not stay.
    _emailInput = nullptr;

    _addPassInput(form, "Pin");
    _passInput->setMaxLength(longestPin);
    // Password echo has already set hints of its own, so the number hint is added to them, not put
    // in their place.
    _passInput->setInputMethodHints(_passInput->inputMethodHints() | Qt::ImhPreferNumbers);
}

void LoginView::_addEmailFields(Card* form, const QString& email)
{
    form->add(new Label("Please enter your e-mail address and password to log into your account.",
                        Text::BodyStrong));
    _emailInput = addField(form, "Email:", new SimpleTextInput("Email"));
    _emailInput->setObjectName("loginEmail");
    _emailInput->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    _emailInput->setText(email);
    // Return moves on to the password, where Return logs in.
    connect(_emailInput, &QLineEdit::returnPressed, this, &LoginView::focusPassword);

    _addPassInput(form, "Password");
}

void LoginView::_addPassInput(Card* form, const QString& name)
{
    _passInput = addField(form, name + ':', new SimpleTextInput(name));
    _passInput->setObjectName("loginPassword");
    _passInput->setEchoMode(QLineEdit::Password);
    connect(_passInput, &QLineEdit::returnPressed, this, &LoginView::_logIn);
}

void LoginView::_addButtons(Card* form)
{
    FlowLayout* row = addButtonRow(form);

    auto* logInBtn = new Button("Log In", Button::Look::Primary);
    connect(logInBtn, &Button::clicked, this, &LoginView::_logIn);
    row->addWidget(logInBtn);
    if (!_pinData)
        return;
    auto* otherEmail = new TextButton("Use different email");
    connect(otherEmail, &Button::clicked, this, [this] { setupChildren(false); });
    row->addWidget(otherEmail);
}

void LoginView::_logIn()
{
    // A copy: a lock-out rebuilds the form before this call returns.
    const std::optional<PinData> pinData = _pinData;
    const QString secret = _passInput->text();
    // A full PIN field would take no second try.
    if (pinData)
        _passInput->clear();
    // The copy decides here too, since `_emailInput` is null on the PIN form.
    App.loginAction(pinData ? pinData->email : _emailInput->text(), secret, pinData);
}

} // namespace qv
