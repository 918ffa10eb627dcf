#pragma once

#include "Platform/ContainerView.h"
#include "Platform/TabBar.h"
#include "Platform/ViewController.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace platform {

class ContainerView;
class TabBar;

// Tabs, each a screen (usually a navigation stack), with the tab bar at the bottom. The
// controller owns its tabs.
class TabBarController : public ViewController {
    Q_OBJECT

public:
    TabBarController();
    ~TabBarController() override;

    void setViewControllers(std::vector<std::unique_ptr<ViewController>> screens);
    std::vector<ViewController*> viewControllers() const { return tabs_; }

    int selectedIndex() const { return selected_; }
    // An index outside the tabs leaves the selection as it is.
    void setSelectedIndex(int index);
    ViewController* selectedViewController() const;

    TabBar* tabBar();

    // Hides the tab bar while the selected stack's top screen asks for it.
    void updateBottomBar();

    bool loadsViewFromInterfaceFile() const override { return false; }
    QString addChildFromInterfaceFile(QObject* child) override;

protected:
    void loadView() override;
    void forwardAppearance(bool animated) override;

private:
    void setTabBar(TabBar* bar);
    void refreshItems();
    void showSelected();
    void layoutContent();
    bool bottomBarHidden() const;

    std::vector<ViewController*> tabs_;
    int selected_ = 0;
    QPointer<TabBar> bar_;
    QPointer<ContainerView> container_;
};

} // namespace platform
