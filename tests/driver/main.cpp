/*
 * Runs the tests under one QApplication, without a display.
 */
#include "kit/Environment.h"

#include <QApplication>

int main(int argc, char** argv)
{
    qv::prepareEnvironment(argc, argv);
    // QApplication picks its platform while it is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
