/*
 * Gives widgets the context that the shell last provided, and sizes from the window's present
 * width.
 */
#include "widgets/Context.h"

#include "platform/Device.h"

#include <QWidget>

namespace qv {
namespace {
Context* current = nullptr;
}

bool Context::isPhone() const
{
    return device.isPhone();
}

int Context::appWidth() const
{
    return window.width() - viewPaddingDouble;
}

int Context::getPercentWidth(double percent, bool lessMargins) const
{
    // In a window 800 wide, 50 percent is 400, or 380 with lessMargins; the result is never
    // negative.
    return std::max(0, int(percent * window.width() / 100) - (lessMargins ? viewPaddingDouble : 0));
}

Context& injectContext()
{
    if (!current)
        qFatal("A widget asked for the services while no window is running");
    return *current;
}

void provideContext(Context* context)
{
    current = context;
}

} // namespace qv
