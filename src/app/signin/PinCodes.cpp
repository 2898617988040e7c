#include "app/signin/PinCodes.h"

#include "app/AppState.h"
#include "app/AppWindow.h"
#include "database/Dbhandler.h"
#include "support/Log.h"
#include "support/Popups.h"

namespace qv {
namespace {

constexpr char changeQuestion[] = "Would you like to change your pin code?";
constexpr char setupQuestion[] =
    "You have not setup a pin code yet. Would you like to do this now? A pin code allows you to login to "
    "your "
    "account from this device without re-entering your email address and password.";

} // namespace

PinCodes::PinCodes(const Services& services, AppState& state, Log& log)
    : _services(services), _state(state), _log(log)
{}

std::optional<PinData> PinCodes::latest() const
{
    const Value row =
        _services.db
            .query("SELECT * FROM pns ORDER BY datetime(last_used) DESC, rowid DESC LIMIT 1", coreDatabase)
            .data.first();
    if (!row.exists())
        return {};
    return PinData{row["email"].text(), row["pin"].text(), row["pass"].text()};
}

void PinCodes::remove(const QString& email)
{
    _services.db.query({"DELETE FROM pns WHERE email = ?", {email}}, coreDatabase);
}

void PinCodes::checkSetupPin(bool offer, Action done)
{
    const Credentials& user = _services.identity.globals;
    const auto updated = _services.db.query(
        {"UPDATE pns SET pass = ? WHERE email = ?", {user.password2, user.email}}, coreDatabase);
    if (updated.error || !offer)
        return done();

    const auto answered = guarded(&_state.signInSteps, [this, done](bool yes) {
        if (yes)
            openSetupPin([done](const Response&) { done(); });
        else
            done();
    });
    _services.popups.confirm(updated.data.changes > 0 ? changeQuestion : setupQuestion, "Alert", answered,
                             "Yes", "No");
}

void PinCodes::openSetupPin(Callback done)
{
    _services.window.askForPin(guarded(&_state.signInSteps, [this, done](const std::optional<QString>& pin) {
        callIfSet(done, pin ? _save(*pin) : Responses::success(false));
    }));
}

Response PinCodes::_save(const QString& pin)
{
    const Credentials& user = _services.identity.globals;
    Response saved = _services.db.query(
        {"INSERT OR REPLACE INTO pns (email, pin, pass, last_used) VALUES (?, ?, ?, datetime('now'))",
         {user.email, pinDigest(pin), user.password2}},
        coreDatabase);
    if (!saved.error)
        return Responses::success(true);
    _services.popups.notify("I'm sorry, but an error occurred while saving your pin-code.");
    _log.logEntry(saved.msg);
    return saved;
}

} // namespace qv
