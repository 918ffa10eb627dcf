#pragma once

#include "Platform/ViewController.h"

// The root of the search tab, for now a screen that shows only its title.
class SearchViewController : public platform::ViewController {
    Q_OBJECT

public:
    explicit SearchViewController(const QString& nibName = {});
    void viewDidLoad() override;
};
