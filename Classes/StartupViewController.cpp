#include "StartupViewController.h"

#include "Platform/Application.h"
#include "Platform/RunLoop.h"
#include "Platform/View.h"
#include "QuorlinAppDelegate.h"
#include "SettingsController.h"
#include "TipsController.h"

namespace {

// How long the start-up screen shows before the start tab takes its place.
constexpr double StartupScreenSeconds = 2.0;
// The welcome tip comes this long after the start tab, once the tab is in view.
constexpr double WelcomeTipDelaySeconds = 1.0;

} // namespace

StartupViewController::StartupViewController(const QString& nibName) : ViewController(nibName) {}

void StartupViewController::showWelcomeTip() {
    TipsController::showTip(
        QStringLiteral("Welcome"),
        QStringLiteral(
            "Welcome to Quorlin. If this is your first time, please read Help to get the "
            "most out of Quorlin. \n You can hide these tips from the Settings page."));
    // Nothing waits on this screen any more.
    deleteLater();
}

void StartupViewController::redirectToTab() {
    const int index = SettingsController::getStartupViewIndex();
    auto* delegate =
        dynamic_cast<QuorlinAppDelegate*>(platform::Application::sharedApplication()->delegate());
    delegate->showTab(index);
    platform::RunLoop::performAfterDelay(WelcomeTipDelaySeconds, this,
                                         [this] { showWelcomeTip(); });
    view()->removeFromSuperview();
}

void StartupViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    platform::RunLoop::scheduledTimer(StartupScreenSeconds, this,
                                      &StartupViewController::redirectToTab);
}
