#include "ClassCategoryViewController.h"

#include "Platform/ClassRegistry.h"

PLATFORM_REGISTER_CLASS(ClassCategoryViewController)

ClassCategoryViewController::ClassCategoryViewController(const QString& nibName)
    : ViewController(nibName) {}

void ClassCategoryViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("Select Category"));
}
