#pragma once

#include "app/signin/Pin.h"
#include "screens/QVView.h"

#include <optional>

namespace qv {

class Card;
class SimpleTextInput;

/// The sign-in screen: the form for the PIN that was set last on this device, or for e-mail and password.
/// Until the installation has passed its check, it shows a busy mark instead, or why the check failed.
class LoginView : public QVView {
    Q_OBJECT
public:
    LoginView();

    /// Replaces the form; what was typed is lost. `email` fills the e-mail form's first field.
    void setupChildren(bool allowPin = true, const QString& email = {});
    /// Gives the password or PIN field the focus, if there is a form.
    void focusPassword();
    /// Shows why the installation's check failed, with a button that runs it again.
    void showStartFailure(const QString& message);

protected:
    void createChildren() override;
    void _creationComplete() override;

private:
    Card* _newCard() const;
    void _showOnly(QWidget* content);
    void _addPinFields(Card* form);
    void _addEmailFields(Card* form, const QString& email);
    void _addPassInput(Card* form, const QString& name);
    void _addButtons(Card* form);
    void _logIn();

    /// Set on the PIN form, which has no e-mail input.
    std::optional<PinData> _pinData;
    SimpleTextInput* _emailInput = nullptr;
    SimpleTextInput* _passInput = nullptr;
};

} // namespace qv
