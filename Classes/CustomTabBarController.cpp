/*
 * Binds the mainTabBar outlet on construction; viewDidLoad adds nothing to TabBarController's own.
 */
#include "CustomTabBarController.h"

#include "Platform/ClassRegistry.h"

PLATFORM_REGISTER_CLASS(CustomTabBarController)

CustomTabBarController::CustomTabBarController() {
    outlet("mainTabBar", mainTabBar_);
}

void CustomTabBarController::viewDidLoad() {
    TabBarController::viewDidLoad();
}
