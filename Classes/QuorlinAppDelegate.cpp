#include "QuorlinAppDelegate.h"

#include "CatalogueCopy.h"
#include "Platform/Application.h"
#include "Platform/ClassRegistry.h"
#include "Platform/FatalError.h"
#include "Platform/StatusBar.h"
#include "Platform/TabBarController.h"
#include "Platform/View.h"
#include "Platform/Window.h"
#include "SettingsController.h"
#include "StartupViewController.h"

PLATFORM_REGISTER_CLASS(QuorlinAppDelegate)

QuorlinAppDelegate::QuorlinAppDelegate() {
    outlet("window", window_);
    outlet("tabBarController", tabBarController_);
}

// Only the settings that were never stored: a first launch ended between the catalogue
// copy and these writes gets them at the next launch, and what the user chose stays.
void QuorlinAppDelegate::setFirstUseDefaults() {
    using Setting = SettingsController::Setting;
    if (!SettingsController::isStored(Setting::StartupViewIndex))
        SettingsController::setStartupViewIndex(0);
    if (!SettingsController::isStored(Setting::CropAfterScan))
        SettingsController::setCropAfterScan(true);
    if (!SettingsController::isStored(Setting::TipsOn))
        SettingsController::setTipsOn(true);
}

// The copy is checked at every launch and replaced from the package when it is missing,
// damaged or older than the package's.
void QuorlinAppDelegate::createEditableCopyOfDatabaseIfNeeded() {
    if (const auto failure = CatalogueCopy::ready()) {
        platform::FatalError::assertionFailure(
            "createEditableCopyOfDatabaseIfNeeded", __FILE__, __LINE__,
            QStringLiteral("Failed to create writable database file with message '%1'. %2")
                .arg(failure->description, failure->remedy));
    }
    setFirstUseDefaults();
}

void QuorlinAppDelegate::showTab(int index) {
    tabBarController_->setSelectedIndex(index);
    window_->addSubview(tabBarController_->view());
}

void QuorlinAppDelegate::setDesign() {
    platform::Application::sharedApplication()->setStatusBarStyle(platform::StatusBar::BlackOpaque);
}

void QuorlinAppDelegate::showAnimation() {
    // The start-up screen keeps itself until it has done its work; the delegate only
    // makes sure it does not outlive the application.
    auto* startup = new StartupViewController(QStringLiteral("StartupView"));
    startup->setParent(this);
    window_->addSubview(startup->view());
    window_->makeKeyAndVisible();
}

void QuorlinAppDelegate::applicationDidFinishLaunching(platform::Application*) {
    setDesign();
    createEditableCopyOfDatabaseIfNeeded();
    showAnimation();
    SettingsController::setCropAfterScan(true);
}
