#pragma once

#include "Platform/ViewController.h"

// The root of the browse tab, for now a screen that shows only its title.
class ClassCategoryViewController : public platform::ViewController {
    Q_OBJECT

public:
    explicit ClassCategoryViewController(const QString& nibName = {});
    void viewDidLoad() override;
};
