#include "QuorlinAppDelegate.h"

#include "Platform/Application.h"
#include "Platform/ClassRegistry.h"
#include "Platform/FatalError.h"
#include "Platform/FileManager.h"
#include "Platform/Folders.h"
#include "Platform/StatusBar.h"
#include "Platform/TabBarController.h"
#include "Platform/View.h"
#include "Platform/Window.h"
#include "SettingsController.h"
#include "StartupViewController.h"

#include <QDir>

PLATFORM_REGISTER_CLASS(QuorlinAppDelegate)

QuorlinAppDelegate::QuorlinAppDelegate() {
    outlet("window", window_);
    outlet("tabBarController", tabBarController_);
}

void QuorlinAppDelegate::setFirstUseDefaults() {
    SettingsController::setStartupViewIndex(0);
    SettingsController::setCropAfterScan(true);
    SettingsController::setTipsOn(true);
}

void QuorlinAppDelegate::createEditableCopyOfDatabaseIfNeeded() {
    const QString name = SettingsController::getDbName();
    const QString target = QDir(platform::Folders::documentsDirectory()).filePath(name);
    // Whatever is there already is taken to be the catalogue.
    if (platform::FileManager::fileExistsAtPath(target))
        return;
    const QString source = platform::Folders::pathForResource(name);
    QString error;
    if (!platform::FileManager::copyItemAtPath(source, target, &error)) {
        platform::FatalError::assertionFailure(
            "createEditableCopyOfDatabaseIfNeeded", __FILE__, __LINE__,
            QStringLiteral("Failed to create writable database file with message '%1'.")
                .arg(error));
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
