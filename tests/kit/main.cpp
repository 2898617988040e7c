/*
 * Prepares the environment before the Qt application exists, then runs the tests.
 */
#include "kit/Environment.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    qv::prepareEnvironment(argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
