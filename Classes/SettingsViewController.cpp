#include "SettingsViewController.h"

#include "Platform/ClassRegistry.h"

PLATFORM_REGISTER_CLASS(SettingsViewController)

SettingsViewController::SettingsViewController(const QString& nibName) : ViewController(nibName) {}

void SettingsViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("Settings"));
}
