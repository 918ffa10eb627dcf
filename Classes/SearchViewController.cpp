#include "SearchViewController.h"

#include "Platform/ClassRegistry.h"

PLATFORM_REGISTER_CLASS(SearchViewController)

SearchViewController::SearchViewController(const QString& nibName) : ViewController(nibName) {}

void SearchViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("Search"));
}
