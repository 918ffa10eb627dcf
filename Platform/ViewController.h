#pragma once

#include "Platform/NavigationItem.h"
#include "Platform/OutletTarget.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace platform {

class NavigationController;
class TabBarController;
class View;

// One screen. Its view is loaded on first use from the interface file it was made with
// (or, with none, from the file named after its class, "FooViewController" or
// "FooView"), with the screen as the file's owner; viewDidLoad() follows.
class ViewController : public QObject, public OutletTarget {
    Q_OBJECT
    Q_PROPERTY(QString nibName READ nibName WRITE setNibName)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString tabTitle READ tabTitle WRITE setTabTitle)
    Q_PROPERTY(QString tabImage READ tabImage WRITE setTabImage)
    Q_PROPERTY(bool hidesBottomBarWhenPushed READ hidesBottomBarWhenPushed WRITE
                   setHidesBottomBarWhenPushed)

public:
    explicit ViewController(const QString& nibName = {});
    ~ViewController() override;

    View* view();
    bool isViewLoaded() const { return !view_.isNull(); }

    const QString& nibName() const { return nibName_; }
    void setNibName(const QString& name) { nibName_ = name; }

    // The title is the navigation item's title too.
    QString title() const { return title_; }
    void setTitle(const QString& title);
    NavigationItem* navigationItem() { return &navigationItem_; }

    // The tab bar item shown for this screen when it is a tab.
    const QString& tabTitle() const { return tabTitle_; }
    void setTabTitle(const QString& title) { tabTitle_ = title; }
    const QString& tabImage() const { return tabImage_; }
    void setTabImage(const QString& imageName) { tabImage_ = imageName; }

    bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
    void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }
    bool wantsFullScreenLayout() const { return wantsFullScreenLayout_; }
    void setWantsFullScreenLayout(bool wants) { wantsFullScreenLayout_ = wants; }

    ViewController* parentViewController() const { return parent_; }
    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;

    // Shows the screen over the whole window; this screen owns it until it is dismissed.
    void presentModalViewController(std::unique_ptr<ViewController> screen, bool animated);
    void dismissModalViewControllerAnimated(bool animated);
    ViewController* modalViewController() const { return modal_.get(); }

    // The screen life cycle, for subclasses.
    virtual void viewDidLoad();
    virtual void viewWillAppear(bool animated);
    virtual void viewDidAppear(bool animated);

    // For the interface-file loader. Containers are assembled from what their element
    // holds; a plain screen holds nothing there, its view comes from its own file.
    virtual bool loadsViewFromInterfaceFile() const { return true; }
    virtual QString addChildFromInterfaceFile(QObject* child);

    // Called when the screen's view enters a window: the screen, and the screens it
    // shows, appear.
    void viewWasAddedToWindow();

protected:
    // Makes the view; containers build theirs in code.
    virtual void loadView();
    void setView(View* view);
    // Containers pass appearance on to the screen they show.
    virtual void forwardAppearance(bool animated);
    void appear(bool animated);
    void adoptChild(ViewController* child);

private:
    QString defaultNibName() const;

    QString nibName_;
    QPointer<View> view_;
    QString title_;
    NavigationItem navigationItem_;
    QString tabTitle_;
    QString tabImage_;
    bool hidesBottomBarWhenPushed_ = false;
    bool wantsFullScreenLayout_ = false;
    ViewController* parent_ = nullptr;
    std::unique_ptr<ViewController> modal_;
};

} // namespace platform
